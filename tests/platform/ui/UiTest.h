/*
 * Gives user interface tests a themed stage, an event log and a short way to make sized, anchored
 * boxes.
 */
#pragma once

#include "platform/ui/PlainTheme.h"
#include "support/UiStage.h"

#include <gmock/gmock.h>

using core::Rect;
using scene::make;
using testing::ElementsAre;
using testing::IsEmpty;

struct UiTest : testing::Test, support::UiStage {
    // Runs before the members of a derived fixture are built, so controls made there already find
    // the theme.
    UiTest() { kit.setTheme(plainTheme()); }

    support::EventLog log;
};

inline std::shared_ptr<ui::Control> box(double width, double height, const ui::Anchors& anchors = {})
{
    auto control = make<ui::Control>();
    control->setSize(width, height);
    control->setAnchors(anchors);
    return control;
}

namespace core {

// GoogleTest finds this by the argument's namespace, so it has to stay in core.
inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << fmt::format("({}, {}) {} x {}", rect.x, rect.y, rect.width, rect.height);
}

} // namespace core
