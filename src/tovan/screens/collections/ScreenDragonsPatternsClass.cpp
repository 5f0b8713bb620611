#include "tovan/screens/collections/ScreenDragonsPatternsClass.h"

#include "lib/locale/Loc.h"
#include "tovan/koi/DragonSkinTextureCreator.h"
#include "tovan/screens/collections/DragonRows.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::Loc;

namespace {

bool IsLoaded(const std::string& name)
{
    return AssetManagerClass::Obj->getTexture(name) != nullptr;
}

bool IsRequiredDragonTexturesLoaded(int pattern)
{
    return std::ranges::all_of(DragonSkinTextureCreator::SourceNames(pattern), IsLoaded);
}

void LoadDragonTextures(int pattern)
{
    for (const std::string& name : DragonSkinTextureCreator::SourceNames(pattern))
        if (!IsLoaded(name))
            AssetManagerClass::Obj->getOnDemandTexture(name);
}

} // namespace

ScreenDragonsPatternsClass::ScreenDragonsPatternsClass()
    : PatternsScreen(CollectionKind::Dragon, Loc::T("Patterns", "IDS_DRAGONS_PATTERNS_HEADER"), "showDragonsColours")
{
}

void ScreenDragonsPatternsClass::initializeHandler()
{
    PatternsScreen::initializeHandler();
    if (HaveDragonsAscended()) {
        AddList<ListItemRendererDragonPattern>();
        AppClass::Obj->RootInstance().listen(ui::TRANSITION_COMPLETE, *this, &ScreenDragonsPatternsClass::StartFilling);
        return;
    }
    const auto message = content().addChild(scene::make<ui::Label>(
        styles::BIG_WHITE_CENTER_LABEL, Loc::T("You do not have any Dragons yet.\nAscend a Koi to attain a Dragon.",
                                               "IDS_SCREEN_DRAGONS_PATTERNS_NO_DRAGONS")));
    message->setWrap(true);
    message->setAnchors({.left = 16, .right = 16, .verticalCentre = 0});
}

void ScreenDragonsPatternsClass::StartFilling()
{
    AppClass::Obj->RootInstance().unlisten(ui::TRANSITION_COMPLETE, *this);
    AssetManagerClass::Obj->listen(AssetManagerClass::EVENT_ON_DEMAND_TEXTURE_LOADED, *this,
                                   &ScreenDragonsPatternsClass::OnDemandTextureLoaded);
    LoadDragonTextures(NextHalf()->index);
    StartAddNextListItemDelayedCall();
}

void ScreenDragonsPatternsClass::AddNextListItem()
{
    _waitingForTextures = !IsRequiredDragonTexturesLoaded(NextHalf()->index);
    if (_waitingForTextures)
        return;
    PatternsScreen::AddNextListItem();
    if (NextHalf())
        LoadDragonTextures(NextHalf()->index);
}

void ScreenDragonsPatternsClass::OnDemandTextureLoaded()
{
    if (_waitingForTextures)
        AddNextListItem();
}

void ScreenDragonsPatternsClass::OpenColours(const CollectionContext& half)
{
    _waitingForTextures = _freeTexturesOnLeave = false;
    PatternsScreen::OpenColours(half);
}

void ScreenDragonsPatternsClass::onBackButton()
{
    _waitingForTextures = false;
    PatternsScreen::onBackButton();
}

void ScreenDragonsPatternsClass::onDispose()
{
    // At the game's end the store may have gone first.
    if (_freeTexturesOnLeave && AssetManagerClass::Obj)
        DisposeDragonTextures();
    PatternsScreen::onDispose();
}

void ScreenDragonsPatternsClass::DisposeDragonTextures()
{
    // Also those that this fill has not reached, since the list before the colour pages may have.
    for (const CollectionContext& half : _halves)
        for (const std::string& name : DragonSkinTextureCreator::SourceNames(half.index))
            AssetManagerClass::Obj->removeTexture(name);
}

} // namespace tovan
