/*
 * Builds the up-test's path and judges its answer; both the answer and the test of it go through
 * ResultCode, so the two sides stay in step.
 */
#include "tovan/model/protocol/UpTestScript.h"

#include "tovan/model/protocol/ResultCode.h"
#include "tovan/model/protocol/ServerPath.h"

#include <fmt/format.h>

namespace tovan::UpTestScript {

namespace {

// The query's variables, which the server does not read.
constexpr std::string_view VERSION = "v";
constexpr std::string_view PLATFORM = "p";

} // namespace

std::string Path(std::string_view appVersion, std::string_view platform)
{
    // The values go in as they are, without URL encoding.
    return fmt::format("{}?{}={}&{}={}", ServerPath::Script(NAME), VERSION, appVersion, PLATFORM, platform);
}

std::string_view Answer()
{
    return ResultCode::OK;
}

bool IsUp(std::string_view answer)
{
    return ResultCode::IsOk(answer);
}

} // namespace tovan::UpTestScript
