#pragma once

#include "platform/core/Text.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace support {

/// Takes a shot of the screen under that name, then has the driver audit it: passes when no text is clipped, cut short,
/// off the canvas or over another, and otherwise fails with every problem in words.
inline testing::AssertionResult ShowsItsTextsWhole(Journey& journey, std::string_view shot)
{
    journey.shot(shot);
    std::vector<std::string> problems;
    const core::Value audit = journey.play("audit");
    for (const core::Value& problem : audit["problems"].items())
        problems.push_back(problem["message"].toText());
    if (problems.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{}: {} problems\n  {}", shot, problems.size(),
                                                      core::join(problems, "\n  "));
}

} // namespace support
