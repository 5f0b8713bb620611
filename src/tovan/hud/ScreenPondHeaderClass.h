#pragma once

#include "lib/controls/ControlTouchHandler.h"
#include "platform/scene/Tween.h"
#include "tovan/hud/PreyHintBox.h"
#include "tovan/ui/HeaderPremiumCurrencyClass.h"
#include "tovan/ui/LevelGaugeClass.h"

namespace tovan {

/// The pond's top bar: the menu button, the koi's level, the prey hint, dragon points and pearls. The pond screen owns
/// it, and slides it away, together with the notifications and the gem button, when it needs the whole picture.
class ScreenPondHeaderClass final : public ui::Control {
public:
    static constexpr double HEIGHT = 50;

    explicit ScreenPondHeaderClass(ScreenPondClass& pond);

    /// Shows the level of the pond's koi, if there is one.
    void InitialiseGauges();
    LevelGaugeClass& LevelGauge() const { return *_levelGauge; }
    HeaderPremiumCurrencyClass& PearlBox() const { return *_pearlBox; }

    // The bar is touchable from `Show` to `Hide`. The pond's notifications and gem button must exist by then.
    void Show(bool instant = false) { SetShown(true, instant); }
    void Hide(bool instant = false) { SetShown(false, instant); }

    // A bar that could not be built, for want of prey icons, hints at nothing.
    void UpdatePreyHint(int preyId, int accumulated, int row, bool first, bool visible = true);
    void ShowGameName();
    void ChoosePreyHint();
    void DelayedChoosePreyHint(int delayMs = PreyHintBox::NEXT_HINT_DELAY_MS);

private:
    void initialize() override { initializeHandler(); }
    void initializeHandler();
    void AddLevelGauge();
    void FitCanvas();
    void OnLevelGaugeTapped();
    void SetShown(bool shown, bool instant);
    bool HasPreyHint() const { return _preyHint->parent() == this; }

    ScreenPondClass& _pond;
    std::shared_ptr<LevelGaugeClass> _levelGauge;
    lib::ControlTouchHandler _levelGaugeTouches;
    std::shared_ptr<PreyHintBox> _preyHint;
    std::shared_ptr<HeaderBox> _dragonPointsBox;
    std::shared_ptr<HeaderPremiumCurrencyClass> _pearlBox;
    scene::Tween _slide;
    double _slideTarget = 0;
};

} // namespace tovan
