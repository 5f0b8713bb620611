#pragma once

#include "lib/scene/Skeleton.h"

namespace lib {

/// The base of animations that compute a pose: each frame, a relative transform and a position for every bone.
/// A `SkeletalAnimationController` owns them and blends their poses.
class SkeletalAnimation {
public:
    explicit SkeletalAnimation(Skeleton& skeleton)
        : _skeleton(skeleton), _boneMatrices(skeleton.bones().size()), _positions(skeleton.bones().size())
    {
    }
    virtual ~SkeletalAnimation() = default;

    /// Called every frame whatever the weight, while the skeleton still holds the pose of the frame before.
    virtual void updateAnimation(double /*seconds*/) {}

    int numBones() const { return static_cast<int>(_boneMatrices.size()); }
    const std::vector<Matrix3D>& boneMatrices() const { return _boneMatrices; }
    const std::vector<Vector3D>& computedBoneWorldPositions() const { return _positions; }
    /// The controller's copy of the weight it gives this animation.
    double blendWeight() const { return _blendWeight; }
    void setBlendWeight(double weight) { _blendWeight = weight; }

protected:
    Skeleton& AnimatedSkeleton() const { return *_skeleton; }
    void SetBone(int bone, const Matrix3D& relativeTransform, Vector3D position)
    {
        _boneMatrices.at(bone) = relativeTransform;
        _positions[bone] = position;
    }

private:
    core::Ref<Skeleton> _skeleton;
    std::vector<Matrix3D> _boneMatrices;
    std::vector<Vector3D> _positions;
    double _blendWeight = 0;
};

} // namespace lib
