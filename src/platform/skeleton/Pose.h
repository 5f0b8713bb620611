#pragma once

#include "platform/skeleton/SkeletonData.h"

namespace armature {

/// Where a bone ends up in its armature's space, with all that it inherits.
struct Placement {
    core::Matrix transform;
    double alpha = 1;
};

/// How every bone of an armature stands at one moment. A value that borrows the armature's data, and allocates only
/// when it is made.
class Pose final {
public:
    /// The pose of rest.
    explicit Pose(const ArmatureData& armature);

    /// Takes the pose of one of the armature's animations at a time in seconds. What has no keys is at rest.
    void sample(const AnimationData& animation, double time);
    /// Moves that share of the way, from 0 to 1, towards another pose of the same armature.
    void blendTowards(const Pose& other, double share);

    const Placement& placement(std::size_t bone) const { return _placements.at(bone); }

private:
    void rest();
    void place();

    const ArmatureData* _armature;
    std::vector<Stance> _stances;
    std::vector<Placement> _placements;
};

} // namespace armature
