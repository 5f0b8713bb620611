/*
 * Requests the bitmaps that a dragon's skin is made from, waits until all are present, then
 * composes the picture, lets the bitmaps go and completes with picture and boast. One handler
 * serves both the loaded events and the first check.
 */
#include "tovan/screens/collections/ShareBarDragonSkinLoaderClass.h"

#include "lib/locale/Loc.h"
#include "tovan/koi/DragonSkinTextureCreator.h"
#include "tovan/model/FishNamesClass.h"
#include "tovan/shell/AssetManagerClass.h"

namespace tovan {

void ShareBarDragonSkinLoaderClass::StartLoadingData()
{
    AssetManagerClass& assets = *AssetManagerClass::Obj;
    for (const std::string& name : DragonSkinTextureCreator::SourceNames(_look.pattern))
        assets.getOnDemandBitmap(name);
    assets.listen(AssetManagerClass::EVENT_ON_DEMAND_TEXTURE_LOADED, *this,
                  &ShareBarDragonSkinLoaderClass::DragonSkinBitmapLoadedHandler);
    // Bitmaps that are already present need no event, so the check also runs once by hand.
    DragonSkinBitmapLoadedHandler();
}

void ShareBarDragonSkinLoaderClass::DragonSkinBitmapLoadedHandler()
{
    AssetManagerClass& assets = *AssetManagerClass::Obj;
    const auto names = DragonSkinTextureCreator::SourceNames(_look.pattern);
    // The event may concern some other texture, so all the names are tested each time.
    if (!std::ranges::all_of(names, [&](const std::string& name) { return assets.hasBitmap(name); }))
        return;
    // Stops listening before composing, so that a later event cannot complete the load twice.
    assets.unlisten(*this);
    host::Bitmap picture = DragonSkinTextureCreator::GetShareableDragonBitmapData(_look.pattern, _look.base, _look.spot,
                                                                                  _ascended, _square);
    for (const std::string& name : names)
        assets.removeObject(name);
    Complete({std::move(picture), Boast()});
}

std::string ShareBarDragonSkinLoaderClass::Boast() const
{
    const std::string name = FishNamesClass::Name(_look.pattern, _look.base, _look.spot);
    if (_ascended)
        return lib::Loc::T("I have ascended a new " + name + " to become a dragon.",
                           "IDS_SHARE_ASCEND_DRAGON_DEFAULT_TEXT", {name});
    return lib::Loc::T("I have collected a " + name + " dragon.", "IDS_SHARE_COLLECT_DRAGON_DEFAULT_TEXT", {name});
}

} // namespace tovan
