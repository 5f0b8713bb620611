#pragma once

#include "platform/core/Value.h"

namespace services {

/// What the stand-ins sell and show: "data/LocalServices.json" among the assets (docs/store.md). Null when it is
/// missing.
core::Value readLocalContent();

} // namespace services
