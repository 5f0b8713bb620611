#pragma once

namespace tovan {

class Nest;

/// Schedules a local notification for each egg that is still incubating, for the time that the player is away.
void UpdateEggReadyNotifications(const Nest& eggs);

} // namespace tovan
