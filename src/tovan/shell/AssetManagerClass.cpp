/*
 * Loads the shipped files into one store and hands them out by name. createInstance queues the
 * start-up folders and loads them together, reporting progress; on-demand pictures are queued
 * singly afterwards and announced by an event that carries their name. Scaled pictures come from a
 * subfolder chosen by the content scale. While it lives, the store also supplies the armature
 * library with skeletons and textures. A file that fails is reported and the rest go on.
 */
#include "tovan/shell/AssetManagerClass.h"

#include "lib/armature/ArmatureInstance.h"
#include "platform/host/Device.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/TovanMobileTheme.h"

#include <iostream>

namespace tovan {

namespace {

using Pictures = scene::Assets::Pictures;

/// The game goes on without the file. An error that wipes the state would cost the play that is not yet sent.
void ReportDamagedFile(const std::string& message)
{
    std::cerr << message << '\n';
    GameClass::HandleError(message, true);
}

} // namespace

std::shared_ptr<AssetManagerClass> AssetManagerClass::createInstance(int contentScale,
                                                                     core::Callback<double> onProgress)
{
    auto store = std::make_shared<AssetManagerClass>(contentScale);
    // The theme loads its own atlas, at the same time.
    std::set<std::string, std::less<>> broughtByTheTheme;
    // With a theme, its atlas is shared and its name kept out of the queue, so it is not loaded
    // twice. Without one the set stays empty, and nothing in the folders is left out.
    if (TovanMobileTheme::Obj) {
        store->ShareThemeTextures();
        broughtByTheTheme.emplace(TovanMobileTheme::ATLAS);
    }
    for (const core::Path& folder :
         {store->_folder / "audio", store->_folder / "skeletons", store->ScaledFolder("textures"),
          store->ScaledFolder("texturesCompressed"), store->_folder / "particles"})
        store->_assets.enqueue(folder, Pictures::AsTextures, broughtByTheTheme);
    store->_assets.enqueue(store->ScaledFolder("bitmaps"), Pictures::AsBitmaps);
    // The workers decode at most seven files at a time. A limit here as well would start each next file only when the
    // game thread has stored the last, a frame later, which makes the start three times as long.
    store->_assets.load(std::move(onProgress), std::numeric_limits<int>::max(), scene::Assets::Order::LargestFirst);
    return store;
}

void AssetManagerClass::ShareThemeTextures()
{
    if (TovanMobileTheme::Obj)
        _assets.shareTextures(TovanMobileTheme::Obj->Atlas());
}

AssetManagerClass::AssetManagerClass(int contentScale)
    : _contentScale(contentScale), _folder(host::Device::current().settings().assets), _assets(contentScale)
{
    // There is meant to be one store at a time: the newest takes over both this pointer and the
    // armature source, and the destructor clears both without checking whose they are.
    Obj = this;
    _assets.listen(scene::Assets::LOAD_FAILED, *this,
                   [](const core::Event& event) { ReportDamagedFile(event.data<std::string>()); });
    lib::ArmatureInstance::SetArmatureAssetSource(this);
}

AssetManagerClass::~AssetManagerClass()
{
    lib::ArmatureInstance::SetArmatureAssetSource(nullptr);
    Obj = nullptr;
}

std::vector<scene::TexturePtr> AssetManagerClass::getTextures(std::string_view prefix,
                                                              std::vector<scene::TexturePtr> result) const
{
    const auto found = _assets.textures(prefix);
    // Appending lets calls be chained: the result for "a" passed into a call for "b" gives the
    // textures of "a", then those of "b". The order by name holds within each prefix, not across
    // them.
    result.insert(result.end(), found.begin(), found.end());
    return result;
}

void AssetManagerClass::getOnDemandTexture(const std::string& name)
{
    if (getTexture(name))
        dispatch(EVENT_ON_DEMAND_TEXTURE_LOADED, false, name);
    else
        LoadOnDemand(name, Pictures::AsTextures);
}

void AssetManagerClass::getOnDemandBitmap(const std::string& name)
{
    if (hasBitmap(name))
        dispatch(EVENT_ON_DEMAND_TEXTURE_LOADED, false, name);
    else
        LoadOnDemand(name, Pictures::AsBitmaps);
}

scene::TexturePtr AssetManagerClass::LoadScreenTexture(const std::string& name) const
{
    try {
        // Reads straight from the file and goes round the store, so getTexture does not find this
        // picture afterwards.
        return scene::Texture::fromFile(ScaledFolder("texturesOnDemand") / (name + ".png"),
                                        {.scale = static_cast<double>(_contentScale)});
    } catch (const std::exception& error) {
        ReportDamagedFile(error.what());
        return nullptr;
    }
}

void AssetManagerClass::removeObject(const std::string& name)
{
    // The name does not tell which kind it belongs to, so both are removed. A texture of the same
    // name stays; removeTexture is for that.
    _assets.removeData(name);
    _assets.removeBitmap(name);
}

core::Path AssetManagerClass::ScaledFolder(std::string_view name) const
{
    // For "textures" at scale 2 this gives "textures/2x" in the assets folder. Audio, skeletons
    // and particles do not depend on the scale and are queued without it.
    return _folder / name / (std::to_string(_contentScale) + "x");
}

void AssetManagerClass::LoadOnDemand(const std::string& name, Pictures pictures)
{
    // The name is captured by copy, because the caller's string may be gone when the load ends.
    // Progress below 1 is ignored, so one load makes one announcement at its end.
    const auto announce = [this, name](double progress) {
        if (progress == 1)
            dispatch(EVENT_ON_DEMAND_TEXTURE_LOADED, false, name);
    };
    _assets.enqueue(ScaledFolder("texturesOnDemand") / (name + ".png"), pictures);
    _assets.load({*this, announce}, 1);
}

} // namespace tovan
