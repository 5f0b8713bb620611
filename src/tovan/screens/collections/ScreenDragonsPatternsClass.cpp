/*
 * Adds the pattern rows one after another and holds back a row that may be in sight until its
 * textures are loaded. Filling starts when the screen's transition has completed; after that, each
 * loaded texture sweeps the store and retries a row held back. A player without dragons gets a
 * message and a picture instead.
 */
#include "tovan/screens/collections/ScreenDragonsPatternsClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "tovan/screens/collections/DragonRows.h"
#include "tovan/screens/collections/DragonTextures.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/ScreenEvents.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::Loc;

ScreenDragonsPatternsClass::ScreenDragonsPatternsClass()
    : PatternsScreen(CollectionKind::Dragon, Loc::T("Patterns", "IDS_DRAGONS_PATTERNS_HEADER"),
                     screen_events::SHOW_DRAGONS_COLOURS)
{
    // Keeps the order of `_halves`, because `Expect` is given a row's position while the other
    // calls are given a pattern's index.
    std::vector<int> patterns;
    patterns.reserve(_halves.size());
    for (const CollectionContext& half : _halves)
        patterns.push_back(half.index);
    _textures = std::make_shared<DragonTextures>(std::move(patterns));
}

void ScreenDragonsPatternsClass::initializeHandler()
{
    PatternsScreen::initializeHandler();
    if (HaveDragonsAscended()) {
        // The factory captures the textures themselves, not the screen, so it shares their
        // ownership.
        _list = AddList<ListItemRendererDragonPattern>(
            [textures = _textures] { return scene::make<ListItemRendererDragonPattern>(textures); });
        AppClass::Obj->RootInstance().listen(ui::TRANSITION_COMPLETE, *this, &ScreenDragonsPatternsClass::StartFilling);
        return;
    }
    const auto message = content().addChild(scene::make<ui::Label>(
        styles::BIG_WHITE_CENTER_LABEL, Loc::T("You do not have any Dragons yet.\nAscend a Koi to attain a Dragon.",
                                               "IDS_SCREEN_DRAGONS_PATTERNS_NO_DRAGONS")));
    message->setWrap(true);
    message->setAnchors({.left = 16, .right = 16, .verticalCentre = 0});
    // A picture above the message, so that the screen does not look like one that failed to load.
    lib::ControlsHelper::CreateImageLoader(art::emptyDragonsTexture.Texture(), content())
        ->setAnchors({.bottom = ui::from(*message, 12), .horizontalCentre = 0});
}

void ScreenDragonsPatternsClass::StartFilling()
{
    // Heard once only, or a later transition would start the filling again.
    AppClass::Obj->RootInstance().unlisten(ui::TRANSITION_COMPLETE, *this);
    AssetManagerClass::Obj->listen(AssetManagerClass::EVENT_ON_DEMAND_TEXTURE_LOADED, *this,
                                   &ScreenDragonsPatternsClass::OnDemandTextureLoaded);
    _textures->Expect(0);
    StartAddNextListItemDelayedCall();
}

void ScreenDragonsPatternsClass::AddNextListItem()
{
    // A row below the screen's end waits for nothing: it finds its textures when it is scrolled to.
    const bool inSight = NextRowComesInSight();
    // `NextHalf()` is dereferenced here, so a half must remain whenever a row in sight is due.
    _waitingForTextures = inSight && !_textures->IsRequiredDragonTexturesLoaded(NextHalf()->index);
    // The next row's position equals the number of items so far: with 4 rows listed, it is 4. It
    // is announced even when the row has to wait.
    _textures->Expect(inSight ? std::optional(_list->items().size()) : std::nullopt);
    if (_waitingForTextures)
        return;
    PatternsScreen::AddNextListItem();
    if (!NextHalf())
        _textures->Expect(std::nullopt);
}

bool ScreenDragonsPatternsClass::NextRowComesInSight()
{
    const auto rows = _list->rows();
    // Before any row is laid out, the next one counts as in sight. With rows up to index 3 laid
    // out and 4 items listed, it counts when 3 + AHEAD reaches 4.
    return rows.empty() || rows.back()->index() + DragonTextures::AHEAD >= _list->items().size();
}

void ScreenDragonsPatternsClass::OnDemandTextureLoaded(const core::Event& event)
{
    _textures->Sweep(event.data<std::string>());
    if (_waitingForTextures)
        AddNextListItem();
}

void ScreenDragonsPatternsClass::OpenColours(const CollectionContext& half)
{
    // The colour pages draw from the row's textures. A row tapped after a fling may still be waiting for them.
    if (!_textures->IsRequiredDragonTexturesLoaded(half.index))
        return;
    // Cleared before leaving, so that a texture arriving late does not add another row.
    _waitingForTextures = false;
    // Before the rows go, and their wishes with them.
    _textures->DisposeDragonTextures(half.index);
    PatternsScreen::OpenColours(half);
}

void ScreenDragonsPatternsClass::onBackButton()
{
    _waitingForTextures = false;
    PatternsScreen::onBackButton();
}

void ScreenDragonsPatternsClass::onDispose()
{
    _textures->DisposeDragonTextures(std::nullopt);
    PatternsScreen::onDispose();
}

} // namespace tovan
