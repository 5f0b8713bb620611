/*
 * Draws a pattern of the random koi shop, ordinary or collector's, in a single class. All the
 * views are made once, and each commit picks the text through SubText() and shows either the arrow
 * or the lock with its logo. The sample koi is the exception: it is made anew for each item, and
 * layoutChildren() relies on it being there.
 */
#include "tovan/screens/shop/ListItemRendererRandomKoiClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "lib/utils/Maths.h"
#include "tovan/koi/FishClass.h"
#include "tovan/model/FishNamesClass.h"
#include "tovan/model/KoiLook.h"
#include "tovan/model/tuning/PondTuning.h"
#include "tovan/screens/koi/FishWindowClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

#include <fmt/format.h>

namespace tovan {

using lib::Loc;

namespace {

constexpr double HEIGHT = 130;
constexpr double KOI_SCALE = 0.66;
constexpr double NAME_TOP = 38;
constexpr double SUB_TEXT_MIDDLE = 80;

// As shares of the row's width.
constexpr double KOI_HEAD = 0.37;
// In a row 480 wide the text runs from 216 to 408 and the arrow or lock is centred at 432.
constexpr double TEXT_LEFT = 0.45;
constexpr double TEXT_RIGHT = 0.85;
constexpr double ARROW = 0.9;

} // namespace

void ListItemRendererRandomKoiClass::initialize()
{
    setHeight(HEIGHT);
    _nameLabel = lib::ControlsHelper::CreateLabel({}, styles::BIG_WHITE_CENTER_LABEL, this);
    _subLabel = lib::ControlsHelper::CreateLabel({}, styles::BODY_WHITE_CENTER_LABEL, this);
    _subLabel->setWrap(false);
    _arrowImage = addChild(art::thinArrowTexture.Image());
    _lockImage = addChild(art::shopRandomCollectorsWhiteLockTexture.Image());
    _dragonPointLogo = addChild(art::dragonPointIconTexture.Image());
    _dragonPointLogo->setScale(0.6);
}

void ListItemRendererRandomKoiClass::commitData()
{
    _nameLabel->setText(FishNamesClass::PatternName(GameClass::Obj->Host(), item().patternIndex) + " ");
    _subLabel->setText(SubText());
    // The marks follow isUnlocked alone, whereas the text also depends on whether it is a
    // collector's pattern.
    _arrowImage->setVisible(item().isUnlocked);
    _lockImage->setVisible(!item().isUnlocked);
    _dragonPointLogo->setVisible(!item().isUnlocked);

    // The koi of the previous item is removed first, or the two would be drawn over each other.
    if (_fish)
        _fish->dispose();
    _fish = addChild(MakeSampleKoi(item().patternIndex));
    _fish->setScale(KOI_SCALE);
}

// Ordinary patterns return first with their count, whatever isUnlocked says. The dragon points are
// looked up just for a collector's pattern that is still locked; for 40 points the text is
// "required: 40".
std::string ListItemRendererRandomKoiClass::SubText() const
{
    if (!item().isCollectorsPattern)
        return fmt::format("{}/{} ", lib::Common::NumberOfSetBits(item().patternData), KoiLook::BASES * KoiLook::SPOTS);
    if (item().isUnlocked)
        return Loc::T("Unlocked!", "IDS_SHOP_COLLECTORS_UNLOCKED_LABEL");
    const int points = GameClass::Obj->PondData().FindCollectorsKoi(item().patternIndex)->dragonPoints;
    return Loc::T(fmt::format("required: {}", points), "IDS_REQUIRED_DRAGON_POINTS_LABEL", {points});
}

void ListItemRendererRandomKoiClass::layoutChildren()
{
    EffectsListItemRenderer::layoutChildren();
    _fish->setPosition(KOI_HEAD * width(), HEIGHT / 2);
    // Both marks get the same centre, as one of them is hidden at any time.
    for (const ui::View& mark : {_arrowImage, _lockImage})
        ui::centreAt(*mark, {ARROW * width(), HEIGHT / 2});

    const double left = TEXT_LEFT * width();
    _nameLabel->setMaxWidth(TEXT_RIGHT * width() - left);
    _nameLabel->setPosition(left, NAME_TOP);

    ui::placeAt(*_dragonPointLogo, {left, SUB_TEXT_MIDDLE - _dragonPointLogo->height() / 2});
    const double subLeft = item().isUnlocked ? left : _dragonPointLogo->bounds().right() + 4;
    _subLabel->setMaxWidth(TEXT_RIGHT * width() - subLeft);
    _subLabel->setPosition(subLeft, SUB_TEXT_MIDDLE - _subLabel->height() / 2);
}

} // namespace tovan
