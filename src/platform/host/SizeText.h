#pragma once

#include "platform/host/Input.h"

namespace host {

/// Reads a size as command lines give it, such as "570x760". Throws `std::invalid_argument` with a line for the user.
ResizeInput parseSize(std::string_view text);

} // namespace host
