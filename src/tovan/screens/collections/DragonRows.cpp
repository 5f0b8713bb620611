/*
 * Turns pattern and colour data into dragon pictures for a scrolling list of rows and for a list
 * of pages. A pattern row reports its place to the shared `DragonTextures`, fills its progress and
 * then tries to draw; while sources are missing it listens for arrivals and tries again at each
 * one. A colour page has no such wait: it composes or draws the silhouette in its commit, so the
 * sources have to be in the store by then. Both kinds reuse one image, so each draw sets texture,
 * tint and alpha together.
 */
#include "tovan/screens/collections/DragonRows.h"

#include "platform/scene/Tween.h"
#include "tovan/koi/DragonSkinTextureCreator.h"
#include "tovan/model/FishNamesClass.h"
#include "tovan/screens/collections/ColourSwatch.h"
#include "tovan/screens/collections/DragonTextures.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {

namespace {

using Skins = DragonSkinTextureCreator;

constexpr double SILHOUETTE_ALPHA = 0.25;

constexpr double ROW_HEIGHT = 208;
constexpr double ROW_DRAGON_SCALE = 0.33;
/// Of the row's width.
constexpr double ROW_DRAGON_CENTRE = 0.23125;
constexpr core::Size DRAGON_GLOW{230, 200};

constexpr double LATE_DRAGON_FADE_SECONDS = 0.25;

constexpr double PAGE_DRAGON_SCALE = 0.8;
/// Of the list's height.
constexpr double PAGE_HEIGHT = 0.8;
/// Of the page's height.
constexpr double SWATCH_MIDDLE = 0.97;

// Gives null for a name that is not in the store, so a pattern row asks
// `IsRequiredDragonTexturesLoaded` before it composes.
scene::TexturePtr Texture(std::string_view name)
{
    return AssetManagerClass::Obj->getTexture(name);
}

} // namespace

void ListItemRendererDragonBase::initialize()
{
    ListItemRendererBaseClass::initialize();
    _dragon = addChild(scene::make<scene::Image>());
}

void ListItemRendererDragonBase::CreateDragonFromColourAndPatternIndex(const KoiLook& look)
{
    _dragon->setTexture(Skins::createDragonRenderTexture(
        GeneticsClass::BASE_COLOURS.at(look.base), Texture(Skins::PatternName(look.pattern)),
        GeneticsClass::SPOT_COLOURS.at(look.spot), Texture(Skins::OVERLAY_NAME), Texture(Skins::MASK_NAME)));
    // Undoes what the silhouette or an unfinished fade left on the shared image; a page that goes
    // from an unearned dragon to an earned one would otherwise stay black at a quarter of its
    // strength.
    _dragon->setColour(scene::WHITE);
    _dragon->setAlpha(1);
}

void ListItemRendererDragonBase::CreateDragonSilhouette()
{
    // Needs just the mask: tinted black, it keeps nothing but its shape.
    _dragon->setTexture(Texture(Skins::MASK_NAME));
    _dragon->setColour(0x000000);
    _dragon->setAlpha(SILHOUETTE_ALPHA);
}

void ListItemRendererDragonPattern::initialize()
{
    // Added before the base adds the dragon, so that it lies behind it. In a row 640 wide its
    // centre is at 148 and its right edge at 263, just short of the text at 268.8.
    _glow = addChild(scene::make<scene::Image>(Texture("glow")));
    _glow->setSize(DRAGON_GLOW.width, DRAGON_GLOW.height);
    _glow->setTouchable(false);
    ListItemRendererDragonBase::initialize();
    setHeight(ROW_HEIGHT);
    _dragon->setScale(ROW_DRAGON_SCALE);
    _progress = addChild(
        scene::make<CollectionProgress>(CollectionKind::Dragon, CollectionProgress::Places{.textLeft = 0.42,
                                                                                           .nameRight = 0.85,
                                                                                           .textTop = 36,
                                                                                           .pearlsCentre = 0.48,
                                                                                           .pointsCentre = 0.615,
                                                                                           .badgesMiddle = 144}));
}

void ListItemRendererDragonPattern::commitData()
{
    // Comes first, so that the new pattern counts as wanted before the dragon is looked up. In a
    // long list, a row that goes from place 3 to 12 stops wanting 0 to 7 and wants 8 to 16.
    _textures->Show(*this, index());
    _progress->Show(item());
    ShowDragonWhenReady();
}

void ListItemRendererDragonPattern::ShowDragonWhenReady()
{
    const bool late = std::exchange(_waiting, false);
    // Each attempt starts without a listener and adds one only if it must wait, whether it was
    // called by a commit or by an arrival.
    AssetManagerClass::Obj->unlisten(AssetManagerClass::EVENT_ON_DEMAND_TEXTURE_LOADED, *this);
    // A fade begun for an earlier item would go on changing the alpha of this one.
    scene::cancelTweens(*_dragon);
    const bool ready = _textures->IsRequiredDragonTexturesLoaded(item().index);
    // The previous item's dragon goes at once, and its sources with it.
    if (ready)
        CreateDragonFromColourAndPatternIndex(ShowcaseLook(item()));
    else
        _dragon->setTexture(nullptr);
    _dragon->setVisible(ready);
    invalidate();
    if (!ready) {
        _waiting = true;
        AssetManagerClass::Obj->listen(AssetManagerClass::EVENT_ON_DEMAND_TEXTURE_LOADED, *this,
                                       &ListItemRendererDragonPattern::ShowDragonWhenReady);
    } else if (late) {
        // Only a fling outruns the loads ahead; the dragon then comes in gently.
        _dragon->setAlpha(0);
        scene::tween(*_dragon, LATE_DRAGON_FADE_SECONDS).alpha(1);
    }
}

void ListItemRendererDragonPattern::onDispose()
{
    // The textures know the row by its address. Left in, the entry would outlive the row and keep
    // the patterns around its last place loaded.
    _textures->Forget(*this);
    ui::Row<CollectionContext, ListItemRendererDragonBase>::onDispose();
}

void ListItemRendererDragonPattern::postLayout()
{
    for (const auto& picture : {_glow, _dragon})
        ui::centreAt(*picture, {ROW_DRAGON_CENTRE * width(), ROW_HEIGHT / 2});
}

void ListItemRendererDragonColour::initialize()
{
    ListItemRendererDragonBase::initialize();
    _dragon->setScale(PAGE_DRAGON_SCALE);
    _name = addChild(scene::make<ui::Label>(styles::COLLECTION_PATTERN_NAME_LABEL));
    _name->setAnchors({.top = 8, .horizontalCentre = 0});
    _swatch = addChild(scene::make<ColourSwatch>());
}

void ListItemRendererDragonColour::commitData()
{
    const auto& [look, collected] = item();
    _name->setText(FishNamesClass::Name(look.pattern, look.base, look.spot) + " ");
    _swatch->Show(look);
    if (collected)
        CreateDragonFromColourAndPatternIndex(look);
    else
        CreateDragonSilhouette();
}

core::Size ListItemRendererDragonColour::measure()
{
    // Page and gap together come to one list width: a list of 640 by 800 gets pages of 630 by 640,
    // each 640 on from the last.
    return {listSize().width - GAP, PAGE_HEIGHT * listSize().height};
}

void ListItemRendererDragonColour::postLayout()
{
    ui::centreAt(*_dragon, {width() / 2, height() / 2});
    _swatch->setPosition(width() / 2, SWATCH_MIDDLE * height());
}

} // namespace tovan
