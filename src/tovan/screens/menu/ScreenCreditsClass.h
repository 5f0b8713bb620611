#pragma once

#include "platform/ui/ScrollText.h"
#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// Rolls the credits up the screen, once, from the moment it has slid in.
class ScreenCreditsClass final : public ScreenBasePanelClass {
public:
    /// Seconds a page.
    static constexpr double SCROLL_SPEED = 12;

    ScreenCreditsClass();

private:
    void initializeHandler() override;
    void postLayout() override;
    void OnTransitionComplete();

    std::shared_ptr<ui::ScrollText> _roll;
};

} // namespace tovan
