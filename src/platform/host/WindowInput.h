#pragma once

#include "platform/host/Input.h"

#include <optional>

namespace host {

class Surface;

/// The next thing that the user did to the window, waiting that long for it at most. It may give up sooner.
std::optional<Input> nextWindowInput(const Surface& window, double waitSeconds);

} // namespace host
