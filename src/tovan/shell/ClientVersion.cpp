/*
 * Decides whether the app is older than the minimum version in the server's answer. An answer that
 * names no minimum does not make it outdated.
 */
#include "tovan/shell/ClientVersion.h"

#include "platform/core/Form.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace tovan {

namespace {

constexpr std::size_t NUMBERS_COMPARED = 4;

} // namespace

bool IsClientOutdated(std::string_view upTestAnswer, std::string_view appVersion)
{
    const std::size_t start = upTestAnswer.find("minversion=");
    if (start == upTestAnswer.npos)
        return false;
    const auto minimum = core::split(core::decodeForm(upTestAnswer.substr(start))["minversion"].toText(), ".");
    const auto own = core::split(appVersion, ".");
    // The first unequal pair decides, as numbers: 1.10 passes a minimum of 1.9. If all pairs
    // match, a longer minimum wins, so 1.2 is outdated against 1.2.1.
    for (std::size_t i = 0; i < std::min({NUMBERS_COMPARED, own.size(), minimum.size()}); ++i)
        if (core::toUint(own[i]) != core::toUint(minimum[i]))
            return core::toUint(own[i]) < core::toUint(minimum[i]);
    return minimum.size() > own.size();
}

} // namespace tovan
