#pragma once

#include "platform/core/Random.h"
#include "server/rules/Rules.h"
#include "server/storage/Store.h"

namespace server {

/// What one transaction works with. Time stands still in it.
struct World {
    const Rules& rules;
    Store& store;
    core::Random& random;
    /// Server Unix seconds.
    int now;
};

} // namespace server
