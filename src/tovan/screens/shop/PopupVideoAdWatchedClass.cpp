/*
 * Thanks the player for a watched video, shows the pearls earned and the current total, and asks
 * whether to offer another one later. The title comes from the number given to the constructor,
 * the total from the game data. Either answer is saved, decides what happens to the video info
 * panel, and hides the pop-up.
 */
#include "tovan/screens/shop/PopupVideoAdWatchedClass.h"

#include "lib/armature/ArmatureInstance.h"
#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/shop/GameAdsClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

#include <fmt/format.h>

namespace tovan {

using lib::ControlsHelper;
using lib::Loc;

namespace {

constexpr double NEXT_OFFER_SECONDS = 180;
constexpr double PEARL_SCALE = 1.5;
constexpr double BUTTON_WIDTH = 171;

} // namespace

PopupVideoAdWatchedClass::PopupVideoAdWatchedClass(int pearlsEarned) : _pearlsEarned(pearlsEarned)
{
    // Without a close button, the player leaves through Yes or No, so the question gets an answer.
    _showCloseButton = false;
}

PopupVideoAdWatchedClass::~PopupVideoAdWatchedClass() = default;

void PopupVideoAdWatchedClass::initialize()
{
    PopupBaseClass::initialize();
    _background->setAlpha(1);
    InitialisePearl();
    InitialiseQuestion();
}

void PopupVideoAdWatchedClass::InitialiseTitleLabel()
{
    PopupBaseClass::InitialiseTitleLabel();
    // The singular is for exactly 1; both 0 and 5 give "pearls", as in "You have earned 5 pearls."
    const std::string word =
        _pearlsEarned == 1 ? Loc::T("pearl", "IDS_PEARL_ONE") : Loc::T("pearls", "IDS_PEARLS_MANY");
    _title->setText(Loc::T(fmt::format("Thank you for watching a video.\nYou have earned {} {}.", _pearlsEarned, word),
                           "IDS_POPUP_VIDEO_WATCHED_TITLE", {_pearlsEarned, word}));

    // Read once while the title is built, so the number shown does not follow later changes.
    const int pearls = GameClass::Obj->GameData().PremiumCurrency();
    _subtitle->setStyleName(styles::BIG_WHITE_CENTER_LABEL);
    _subtitle->setText(Loc::T(fmt::format("Current pearls: {}", pearls), "IDS_POPUP_VIDEO_WATCHED_SUBTITLE", {pearls}));
    _subtitle->setVisible(true);
}

void PopupVideoAdWatchedClass::InitialisePearl()
{
    // A shared parent in the centre lets the rays and the pearl be placed and scaled together. The
    // pearl is added after the rays so that it lies in front of them.
    const auto middle = addChild(scene::make<scene::Sprite>());
    middle->setPosition(width() / 2, height() / 2);
    middle->setScale(PEARL_SCALE);
    middle->setTouchable(false);
    _rays = std::make_unique<lib::ArmatureInstance>(
        "RayEffects", middle.get(),
        lib::ArmatureInstance::Options{.animation = "spinningrayglowball",
                                       .clock = &GameClass::Obj->OutsidePondWorldClock()});
    middle->addChild(art::largePearlTexture.Image())->alignPivot();
}

void PopupVideoAdWatchedClass::InitialiseQuestion()
{
    const auto answers =
        ControlsHelper::CreateLayoutGroup(ui::LinearLayout{.direction = ui::Direction::Horizontal, .gap = 12}, this);
    // The question label below is anchored 24 above this group, so the group has to be made first.
    answers->setAnchors({.bottom = 56, .horizontalCentre = 0});
    // The handler captures yes by value, because the loop variable is gone by the time a button is
    // pressed.
    for (const bool yes : {true, false})
        ControlsHelper::CreateEffectsButton({.label = yes ? Loc::T("Yes", "IDS_YES") : Loc::T("No", "IDS_NO"),
                                             .style = styles::MEDIUM_BUTTON,
                                             .handler = {*this, [this, yes] { Answer(yes); }},
                                             .parent = answers})
            ->setWidth(BUTTON_WIDTH);

    ControlsHelper::CreateLabel(
        Loc::T("Would you like to watch\nanother video later?", "IDS_POPUP_VIDEO_WATCHED_WATCH_ANOTHER"),
        styles::BIG_WHITE_CENTER_LABEL, this)
        ->setAnchors({.left = 12, .right = 12, .bottom = ui::from(*answers, 24)});
}

// No removes the info panel at once. Yes brings it back after 180 seconds if a video is available
// at the moment of answering; if none is, the answer is saved and no call is scheduled.
void PopupVideoAdWatchedClass::Answer(bool wantsAnother)
{
    GameClass::Obj->GameData().SetWantToWatchAnotherVideoAd(wantsAnother);
    if (!wantsAnother)
        GameAdsClass::AddRemoveInfoPanelIncentivisedAds(false);
    else if (GameAdsClass::IsIncentivisedVideoAdAvailable())
        scene::delayCall(NEXT_OFFER_SECONDS,
                         {*GameClass::Obj, [] { GameAdsClass::AddRemoveInfoPanelIncentivisedAds(true); }});
    Hide();
}

void PopupVideoAdWatchedClass::onDispose()
{
    // The armature is taken down before the base class disposes of the pop-up, while the sprite
    // that holds it is still in place.
    _rays->DestroyArmature();
    PopupBaseClass::onDispose();
}

} // namespace tovan
