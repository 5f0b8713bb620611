/*
 * Draws a pattern of the random koi shop in two variants that share one layout. The base class
 * shows a sample koi, the name, a collected count and an arrow; the collector's variant runs each
 * base step first and then overrides the second line and the mark at the right. commitData() makes
 * the koi that layoutChildren() places, so an item has to be committed before the row is laid out.
 */
#include "tovan/screens/shop/ListItemRendererRandomKoiBaseClass.h"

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
constexpr double LOGO_GAP = 4;

// As shares of the row's width.
constexpr double KOI_HEAD = 0.37;
// In a row 400 wide the text runs from 180 to 340 and the arrow is centred at 360.
constexpr double TEXT_LEFT = 0.45;
constexpr double TEXT_RIGHT = 0.85;
constexpr double ARROW = 0.9;

} // namespace

void ListItemRendererRandomKoiBaseClass::initialize()
{
    setHeight(HEIGHT);
    _nameLabel = lib::ControlsHelper::CreateLabel({}, styles::BIG_WHITE_CENTER_LABEL, this);
    _subLabel = lib::ControlsHelper::CreateLabel({}, styles::BODY_WHITE_CENTER_LABEL, this);
    _subLabel->setWrap(false);
    _arrowImage = addChild(art::thinArrowTexture.Image());
}

void ListItemRendererRandomKoiBaseClass::commitData()
{
    _nameLabel->setText(FishNamesClass::PatternName(GameClass::Obj->Host(), item().patternIndex) + " ");
    // Each set bit of patternData counts as one collected colour, out of every pairing of base and
    // spots. Data with the bits 1011 gives a count of 3.
    _subLabel->setText(
        fmt::format("{}/{} ", lib::Common::NumberOfSetBits(item().patternData), KoiLook::BASES * KoiLook::SPOTS));
    // Set on every commit; the collector's variant changes it afterwards, according to the lock.
    _arrowImage->setVisible(true);

    // Without this, each new item would add another koi on top of the last.
    if (_fish)
        _fish->dispose();
    _fish = addChild(MakeSampleKoi(item().patternIndex));
    _fish->setScale(KOI_SCALE);
}

void ListItemRendererRandomKoiBaseClass::layoutChildren()
{
    EffectsListItemRenderer::layoutChildren();
    _fish->setPosition(KOI_HEAD * width(), HEIGHT / 2);
    ui::centreAt(*_arrowImage, {ARROW * width(), HEIGHT / 2});

    const double left = TEXT_LEFT * width();
    _nameLabel->setMaxWidth(TEXT_RIGHT * width() - left);
    _nameLabel->setPosition(left, NAME_TOP);
    PlaceSubLabel(left);
}

// Takes the left edge as a parameter so that the collector's variant can move the text aside for
// its logo. The width limit is set before the height is read for centring: a label 20 high gets
// its top at 70.
void ListItemRendererRandomKoiBaseClass::PlaceSubLabel(double left)
{
    _subLabel->setMaxWidth(TEXT_RIGHT * width() - left);
    _subLabel->setPosition(left, SUB_TEXT_MIDDLE - _subLabel->height() / 2);
}

void ListItemRendererRandomKoiCollectorsClass::initialize()
{
    ListItemRendererRandomKoiBaseClass::initialize();
    _lockImage = addChild(art::shopRandomCollectorsWhiteLockTexture.Image());
    _dragonPointLogo = addChild(art::dragonPointIconTexture.Image());
    _dragonPointLogo->setScale(0.6);
}

void ListItemRendererRandomKoiCollectorsClass::commitData()
{
    // The base goes first because it writes the count and shows the arrow, both of which are
    // replaced below.
    ListItemRendererRandomKoiBaseClass::commitData();
    _isUnlocked = item().isUnlocked;
    if (const CollectorsKoi* koi = GameClass::Obj->PondData().FindCollectorsKoi(item().patternIndex))
        _requiredDragonPoints = koi->dragonPoints;
    _subLabel->setText(_isUnlocked ? Loc::T("Unlocked!", "IDS_SHOP_COLLECTORS_UNLOCKED_LABEL")
                                   : Loc::T(fmt::format("required: {}", _requiredDragonPoints),
                                            "IDS_REQUIRED_DRAGON_POINTS_LABEL", {_requiredDragonPoints}));
    // The arrow and the lock share one place, so exactly one of them is visible. The logo goes
    // with the lock, since points matter only while the pattern is locked.
    _arrowImage->setVisible(_isUnlocked);
    _lockImage->setVisible(!_isUnlocked);
    _dragonPointLogo->setVisible(!_isUnlocked);
}

void ListItemRendererRandomKoiCollectorsClass::layoutChildren()
{
    ListItemRendererRandomKoiBaseClass::layoutChildren();
    ui::centreAt(*_lockImage, {ARROW * width(), HEIGHT / 2});
    ui::placeAt(*_dragonPointLogo, {TEXT_LEFT * width(), SUB_TEXT_MIDDLE - _dragonPointLogo->height() / 2});
    // Moves the text that the base has already placed, to start 4 to the right of the logo. The
    // logo must be in position by now, because its right edge is read here. An unlocked row keeps
    // the base position.
    if (!_isUnlocked)
        PlaceSubLabel(_dragonPointLogo->bounds().right() + LOGO_GAP);
}

} // namespace tovan
