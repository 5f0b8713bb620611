/*
 * Sets up the header and background of a screen from its flags and keeps two things in step with
 * the screen's life. The caustics move only while the screen is on the stage. The delayed call
 * that adds list rows has a single slot, so a new call replaces a pending one, and going back
 * cancels it before the screen reports that it is complete.
 */
#include "tovan/ui/ScreenBasePanelClass.h"

#include "lib/controls/ControlsHelper.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/BackgroundCausticsImageClass.h"
#include "tovan/ui/HeaderDragonPointsClass.h"
#include "tovan/ui/HeaderPremiumCurrencyClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {

void ScreenBasePanelClass::initializeHandler()
{
    header().setTitle(_headerTitle);
    if (_showBackButton) {
        _backButton = lib::ControlsHelper::CreateEffectsButton({.style = styles::ICON_BUTTON,
                                                                .handler = {*this, &ScreenBasePanelClass::onBackButton},
                                                                .parent = header().leftItems(),
                                                                .icon = art::backButtonUpTexture,
                                                                .downIcon = art::backButtonDownTexture,
                                                                .name = "backButton"});
        // The back key takes the same path as the button, and is set only for a screen that shows
        // one.
        setBackButtonHandler({*this, &ScreenBasePanelClass::onBackButton});
    }
    if (_showDragonPoints)
        _dragonPointsBox = header().rightItems().addChild(scene::make<HeaderDragonPointsClass>());
    if (_showPearls)
        _pearlBox = header().rightItems().addChild(scene::make<HeaderPremiumCurrencyClass>());

    setBackground(MakeBlueBackground());
    if (_enableBackgroundCaustics) {
        _backgroundCaustics = MakeBackgroundCaustics();
        content().setBackground(_backgroundCaustics);
    }
}

void ScreenBasePanelClass::onBackButton()
{
    // Cancelled first, so no further row is added once the listeners to `ui::COMPLETE` have been
    // told.
    StopAddNextListItemDelayedCall();
    dispatch(ui::COMPLETE);
}

void ScreenBasePanelClass::StartAddNextListItemDelayedCall(double seconds)
{
    // Without this an earlier call would still fire, and two chains would add rows side by side.
    StopAddNextListItemDelayedCall();
    _addNextListItemCall = scene::delayCall(seconds, {*this, &ScreenBasePanelClass::AddNextListItem});
}

void ScreenBasePanelClass::onAddedToStage()
{
    PanelScreen::onAddedToStage();
    // Null unless the screen asked for caustics, here and on removal.
    if (_backgroundCaustics)
        _backgroundCaustics->StartAnimation();
}

void ScreenBasePanelClass::onRemovedFromStage()
{
    if (_backgroundCaustics)
        _backgroundCaustics->StopAnimation();
    PanelScreen::onRemovedFromStage();
}

} // namespace tovan
