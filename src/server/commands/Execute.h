#pragma once

#include "server/account/World.h"
#include "server/commands/Command.h"

namespace server {

/// Carries a command out exactly once and gives the answer's text. It must run inside a transaction. It throws
/// `BadRequest` or `StorageError`; either way, and when it refuses, it has changed nothing.
std::string execute(const World& world, const Command& command);

} // namespace server
