#include "tovan/screens/collections/DragonTextures.h"

#include "tovan/koi/DragonSkinTextureCreator.h"
#include "tovan/shell/AssetManagerClass.h"

#include <algorithm>

namespace tovan {

namespace {

using Skins = DragonSkinTextureCreator;

bool IsInStore(const std::string& name)
{
    return AssetManagerClass::Obj->getTexture(name) != nullptr;
}

} // namespace

DragonTextures::DragonTextures(std::vector<int> patterns) : _patterns(std::move(patterns)) {}

void DragonTextures::Show(const core::Object& row, std::size_t index)
{
    _shown[&row] = index;
    Update();
}

void DragonTextures::Forget(const core::Object& row)
{
    if (_shown.erase(&row) != 0)
        Update();
}

void DragonTextures::Expect(std::optional<std::size_t> index)
{
    _expected = index;
    Update();
}

bool DragonTextures::IsRequiredDragonTexturesLoaded(int pattern) const
{
    return !_released && std::ranges::all_of(Skins::SourceNames(pattern), IsInStore);
}

std::vector<int> DragonTextures::Wanted() const
{
    std::vector<int> wanted;
    const auto want = [&](std::size_t index) {
        if (index < _patterns.size() && std::ranges::find(wanted, _patterns[index]) == wanted.end())
            wanted.push_back(_patterns[index]);
    };
    if (_expected)
        want(*_expected);
    for (std::size_t distance = 0; distance <= AHEAD; ++distance) {
        for (const auto& [row, index] : _shown) {
            want(index + distance);
            if (distance <= index)
                want(index - distance);
        }
    }
    return wanted;
}

void DragonTextures::Update()
{
    // At the game's end the store may have gone before the rows.
    if (_released || !AssetManagerClass::Obj)
        return;
    const std::vector<int> wanted = Wanted();
    for (auto held = _held.begin(); held != _held.end();) {
        if (std::ranges::find(wanted, *held) != wanted.end()) {
            ++held;
            continue;
        }
        AssetManagerClass::Obj->removeTexture(Skins::PatternName(*held));
        held = _held.erase(held);
    }
    if (_loading && IsInStore(*_loading))
        _loading.reset();
    if (_loading || wanted.empty())
        return;

    // One at a time, the most needed first, so that a frame makes at most one texture of its arrival.
    std::vector<std::pair<std::string, std::optional<int>>> names{{Skins::MASK_NAME, {}}, {Skins::OVERLAY_NAME, {}}};
    for (const int pattern : wanted)
        names.emplace_back(Skins::PatternName(pattern), pattern);
    for (const auto& [name, pattern] : names) {
        if (pattern)
            _held.insert(*pattern);
        if (!IsInStore(name) && !_failed.contains(name)) {
            _loading = name;
            AssetManagerClass::Obj->getOnDemandTexture(name);
            return;
        }
    }
}

void DragonTextures::Sweep(std::string_view arrived)
{
    if (_released || !AssetManagerClass::Obj)
        return;
    // The arrival of another screen's picture leaves ours on its way.
    if (_loading && *_loading != arrived)
        return;
    // An arrival that left the texture out of the store was its failure, which has been reported. The other patterns go
    // on loading.
    if (_loading && !IsInStore(*_loading))
        _failed.insert(*_loading);
    _loading.reset();
    // Also one that came after it was no longer wanted, and those left by a list before this one.
    const std::vector<int> wanted = Wanted();
    for (const int pattern : _patterns)
        if (std::ranges::find(wanted, pattern) == wanted.end() && IsInStore(Skins::PatternName(pattern)))
            AssetManagerClass::Obj->removeTexture(Skins::PatternName(pattern));
    Update();
}

void DragonTextures::DisposeDragonTextures(std::optional<int> keep)
{
    if (_released || !AssetManagerClass::Obj)
        return;
    _released = true;
    for (const int pattern : _patterns)
        if (pattern != keep)
            AssetManagerClass::Obj->removeTexture(Skins::PatternName(pattern));
    if (!keep) {
        AssetManagerClass::Obj->removeTexture(Skins::MASK_NAME);
        AssetManagerClass::Obj->removeTexture(Skins::OVERLAY_NAME);
    }
    _held.clear();
    _shown.clear();
    _loading.reset();
}

} // namespace tovan
