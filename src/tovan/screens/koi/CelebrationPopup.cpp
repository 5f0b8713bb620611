/*
 * Dresses the base popup for a celebration: each override lets the base class do its part first
 * and then changes the result. A popup may also add turning rays behind its title, which run on a
 * clock owned by the game.
 */
#include "tovan/screens/koi/CelebrationPopup.h"

#include "lib/locale/Loc.h"
#include "platform/ui/Kit.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {

namespace {

constexpr double TITLE_TOP = 36;
constexpr double TITLE_SIZE = 32;

} // namespace

// Popups of other kinds give a null cast and are passed over. One that is closing no longer
// counts, even while it is still shown.
bool CelebrationPopup::IsCelebrating()
{
    return std::ranges::any_of(ui::Kit::current().popUps().shown(), [](const auto& popUp) {
        const auto* celebration = dynamic_cast<const CelebrationPopup*>(popUp.get());
        return celebration && !celebration->IsClosing();
    });
}

void CelebrationPopup::InitialiseBackgroundSkin()
{
    PopupBaseClass::InitialiseBackgroundSkin();
    _background->setAlpha(1);
}

void CelebrationPopup::InitialiseTitleLabel()
{
    PopupBaseClass::InitialiseTitleLabel();
    _title->setText(lib::Loc::T("Congratulations!", "IDS_REWARDS_POPUP_CONGRATULATIONS"));
    _title->setFontSize(TITLE_SIZE);
    _title->setColour(styles::GOLD);
    _subtitle->setVisible(true);
}

void CelebrationPopup::InitialiseTitleLayout()
{
    PopupBaseClass::InitialiseTitleLayout();
    _title->setAnchors({.top = TITLE_TOP, .horizontalCentre = 0});
}

void CelebrationPopup::CreateBackgroundGlow(core::Point centre, double scale, lib::ArmatureInstance::Options options)
{
    const auto holder = scene::make<scene::Sprite>();
    // Taking the title's own index puts the rays just behind it and above whatever lay beneath.
    addChildAt(holder, childIndex(*_title));
    holder->setPosition(centre);
    holder->setScale(scale);
    holder->setTouchable(false);
    options.clock = &GameClass::Obj->OutsidePondWorldClock();
    _rays.emplace("RayEffects", holder.get(), options);
}

void CelebrationPopup::onDispose()
{
    // The rays exist only if `CreateBackgroundGlow` was called. They are destroyed before the base
    // class disposes of the popup that holds them.
    if (_rays)
        _rays->DestroyArmature();
    PopupBaseClass::onDispose();
}

} // namespace tovan
