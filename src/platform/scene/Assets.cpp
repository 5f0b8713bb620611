/*
 * Loads queued files in two halves. `load` opens a number of lanes, and in each `startNextFile`
 * has a worker run `decode`, which returns a `Store` closure; `finishFile` then starts the lane's
 * next file, runs the closure to put the result into the maps, and reports progress. Workers never
 * touch the maps or the shared `Load`, so neither needs a lock.
 */
#include "platform/scene/Assets.h"

#include "platform/core/Json.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Text.h"
#include "platform/host/ImageFile.h"
#include "platform/host/Sound.h"
#include "platform/scene/Atlas.h"
#include "platform/scene/Stage.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace scene {

namespace {

template <class Map>
typename Map::mapped_type findIn(const Map& map, std::string_view name)
{
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

core::Value readJson(const core::Path& path)
{
    return core::parseJson(core::readFile(path), path.string());
}

} // namespace

// One exists for each call of `load`, so loads under way together count separately. The pending
// callbacks keep it alive.
struct Assets::Load {
    std::vector<File> files;
    core::Callback<double> onProgress;
    std::size_t started = 0;
    std::size_t finished = 0;
};

Assets::Assets(double scale) : _scale(scale)
{
    // Without a stage at this moment, TEXTURES_RESTORED is not passed on later either.
    if (Stage::exists())
        Stage::current().listen(Stage::CONTEXT_RESTORED, *this, [this] { dispatch(TEXTURES_RESTORED); });
}

void Assets::enqueue(const core::Path& path, Pictures pictures, const std::set<std::string, std::less<>>& passOver)
{
    // A path that does not exist lands here too, and its error comes out when it is loaded. A file
    // named directly is queued even if its texture is there or `passOver` names it.
    if (!std::filesystem::is_directory(path))
        return _queue.push_back({path, pictures});

    // The file system lists a folder in no fixed order. Sorting makes the queue the same on every
    // run.
    std::vector<core::Path> entries(std::filesystem::directory_iterator(path), {});
    std::ranges::sort(entries);
    for (const core::Path& entry : entries) {
        const std::string name = entry.stem().string();
        const bool isPicture = entry.extension() == ".png";
        if (!isPicture || (!passOver.contains(name) && (pictures != Pictures::AsTextures || !texture(name))))
            enqueue(entry, pictures, passOver);
    }
}

void Assets::load(core::Callback<double> onProgress, int parallelFiles, Order order)
{
    // Taking the queue leaves it empty, so files enqueued from now on belong to the next load.
    const auto load = std::make_shared<Load>(Load{std::exchange(_queue, {}), std::move(onProgress)});
    if (order == Order::LargestFirst) {
        std::vector<std::pair<std::uintmax_t, File>> sized;
        for (File& file : load->files) {
            // A missing file counts as size 0, so it goes last and fails in `decode`, where the
            // error is reported, instead of throwing here.
            std::error_code missing;
            const std::uintmax_t size = std::filesystem::file_size(file.path, missing);
            sized.emplace_back(missing ? 0 : size, std::move(file));
        }
        // Compares sizes alone, and files of equal size keep their queued order.
        std::ranges::stable_sort(sized, std::ranges::greater(), [](const auto& entry) { return entry.first; });
        for (std::size_t i = 0; i < sized.size(); ++i)
            load->files[i] = std::move(sized[i].second);
    }
    // With no files `finishFile` would never run, so the final 1 is sent from here, and still not
    // from within this call.
    if (load->files.empty())
        core::Scheduler::current().callLater({*this, [load] { load->onProgress(1); }});
    // At least one and at most one per file: 8 files with `parallelFiles` 3 get 3 lanes, and 0 is
    // taken as 1.
    const std::size_t lanes = std::min(static_cast<std::size_t>(std::max(parallelFiles, 1)), load->files.size());
    for (std::size_t lane = 0; lane < lanes; ++lane)
        startNextFile(load);
}

void Assets::startNextFile(const std::shared_ptr<Load>& load)
{
    if (load->started == load->files.size())
        return;
    const auto store = std::make_shared<Store>();
    // The file is picked and copied here, before the worker starts, so that the worker needs
    // nothing from `load`.
    const auto work = [store, file = load->files[load->started++]] {
        // An error is carried over as a closure that throws it again, so that `finishFile` handles
        // a failed decoding just like a failed store.
        try {
            *store = decode(file);
        } catch (const std::exception&) {
            *store = [error = std::current_exception()](Assets&) { std::rethrow_exception(error); };
        }
    };
    core::Scheduler::current().runInBackground(work, {*this, [this, load, store] { finishFile(load, *store); }});
}

void Assets::finishFile(const std::shared_ptr<Load>& load, const Store& store)
{
    // Comes first, so that a worker can decode the next file while this one is being stored.
    startNextFile(load);
    // Failed files count as well, or the load would never end. Of 3 files the last gives 3 / 3,
    // exactly 1.
    const double progress = static_cast<double>(++load->finished) / static_cast<double>(load->files.size());
    try {
        store(*this);
    } catch (const std::exception& error) {
        fail(error.what());
    }
    // Called after the store, so that the file's assets can be looked up from the callback.
    load->onProgress(progress);
#ifdef __GLIBC__
    // Each worker has its own pool, which keeps what decoding freed in it unless asked.
    if (load->finished == load->files.size())
        malloc_trim(0);
#endif
}

void Assets::fail(const std::string& message)
{
    // The error is thrown inside `guard` because that is the way to the catch-all.
    if (hasListener(LOAD_FAILED))
        dispatch(LOAD_FAILED, false, message);
    else
        core::Scheduler::current().guard([&] { throw std::runtime_error(message); });
}

Assets::Store Assets::decode(const File& file)
{
    const core::Path& path = file.path;
    const std::string name = path.stem().string();
    const std::string extension = core::asciiLower(path.extension().string());
    if (extension == ".png" || extension == ".jpg") {
        if (file.pictures == Pictures::AsTextures)
            return decodeTexture(path);
        // Only to find out now whether it is damaged.
        host::loadImage(path);
        return [name, path](Assets& assets) { assets._bitmaps[name] = {path}; };
    }
    if (extension == ".json") {
        const auto data = std::make_shared<const core::Value>(readJson(path));
        return [name, data](Assets& assets) { assets._data[name] = data; };
    }
    if (extension == ".xml") {
        const auto config =
            std::make_shared<ParticleConfig>(ParticleConfig::parse(core::readFile(path), path.string()));
        return [name, config](Assets& assets) { assets._particles[name] = config; };
    }
    if (extension == ".ogg")
        return [name, sound = host::Sound::load(path)](Assets& assets) { assets._sounds[name] = sound; };
    // An .atlas found in a folder ends up here. It does nothing itself but counts towards the
    // progress.
    return [](Assets&) {};
}

Assets::Store Assets::decodeTexture(const core::Path& path)
{
    const core::Path atlasPath = core::Path(path).replace_extension(".atlas");
    const auto regions = std::filesystem::exists(atlasPath) ? std::optional(readJson(atlasPath)) : std::nullopt;
    const auto reload = [path] { return host::loadImage(path); };
    // `reload()` runs now, on the worker, and only the making of the texture waits for the
    // closure. The same function goes into the recipe, so that the pixels can be read from the
    // file again.
    return [=, pixels = reload()](Assets& assets) mutable {
        const TexturePtr texture = Texture::fromRecipe(pixels, reload, {.scale = assets._scale});
        // The picture is added before its regions are checked. If `Atlas` throws, the whole
        // picture is served but none of its regions.
        assets.addTexture(path.stem().string(), texture);
        if (regions) {
            const Atlas atlas(*texture, *regions, atlasPath.string());
            for (const auto& [name, region] : atlas.regions())
                assets.addTexture(name, region);
        }
    };
}

TexturePtr Assets::texture(std::string_view name) const
{
    return findIn(_textures, name);
}

std::vector<TexturePtr> Assets::textures(std::string_view prefix) const
{
    std::multimap<std::string, TexturePtr> sorted;
    // The map is sorted, so names with the prefix stand together and the walk stops at the first
    // without it. The prefix itself is matched with case.
    for (auto it = _textures.lower_bound(prefix); it != _textures.end() && it->first.starts_with(prefix); ++it)
        sorted.emplace(core::asciiLower(it->first), it->second);
    // `sorted` is a multimap because "Star" and "star" have the same lower-case key, and both must
    // be returned.
    std::vector<TexturePtr> found;
    for (auto& [name, texture] : sorted)
        found.push_back(std::move(texture));
    return found;
}

std::shared_ptr<const host::Bitmap> Assets::bitmap(std::string_view name) const
{
    const auto found = _bitmaps.find(name);
    if (found == _bitmaps.end())
        return nullptr;
    // The weak pointer shares one decoded copy among its holders. With none left, the file is
    // decoded on the calling thread, which takes time and can throw, unlike the other lookups.
    auto bitmap = found->second.decoded.lock();
    if (!bitmap)
        found->second.decoded = bitmap = std::make_shared<const host::Bitmap>(host::loadImage(found->second.path));
    return bitmap;
}

std::shared_ptr<const core::Value> Assets::data(std::string_view name) const
{
    return findIn(_data, name);
}

std::shared_ptr<const ParticleConfig> Assets::particles(std::string_view name) const
{
    return findIn(_particles, name);
}

std::shared_ptr<const host::Sound> Assets::sound(std::string_view name) const
{
    return findIn(_sounds, name);
}

void Assets::addTexture(std::string name, TexturePtr texture)
{
    // Replaces a texture of the same name, whereas `shareTextures` keeps the one that is there.
    _textures[std::move(name)] = std::move(texture);
}

} // namespace scene
