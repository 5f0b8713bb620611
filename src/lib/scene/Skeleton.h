#pragma once

#include "lib/scene/Bone.h"
#include "platform/core/Object.h"

#include <span>
#include <vector>

namespace lib {

class SkeletalMesh2D;

/// The bones of a skinned mesh, which owns it. A parent must come before its children.
class Skeleton final : public core::Object {
public:
    Skeleton(SkeletalMesh2D& mesh, int boneCount);

    /// The lists need an entry for each bone.
    void initialise(const std::vector<int>& boneParents, const std::vector<Matrix3D>& boneDefaultPoses);

    SkeletalMesh2D& skeletalMesh2D() const;
    int numBones() const { return static_cast<int>(_bones.size()); }
    std::span<Bone> bones() { return _bones; }
    /// Null outside the list.
    Bone* getBoneAt(int index) { return index >= 0 && index < numBones() ? &_bones[index] : nullptr; }
    /// The bind positions at first, and from then on the blend of what the animations computed.
    std::span<Vector3D> boneWorldPositions() { return _boneWorldPositions; }

    void resetBoneTransformations();
    /// Works out the absolute transforms from the relative ones.
    void updateBoneTransformations();

private:
    void onDispose() override;

    core::Ref<SkeletalMesh2D> _mesh;
    std::vector<Bone> _bones;
    std::vector<Vector3D> _boneWorldPositions;
};

} // namespace lib
