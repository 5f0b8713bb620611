#pragma once

#include "server/rules/SessionReplay.h"

// The halves of a tick's answer. Each changes the account to match what it tells the client.

namespace server {

/// What the player has earned: at most one each of an egg, a hatchling, a claimed koi and a new gem recipe. The others
/// wait for later answers.
void addDeliveries(Account& account, const PlayOutcome& outcome, core::Value& answer);

/// What chance brings to the koi in the pond: a partner, a treasure.
void addVisits(Account& account, const PlayOutcome& outcome, core::Value& answer);

} // namespace server
