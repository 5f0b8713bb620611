#pragma once

#include "lib/scene/Skeleton.h"
#include "lib/scene/utils/SkeletalMesh2DVertexData.h"
#include "platform/scene/DisplayObject.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Texture.h"

namespace lib {

/// A textured triangle mesh whose vertices follow the bones of its skeleton. The vertices go to the GPU once, and it
/// skins them there: each frame only the bones' matrices travel.
class SkeletalMesh2D final : public scene::DisplayObject {
public:
    /// The registers before the first bone's are those of the projection and the alpha.
    static constexpr int BONE_REGISTER_OFFSET = 5;
    /// What fits into the 128 constants that every GPU has.
    static constexpr int MAX_BONES = 30;

    struct Data {
        /// x and y of each vertex.
        std::vector<double> vertices;
        /// u and v of each vertex.
        std::vector<double> uvCoords;
        std::vector<std::uint16_t> indices;
        /// Two bones for each vertex.
        std::vector<std::uint16_t> boneAssignments;
        /// For each vertex, the weight of the first of its bones.
        std::vector<double> boneInfluences;
        std::vector<int> boneParents;
        std::vector<Matrix3D> boneDefaultPoses;
        /// White when left out.
        std::optional<std::vector<scene::Colour>> vertexColours;
    };

    explicit SkeletalMesh2D(scene::TexturePtr texture) : _texture(std::move(texture)) {}

    /// Makes the bones that vertices are assigned to. Throws, changing nothing, when the lists do not fit together.
    void loadSkeletalMeshData(const Data& data);
    /// It has no bones before a load and after disposal.
    Skeleton& skeleton() const { return *_skeleton; }
    const SkeletalMesh2DVertexData& VertexData() const { return _vertexData; }
    /// The texture coordinates stay fitted to the texture of the last load.
    void setTexture(scene::TexturePtr texture) { _texture = std::move(texture); }

    /// Around the joints, not the skin.
    core::Rect boundsThrough(const core::Matrix& matrix) const override;

private:
    void render(scene::Painter& painter) override;
    void onDispose() override;

    scene::TexturePtr _texture;
    SkeletalMesh2DVertexData _vertexData;
    /// None while there is nothing to draw.
    std::optional<scene::Mesh> _buffers;
    std::unique_ptr<Skeleton> _skeleton = std::make_unique<Skeleton>(*this, 0);
};

} // namespace lib
