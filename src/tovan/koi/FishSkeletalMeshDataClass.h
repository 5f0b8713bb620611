#pragma once

#include "lib/scene/SkeletalMesh2D.h"

namespace tovan {

/// Builds a koi's body: a round head at the origin and a trunk that tapers along +x, one rigid bone to a vertebra.
class FishSkeletalMeshDataClass final {
public:
    /// The body's half-width at each vertebra, in vertebra spacings. The first is also the radius of the head.
    static constexpr std::array _rib{2.15, 2.2, 2.2, 2.0, 1.74, 1.5, 1.24, 0.98, 0.74, 0.54, 0.36, 0.3};

    FishSkeletalMeshDataClass() = delete;

    /// Throws unless there are 2 to 12 vertebrae.
    static std::shared_ptr<lib::SkeletalMesh2D> createFishMesh(scene::TexturePtr texture, double scale,
                                                               double length = 100, int vertebrae = _rib.size());
};

} // namespace tovan
