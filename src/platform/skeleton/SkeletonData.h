#pragma once

#include "platform/core/Easing.h"
#include "platform/core/Geometry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a skeleton file says, once read. The format is described in docs/armatures.md.

namespace armature {

/// How a bone stands in its parent's space: scaled, then turned, then moved.
struct Stance {
    double x = 0;
    double y = 0;
    double rotation = 0; ///< Radians.
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
};

struct BoneData {
    std::string name;
    /// Always an earlier bone.
    std::optional<std::size_t> parent;
    Stance rest;
    /// The atlas region that the bone carries; empty for a bare joint.
    std::string image;
    /// The point of the image that lies on the bone; its centre when none is given.
    std::optional<core::Point> pivot;
    int layer = 0;
    /// Whether the image is added, as light, to what is behind it.
    bool glows = false;
    /// What sets one copy of a repeated bone apart: a transform applied after its stance, and a lag of its keys.
    core::Matrix spread;
    double lag = 0;
};

struct Key {
    double phase = 0;
    double value = 0;
    /// The curve from this key to the next.
    core::Easing easing = core::Easing::Sine;
};

/// The keys of one property of one bone.
struct Track {
    std::size_t bone = 0;
    double Stance::*property = nullptr;
    /// At least one, in order of phase.
    std::vector<Key> keys;
    /// How often the keys run in one pass of the animation.
    double cycles = 1;
    /// How far behind the keys run, in cycles.
    double lag = 0;

    /// The value at a phase of the animation, from 0 to 1.
    double sample(double phase) const;
};

struct FrameEvent {
    double time = 0; ///< Seconds.
    std::string label;
};

struct AnimationData {
    std::string name;
    double duration = 0; ///< Seconds, above 0.
    double fadeIn = 0;   ///< Seconds.
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<FrameEvent> events;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    /// The bones that carry an image, from the back to the front.
    std::vector<std::size_t> drawOrder;
    /// The first is the armature's own, which plays when none is named.
    std::vector<AnimationData> animations;

    std::optional<std::size_t> findBone(std::string_view boneName) const;
    const AnimationData* findAnimation(std::string_view animationName) const;
};

struct SkeletonData {
    std::vector<ArmatureData> armatures;
};

} // namespace armature
