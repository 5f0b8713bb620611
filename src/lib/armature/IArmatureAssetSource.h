#pragma once

#include "platform/armature/ArmatureFactory.h"

namespace lib {

/// Where armatures get their skeletons and pictures. The asset store is the one source. What it lacks is null.
class IArmatureAssetSource {
public:
    virtual ~IArmatureAssetSource() = default;

    virtual armature::ArmatureFactory& ArmatureFactory() = 0;
    virtual std::shared_ptr<const core::Value> GetSkeletonData(std::string_view name) const = 0;
    virtual scene::TexturePtr GetArmatureTexture(std::string_view name) const = 0;
    virtual std::shared_ptr<const core::Value> GetArmatureTextureAtlasData(std::string_view name) const = 0;
};

} // namespace lib
