#pragma once

#include "platform/scene/Atlas.h"
#include "platform/skeleton/SkeletonData.h"

namespace armature {

class Armature;

/// Keeps parsed skeletons and atlases by name and builds armatures from them. The asset store owns one; what it has
/// built does not depend on it.
class ArmatureFactory final {
public:
    // Adding replaces what had the name. What is not there is null.

    void addSkeleton(std::string name, SkeletonData skeleton);
    const SkeletonData* skeleton(std::string_view name) const;

    void addAtlas(std::string name, scene::Atlas atlas);
    const scene::Atlas* atlas(std::string_view name) const;

    /// Throws, naming it, when the skeleton, the atlas, the armature or one of its images is missing.
    std::shared_ptr<Armature> buildArmature(std::string_view armatureName, std::string_view skeletonName,
                                            std::string_view atlasName) const;

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> _skeletons;
    std::map<std::string, scene::Atlas, std::less<>> _atlases;
};

} // namespace armature
