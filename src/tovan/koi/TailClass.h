#pragma once

#include "tovan/koi/BoneRider.h"

namespace tovan {

/// The tail fin. Seen from above it is a sliver, which widens as the last joint bends.
class TailClass final : public BoneRider {
public:
    static constexpr std::string_view TEXTURE_NAME = "TailClass";
    static constexpr std::string_view GLOW_TEXTURE_NAME = "TailGlow";

    TailClass(lib::SkeletalMesh2D& mesh, int tailBone, int secondLastBone, double scaleX, double scaleY,
              Textures textures);

    /// After the body has been posed.
    void Update(scene::Colour baseColour, double fishScale);

private:
    int _secondLastBone;
};

} // namespace tovan
