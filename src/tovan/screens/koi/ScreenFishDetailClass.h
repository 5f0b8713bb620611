#pragma once

#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

class AbilityPanel;
class GeneticsClass;
class KoiShowcase;

/// The details of the koi that the game state's context holds: its name, level, path to ascension and abilities, and
/// the buttons that swim, release, gift and share it. Points that were spent reach the koi when the screen is left.
class ScreenFishDetailClass final : public ScreenBasePanelClass {
public:
    ScreenFishDetailClass();

private:
    void initializeHandler() override;
    void InitialiseAbilities(const ui::Control& above);
    void InitialiseBottomRow(ui::LayoutGroup& panel);

    // The ways out
    void LeaveBy(std::string_view event);
    void onBackButton() override;
    void ToPondButtonTriggered();

    // The bottom row
    void ReleaseButtonTriggered();
    void NukeFishPermanentlyAndExitThisScreen();
    void GiftButtonTriggered();
    void ProceedToGiftKoi();
    void ShareButtonTriggered();

    /// Null only when the player has no koi; the screen is then bare.
    std::shared_ptr<GeneticsClass> _context;
    std::shared_ptr<KoiShowcase> _showcase;
    std::shared_ptr<AbilityPanel> _abilities;
};

} // namespace tovan
