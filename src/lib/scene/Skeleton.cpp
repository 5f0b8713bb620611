/*
 * Keeps a flat list of bones that name their parents by index, and turns the relative transforms
 * into absolute ones in a single forward pass. The constructor fixes the number of bones, and
 * initialise then gives each its parent and bind pose.
 */
#include "lib/scene/Skeleton.h"

#include "lib/scene/SkeletalMesh2D.h"

namespace lib {

Skeleton::Skeleton(SkeletalMesh2D& mesh, int boneCount)
    : _mesh(mesh), _bones(std::max(boneCount, 0)), _boneWorldPositions(_bones.size())
{
}

// A list that is too short throws from at(), by which time the earlier bones have already been
// changed.
void Skeleton::initialise(const std::vector<int>& boneParents, const std::vector<Matrix3D>& boneDefaultPoses)
{
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        _bones[i].parent = boneParents.at(i);
        _bones[i].setDefaultTransform(boneDefaultPoses.at(i));
        _boneWorldPositions[i] = boneDefaultPoses[i].Position();
    }
}

SkeletalMesh2D& Skeleton::skeletalMesh2D() const
{
    return *_mesh;
}

void Skeleton::resetBoneTransformations()
{
    for (Bone& bone : _bones)
        bone.absoluteTransform = bone.relativeTransform = {};
}

void Skeleton::updateBoneTransformations()
{
    // A parent's absolute transform must be ready before its children read it, so a parent stored
    // later would hand them the result of the previous pass.
    for (Bone& bone : _bones) {
        // Into the bone's own frame, animated there, back out, and carried along by the parent.
        if (const Bone* parent = getBoneAt(bone.parent))
            bone.absoluteTransform = bone.defaultTransformInverse()
                                         .Then(bone.relativeTransform)
                                         .Then(bone.defaultTransform())
                                         .Then(parent->absoluteTransform);
        else
            bone.absoluteTransform = bone.relativeTransform;
    }
}

void Skeleton::onDispose()
{
    _bones.clear();
    _boneWorldPositions.clear();
    _mesh = nullptr;
    Object::onDispose();
}

} // namespace lib
