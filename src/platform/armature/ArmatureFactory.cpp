/*
 * Resolves three names into a new armature, from skeletons and atlases held in two maps. The
 * lookups lend raw pointers, whereas a built armature receives a share of its skeleton, so
 * replacing that skeleton later leaves the armature's data alive.
 */
#include "platform/armature/ArmatureFactory.h"

#include "platform/armature/Armature.h"

#include <fmt/core.h>

#include <stdexcept>

namespace armature {
namespace {

[[noreturn]] void reportMissing(std::string_view what, std::string_view name)
{
    throw std::runtime_error(fmt::format(R"(There is no {} "{}")", what, name));
}

} // namespace

void ArmatureFactory::addSkeleton(std::string name, SkeletonData skeleton)
{
    // Replacing gives up only the factory's share of the old skeleton.
    _skeletons.insert_or_assign(std::move(name), std::make_shared<const SkeletonData>(std::move(skeleton)));
}

const SkeletonData* ArmatureFactory::skeleton(std::string_view name) const
{
    const auto found = _skeletons.find(name);
    return found == _skeletons.end() ? nullptr : found->second.get();
}

void ArmatureFactory::addAtlas(std::string name, scene::Atlas atlas)
{
    // Replacing assigns into the existing map element, so a pointer from atlas() stays valid and
    // then shows the new atlas.
    _atlases.insert_or_assign(std::move(name), std::move(atlas));
}

const scene::Atlas* ArmatureFactory::atlas(std::string_view name) const
{
    const auto found = _atlases.find(name);
    return found == _atlases.end() ? nullptr : &found->second;
}

std::shared_ptr<Armature> ArmatureFactory::buildArmature(std::string_view armatureName, std::string_view skeletonName,
                                                         std::string_view atlasName) const
{
    const auto found = _skeletons.find(skeletonName);
    if (found == _skeletons.end())
        reportMissing("skeleton", skeletonName);
    const scene::Atlas* images = atlas(atlasName);
    if (!images)
        reportMissing("atlas", atlasName);
    // The pointer to one element shares the reference count of the whole skeleton, which keeps the
    // element valid. The first match wins.
    for (const ArmatureData& data : found->second->armatures)
        if (data.name == armatureName)
            return std::make_shared<Armature>(std::shared_ptr<const ArmatureData>(found->second, &data), *images);
    reportMissing("armature", armatureName);
}

} // namespace armature
