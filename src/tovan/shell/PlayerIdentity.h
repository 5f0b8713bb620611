#pragma once

// Who the server client says the player is. It is settled once, at start-up, before any social platform is there.

namespace tovan {

class GameClass;

/// The identity that the resumed snapshot's profile holds.
void ResumePlayerIdentity(GameClass& game);
/// The device's identity, which the profile takes too.
void TakeDeviceIdentity(GameClass& game);

} // namespace tovan
