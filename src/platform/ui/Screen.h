#pragma once

#include "platform/ui/LayoutGroup.h"

namespace ui {

/// What a navigator shows: a layout group that fills it. A screen asks for another by dispatching an event that its
/// entry in the navigator routes.
class Screen : public LayoutGroup {
public:
    using LayoutGroup::LayoutGroup;

    /// Called for a back key that nobody else has taken, while this is the active screen and no pop-up covers it.
    const core::Callback<>& backButtonHandler() const { return _backButtonHandler; }
    void setBackButtonHandler(core::Callback<> handler) { _backButtonHandler = std::move(handler); }

private:
    core::Callback<> _backButtonHandler;
};

} // namespace ui
