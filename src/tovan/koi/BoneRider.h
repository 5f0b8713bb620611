#pragma once

#include "lib/scene/SkeletalMesh2D.h"
#include "platform/scene/Image.h"
#include "platform/scene/Sprite.h"

namespace tovan {

/// The base of a koi's fins and tail: a tinted picture beside the body mesh that follows one of its bones, and that
/// glows while the koi has a boost. The koi owns it, and replaces it with the mesh.
class BoneRider : public scene::Sprite {
public:
    struct Textures {
        scene::TexturePtr plain;
        scene::TexturePtr glow;
    };

    bool Glowing() const { return _glow != nullptr; }
    void SetGlowing(bool glowing);

protected:
    /// The anchor is the point that sits on the joint, in fractions of the plain picture.
    BoneRider(lib::SkeletalMesh2D& mesh, int bone, Textures textures, core::Point anchor);

    scene::Image& Picture() const { return *_picture; }
    /// Moves to the joint, offset along the mesh's y axis, with the picture's y axis pointing down the bone.
    void FollowBone(double sideways = 0, double extraTurn = 0);
    /// How far the ridden bone is turned from another, in [-pi, pi].
    double BendFrom(int otherBone) const;

private:
    const lib::Bone& BoneAt(int index) const;

    core::Ref<lib::SkeletalMesh2D> _mesh;
    int _bone;
    scene::TexturePtr _glowTexture;
    std::shared_ptr<scene::Image> _picture;
    std::shared_ptr<scene::Image> _glow;
};

} // namespace tovan
