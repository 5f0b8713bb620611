#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"
#include "platform/scene/ParticleConfig.h"
#include "platform/scene/Texture.h"

#include <limits>
#include <map>
#include <set>

namespace host {
class Sound;
}

namespace scene {

/// Loads files off the main thread and serves them by name, which is a file's name without its extension: .png and .jpg
/// as textures or bitmaps, the regions of an .atlas beside a picture as textures, .json as data, .xml as particle
/// configurations, .ogg as sounds. Other files are passed over. What is not there is served as null.
class Assets final : public core::EventDispatcher {
public:
    /// There is a new GPU context and the textures can be drawn again.
    static constexpr std::string_view TEXTURES_RESTORED = "texturesRestored";
    /// A file is missing or damaged; the data is a `std::string` that names it. The load goes on without it. When
    /// nobody listens, the error goes to the scheduler's catch-all.
    static constexpr std::string_view LOAD_FAILED = "loadFailed";

    enum class Pictures { AsTextures, AsBitmaps };
    /// Files are stored in the order in which they were started. The largest take longest to decode, and a load that
    /// starts them first ends sooner.
    enum class Order { AsQueued, LargestFirst };

    /// The scale of the pictures, in pixels to a unit. Make the stage first.
    explicit Assets(double scale);

    /// Queues a file, or all files in and below a folder but for the textures that are there already and the pictures
    /// named in `passOver`, which another store is bringing.
    void enqueue(const core::Path& path, Pictures pictures = Pictures::AsTextures,
                 const std::set<std::string, std::less<>>& passOver = {});
    /// Loads what has been queued, so many files at a time: by default all, which the workers decode in turn while
    /// the game thread stores those that are done. Progress is reported in later frames, and is 1 exactly once, at the
    /// end. Several loads may be under way.
    void load(core::Callback<double> onProgress, int parallelFiles = std::numeric_limits<int>::max(),
              Order order = Order::AsQueued);

    TexturePtr texture(std::string_view name) const;
    /// Those whose names begin with the prefix, in order of name without regard to case.
    std::vector<TexturePtr> textures(std::string_view prefix) const;
    /// Bitmaps are checked when they are loaded, but take memory only while somebody holds them: this reads the file
    /// again if nobody does.
    std::shared_ptr<const host::Bitmap> bitmap(std::string_view name) const;
    bool hasBitmap(std::string_view name) const { return _bitmaps.contains(name); }
    std::shared_ptr<const core::Value> data(std::string_view name) const;
    std::shared_ptr<const ParticleConfig> particles(std::string_view name) const;
    std::shared_ptr<const host::Sound> sound(std::string_view name) const;

    void addTexture(std::string name, TexturePtr texture);
    /// Serves the other's textures too, without a second copy on the GPU.
    void shareTextures(const Assets& other) { _textures.insert(other._textures.begin(), other._textures.end()); }
    // Whoever still holds a removed asset can go on using it.
    void removeTexture(const std::string& name) { _textures.erase(name); }
    void removeBitmap(const std::string& name) { _bitmaps.erase(name); }
    void removeData(const std::string& name) { _data.erase(name); }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct File {
        core::Path path;
        Pictures pictures;
    };
    struct BitmapFile {
        core::Path path;
        mutable std::weak_ptr<const host::Bitmap> decoded;
    };
    struct Load;
    /// The part of loading a file that is left for the main thread.
    using Store = std::function<void(Assets&)>;

    static Store decode(const File& file);
    static Store decodeTexture(const core::Path& path);
    void startNextFile(const std::shared_ptr<Load>& load);
    void finishFile(const std::shared_ptr<Load>& load, const Store& store);
    void fail(const std::string& message);

    double _scale;
    std::vector<File> _queue;
    ByName<TexturePtr> _textures;
    ByName<BitmapFile> _bitmaps;
    ByName<std::shared_ptr<const core::Value>> _data;
    ByName<std::shared_ptr<const ParticleConfig>> _particles;
    ByName<std::shared_ptr<const host::Sound>> _sounds;
};

} // namespace scene
