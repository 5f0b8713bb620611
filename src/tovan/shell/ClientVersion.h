#pragma once

#include <string_view>

namespace tovan {

/// Whether the answer to the up-test names a "minversion" that the app's version does not reach.
bool IsClientOutdated(std::string_view upTestAnswer, std::string_view appVersion);

} // namespace tovan
