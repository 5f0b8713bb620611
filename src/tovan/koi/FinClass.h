#pragma once

#include "tovan/koi/BoneRider.h"

namespace tovan {

/// A pectoral fin. It flaps, and breathes between random sizes, darker the smaller it is, as if it tilted.
class FinClass final : public BoneRider {
public:
    static constexpr std::string_view TEXTURE_NAME = "FinSprite";
    static constexpr std::string_view GLOW_TEXTURE_NAME = "FinGlow";

    // For a koi of scale 1.
    static constexpr double MIN_FIN_SCALE_X = 0.15;
    static constexpr double MAX_FIN_SCALE_X = 0.3;
    static constexpr double MIN_FIN_SCALE_Y = 0.25;
    static constexpr double MAX_FIN_SCALE_Y = 0.3;

    /// The fin sits that far to the -y side of the bone's joint; the flipped one is its mirror image.
    FinClass(lib::SkeletalMesh2D& mesh, int bone, double offset, bool flipped, Textures textures);

    /// After the body has been posed. The tick is in milliseconds.
    void Update(double seconds, double tick, scene::Colour baseColour, double fishScale, bool forceToTarget = false);

private:
    /// The scale along one axis, on its way to a random target.
    struct Breath {
        void Advance(double seconds, double min, double max, bool forceToTarget);

        double current;
        double target;
    };

    /// 1, or -1 for the flipped fin.
    double _mirror;
    double _offset;
    Breath _x{MAX_FIN_SCALE_X, MAX_FIN_SCALE_X};
    Breath _y{MAX_FIN_SCALE_Y, MAX_FIN_SCALE_Y};
};

} // namespace tovan
