#pragma once

#include "platform/ui/LayoutGroup.h"

namespace tovan {

/// Covers the game for good once the server has said that the session has expired. The stage owns it.
class SessionExpiredClass final : public ui::LayoutGroup {
public:
    /// Puts the one overlay on top of everything.
    static void Show();

private:
    void initialize() override;
    core::Size measure() override;
    static void Swallow(core::Event& event);
};

} // namespace tovan
