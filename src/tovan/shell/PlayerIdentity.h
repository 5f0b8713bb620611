#pragma once

// Who the server client says the player is. It is settled once, at start-up, before any social platform is there.

namespace tovan {

class GameClass;

/// The identity that the resumed snapshot's profile holds.
void ResumePlayerIdentity(GameClass& game);
/// That of the best social platform, or without one the device's; the profile takes it too. False when the profile's
/// own is as good and stays.
bool TakePlayerIdentity(GameClass& game);

} // namespace tovan
