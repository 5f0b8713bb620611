#pragma once

#include "lib/armature/IArmatureAssetSource.h"
#include "platform/scene/Assets.h"

namespace tovan {

/// The one store of the shipped pictures, sounds and skeletons, each known by its file's name without the extension.
/// What it lacks is null. The application owns it; a test may make its own once it has a stage.
class AssetManagerClass final : public core::EventDispatcher, public lib::IArmatureAssetSource {
public:
    /// An on-demand image has arrived, or was there already. The data is its name, a `std::string`: other screens may
    /// be waiting for theirs.
    static constexpr std::string_view EVENT_ON_DEMAND_TEXTURE_LOADED = "EventOnDemandTextureLoaded";

    static inline AssetManagerClass* Obj = nullptr;

    /// Makes the store and starts loading what the game needs from the start, all at once. Progress runs from 0 to 1.
    /// The theme's atlas is left to the theme, which may still be loading it.
    static std::shared_ptr<AssetManagerClass> createInstance(int contentScale, core::Callback<double> onProgress);

    /// An empty store.
    explicit AssetManagerClass(int contentScale);
    ~AssetManagerClass() override;

    scene::TexturePtr getTexture(std::string_view name) const { return _assets.texture(name); }
    /// Appends those whose names begin with the prefix, in order of name without regard to case.
    std::vector<scene::TexturePtr> getTextures(std::string_view prefix,
                                               std::vector<scene::TexturePtr> result = {}) const;
    /// Parsed JSON.
    std::shared_ptr<const core::Value> getObject(std::string_view name) const { return _assets.data(name); }
    /// A picture to compose with on the CPU. Its file is decoded anew unless somebody still holds it.
    std::shared_ptr<const host::Bitmap> getBitmap(std::string_view name) const { return _assets.bitmap(name); }
    bool hasBitmap(std::string_view name) const { return _assets.hasBitmap(name); }
    std::shared_ptr<const scene::ParticleConfig> getXML(std::string_view name) const { return _assets.particles(name); }
    std::shared_ptr<const host::Sound> getSound(std::string_view name) const { return _assets.sound(name); }

    // Listen before asking: an image that is there already is announced inside the call.

    void getOnDemandTexture(const std::string& name);
    void getOnDemandBitmap(const std::string& name);
    /// Reads an on-demand picture now, for a screen that shows it only while it is open: the store does not keep it,
    /// so it is freed with the last image that shows it. Null, and reported, when the file is missing or damaged.
    scene::TexturePtr LoadScreenTexture(const std::string& name) const;

    /// Serves the theme's pictures too, which it has by now, without a second copy on the GPU.
    void ShareThemeTextures();

    /// For a texture that is made at run time and shared.
    void addTexture(std::string name, scene::TexturePtr texture)
    {
        _assets.addTexture(std::move(name), std::move(texture));
    }
    /// Whoever still shows the texture keeps it; it is freed with the last of them.
    void removeTexture(const std::string& name) { _assets.removeTexture(name); }
    /// Data or a bitmap.
    void removeObject(const std::string& name);

    /// For `scene::Assets::TEXTURES_RESTORED`.
    template <class Owner, class Function>
    void AddAssetManagerEventListener(std::string_view type, Owner& owner, Function function)
    {
        _assets.listen(type, owner, std::move(function));
    }
    void RemoveAssetManagerEventListener(std::string_view type, const core::Object& owner)
    {
        _assets.unlisten(type, owner);
    }

    armature::ArmatureFactory& ArmatureFactory() override { return _armatureFactory; }
    std::shared_ptr<const core::Value> GetSkeletonData(std::string_view name) const override { return getObject(name); }
    scene::TexturePtr GetArmatureTexture(std::string_view name) const override { return getTexture(name); }
    std::shared_ptr<const core::Value> GetArmatureTextureAtlasData(std::string_view name) const override
    {
        return getObject(name);
    }

private:
    core::Path ScaledFolder(std::string_view name) const;
    void LoadOnDemand(const std::string& name, scene::Assets::Pictures pictures);

    int _contentScale;
    core::Path _folder;
    scene::Assets _assets;
    armature::ArmatureFactory _armatureFactory;
};

} // namespace tovan
