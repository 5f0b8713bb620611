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

/// Asks only for what is missing, so that no arrival is announced inside the call.
void Demand(const std::string& name)
{
    if (!IsInStore(name))
        AssetManagerClass::Obj->getOnDemandTexture(name);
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

bool DragonTextures::Ready(int pattern) const
{
    return !_released && std::ranges::all_of(Skins::SourceNames(pattern), IsInStore);
}

std::set<int> DragonTextures::Wanted() const
{
    std::set<int> wanted;
    const auto want = [&](std::size_t first, std::size_t end) {
        for (std::size_t index = first; index < std::min(end, _patterns.size()); ++index)
            wanted.insert(_patterns[index]);
    };
    for (const auto& [row, index] : _shown)
        want(index - std::min(index, AHEAD), index + AHEAD + 1);
    if (_expected)
        want(*_expected, *_expected + 1);
    return wanted;
}

void DragonTextures::Update()
{
    // At the game's end the store may have gone before the rows.
    if (_released || !AssetManagerClass::Obj)
        return;
    const std::set<int> wanted = Wanted();
    for (auto held = _held.begin(); held != _held.end();) {
        if (wanted.contains(*held)) {
            ++held;
            continue;
        }
        AssetManagerClass::Obj->removeTexture(Skins::PatternName(*held));
        held = _held.erase(held);
    }
    if (wanted.empty())
        return;
    Demand(Skins::MASK_NAME);
    Demand(Skins::OVERLAY_NAME);
    for (const int pattern : wanted)
        if (_held.insert(pattern).second)
            Demand(Skins::PatternName(pattern));
}

void DragonTextures::Sweep()
{
    if (_released || !AssetManagerClass::Obj)
        return;
    for (const int pattern : _patterns)
        if (!_held.contains(pattern) && IsInStore(Skins::PatternName(pattern)))
            AssetManagerClass::Obj->removeTexture(Skins::PatternName(pattern));
}

void DragonTextures::Release(std::optional<int> keep)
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
}

} // namespace tovan
