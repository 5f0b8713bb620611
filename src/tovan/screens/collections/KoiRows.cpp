/*
 * Builds and binds the koi rows of the pattern list and of the colour list. The children are made
 * once in `initialize`, and each commit sets them anew for the item at hand, so nothing may be
 * left over from the item before. The shared base places the koi at every layout, since its place
 * and scale depend on the row's width. In a colour row the clone button's press leaves as the
 * row's own event, which the screen answers.
 */
#include "tovan/screens/collections/KoiRows.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "tovan/model/FishNamesClass.h"
#include "tovan/screens/collections/ColourSwatch.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/ui/LabelPremiumCurrencyClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::ControlsHelper;

namespace {

constexpr double HEIGHT = 104;
constexpr double TOP_PADDING = 8;
constexpr core::Size GLOW{277.64, 98.345};
constexpr double PRICE_WIDTH = 50;
constexpr double KOI_SCALE = 0.75;
/// In a narrower row the koi shrinks, or its tail would be cut off.
constexpr double FULL_SCALE_WIDTH = 570;

// As shares of the row's width.
constexpr double GLOW_CENTRE = 0.23125;
constexpr double KOI_HEAD = 0.3;
constexpr double TEXT_LEFT = 0.4;
constexpr double SWATCH = 0.8271;
constexpr double TICK = 0.93;

} // namespace

void ListItemRendererCollectionBase::initialize()
{
    ListItemRendererBaseClass::initialize();
    setHeight(HEIGHT);
}

void ListItemRendererCollectionBase::postLayout()
{
    // From a width of 570 up the scale stays 0.75; at 456 it is 0.75 * 0.8 = 0.6.
    const double scale = KOI_SCALE * std::min(1.0, width() / FULL_SCALE_WIDTH);
    SetupFishAndGlow(KOI_HEAD * width(), HEIGHT / 2, scale, scale);
    // Colour rows turn the glow off in their constructor, so it can be null here.
    if (_fishGlow) {
        _fishGlow->setSize(GLOW.width, GLOW.height);
        _fishGlow->setX(GLOW_CENTRE * width());
    }
}

void ListItemRendererCollectionPattern::initialize()
{
    ListItemRendererCollectionBase::initialize();
    // All on one line, unlike a dragon's row: at a width of 600 the name may run from 240 to 357,
    // with the rewards centred near 391 and 472.
    _progress = addChild(
        scene::make<CollectionProgress>(CollectionKind::Koi, CollectionProgress::Places{.textLeft = TEXT_LEFT,
                                                                                        .nameRight = 0.595,
                                                                                        .textTop = 16,
                                                                                        .pearlsCentre = 0.6511,
                                                                                        .pointsCentre = 0.786,
                                                                                        .badgesMiddle = HEIGHT / 2}));
}

void ListItemRendererCollectionPattern::commitData()
{
    const KoiLook look = ShowcaseLook(item());
    CreateFishFromColourAndPatternIndex(look.pattern, look.base, look.spot);
    _progress->Show(item());
}

void ListItemRendererCollectionColour::initialize()
{
    ListItemRendererCollectionBase::initialize();
    _fishNameLabel = ControlsHelper::CreateLabel({}, styles::COLLECTION_PATTERN_NAME_LABEL, this);
    _fishNameLabel->setAnchors({.left = ui::share(TEXT_LEFT), .right = TOP_PADDING, .top = TOP_PADDING});
    _completionTick = addChild(art::koiCollectionTickTexture.Image());
    _swatch = addChild(scene::make<ColourSwatch>());

    // Made before the button, which takes it as its icon; the row keeps hold of it to set the
    // price at each commit.
    _price = scene::make<LabelPremiumCurrencyClass>(PRICE_WIDTH);
    _cloneButton = ControlsHelper::CreateButton(
        {.label = lib::Loc::T("Clone", "IDS_FISH_CLONE") + "  ",
         .style = styles::MEDIUM_BUTTON,
         .handler = {*this, &ListItemRendererCollectionColour::CloneButtonTriggeredHandler},
         .parent = this,
         .icon = _price,
         .iconPosition = ui::IconPosition::Right});
    // Spans 0.36 to 0.76 of the width, which leaves the right end to the swatch at 0.8271 and the
    // tick at 0.93.
    _cloneButton->setAnchors(
        {.left = ui::share(0.36), .right = ui::share(0.24), .top = ui::share(0.3), .bottom = ui::share(0.02)});
}

void ListItemRendererCollectionColour::commitData()
{
    const auto& [look, collected] = item();
    _fishNameLabel->setText(FishNamesClass::Name(look.pattern, look.base, look.spot) + " ");
    _swatch->Show(look);
    _completionTick->setVisible(collected);
    // Set both ways, as the row may have shown a collected koi before. Without the button a row
    // offers no clone of a koi still to be found.
    _cloneButton->setVisible(collected);
    _price->UpdateValue(GameShopClass::ClonePrice(look.IsRare()));
    if (collected)
        CreateFishFromColourAndPatternIndex(look.pattern, look.base, look.spot);
    else
        CreateSilhoutteFish();
}

void ListItemRendererCollectionColour::postLayout()
{
    ListItemRendererCollectionBase::postLayout();
    // Level with the button, and so clear of a long name.
    const double middle = _cloneButton->bounds().centre().y;
    // Reads the button's laid-out place, so it belongs after layout: in a height of 104 the button
    // runs from 31.2 to 101.92, with its middle at 66.56.
    _swatch->setPosition(SWATCH * width(), middle);
    ui::centreAt(*_completionTick, {TICK * width(), middle});
}

} // namespace tovan
