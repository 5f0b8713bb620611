#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

class EggClass;
class EggDataClass;

/// Shows the egg that was handed over, with its countdown and what it may hatch into. From here it is hatched, early
/// for pearls or in its own time, or released. The navigator owns it.
class ScreenEggDetailClass final : public ScreenBasePanelClass {
public:
    ScreenEggDetailClass();

private:
    void initializeHandler() override;
    void AddCountdown();
    /// False when reading the egg's parents wiped the game state.
    [[nodiscard]] bool AddEggAndOffspring();
    void AddButtons();
    void EnterFrameHandler();
    void ShowPrice();
    void ShowReady();

    void BuyHatchNowButtonTriggered();
    void HatchReadyKoiButtonTriggered();
    void TidyUpAndGoToPond();
    void ReleaseEggButtonTriggered();
    void YesReleaseEggButtonHandler();
    void ClearEggNotification();

    std::shared_ptr<EggDataClass> _record;
    int _secondsShown = -1;
    bool _eggReady = false;

    std::shared_ptr<ui::Label> _status;
    std::shared_ptr<ui::Label> _countdown;
    std::shared_ptr<ui::ProgressBar> _progress;
    std::shared_ptr<EggClass> _egg;
    std::shared_ptr<ui::Button> _hatchNowButton;
    std::shared_ptr<ui::Button> _hatchKoiButton;
    std::shared_ptr<ui::Label> _hatchKoiLabel;
};

} // namespace tovan
