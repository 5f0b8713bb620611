#pragma once

#include "platform/scene/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelScreen.h"

namespace tovan {

class BackgroundCausticsImageClass;
class HeaderDragonPointsClass;
class HeaderPremiumCurrencyClass;

/// The base of every screen but the pond: the blue background, and a header with a title, a back button and counters.
/// A screen sets the flags in its constructor, and fills `content()` in `initializeHandler`. The navigator owns it.
class ScreenBasePanelClass : public ui::PanelScreen {
protected:
    /// Between two rows of a staggered fill, and before the first row of most lists.
    static constexpr double ROW_SECONDS = 0.1;
    static constexpr double FIRST_ROW_SECONDS = 0.4;

    /// Builds the header and the background. An override calls this first.
    virtual void initializeHandler();
    /// For the back button and the back key. Dispatches `ui::COMPLETE`.
    virtual void onBackButton();

    /// Has `AddNextListItem` called once, in place of any call that is pending.
    void StartAddNextListItemDelayedCall(double seconds = ROW_SECONDS);
    void StopAddNextListItemDelayedCall() { _addNextListItemCall.cancel(); }
    /// Adds one row, advances `_nextAddListItemIndex`, and starts the call again while rows remain.
    virtual void AddNextListItem() {}

    void onAddedToStage() override;
    void onRemovedFromStage() override;

    std::string _headerTitle;
    bool _showBackButton = true;
    bool _showPearls = false;
    bool _showDragonPoints = false;
    bool _enableBackgroundCaustics = false;

    // Null unless asked for.
    std::shared_ptr<ui::Button> _backButton;
    std::shared_ptr<HeaderPremiumCurrencyClass> _pearlBox;
    std::shared_ptr<HeaderDragonPointsClass> _dragonPointsBox;
    std::shared_ptr<BackgroundCausticsImageClass> _backgroundCaustics;

    int _nextAddListItemIndex = 0;

private:
    void initialize() final { initializeHandler(); }

    scene::Tween _addNextListItemCall;
};

} // namespace tovan
