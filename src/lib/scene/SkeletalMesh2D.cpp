/*
 * Loads a mesh whose vertices each follow two bones, and draws it with a shader that does the
 * bending. Loading checks the arrays, packs them into vertex records, fills the buffers and makes
 * the skeleton; afterwards only the bones' matrices change from frame to frame, and render sends
 * them as shader constants. The records name a bone by its first register, not its index, and the
 * shader subtracts the offset again, so RegisterOf, the shader text and the order of the constants
 * have to change together.
 */
#include "lib/scene/SkeletalMesh2D.h"

#include "platform/scene/Painter.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lib {

namespace {

// A bone's matrix has 16 floats, which fill four registers of four floats.
constexpr int REGISTERS_PER_BONE = 4;
constexpr std::size_t FLOATS_PER_BONE = 16;

// The shader text contains 5 and 120 as plain numbers, so the build stops if the constants here
// move away from them. 120 registers at 4 to a bone make room for 30 bones.
static_assert(SkeletalMesh2D::BONE_REGISTER_OFFSET == 5 && SkeletalMesh2D::MAX_BONES * REGISTERS_PER_BONE == 120);

// The attribute aBones holds two pairs of register and influence, and the two weighted positions
// are added up. For register 13, follow computes 13 - 5 = 8 and builds the matrix from uConstants
// 8 to 11, which belong to bone 2.
constexpr scene::Shader SkinningShader(std::string_view name)
{
    return {name,
            {"aPosition", "aColour", "aUv", "aBones"},
            R"(
        uniform mat4 uMatrix;
        uniform float uAlpha;
        uniform vec4 uConstants[120];
        attribute vec4 aPosition;
        attribute vec4 aColour;
        attribute vec2 aUv;
        attribute vec4 aBones;
        varying vec2 vUv;
        varying vec4 vColour;
        vec4 follow(vec2 bone) {
            int first = int(bone.x) - 5;
            mat4 pose = mat4(uConstants[first], uConstants[first + 1], uConstants[first + 2], uConstants[first + 3]);
            return pose * aPosition * bone.y;
        }
        void main() {
            gl_Position = uMatrix * (follow(aBones.xy) + follow(aBones.zw));
            vUv = aUv;
            vColour = aColour * uAlpha;
        })",
            scene::TINTED_TEXTURE_FRAGMENT};
}

// How a texture is sampled is the texture's own setting, so the two share their source.
constexpr scene::Shader PROGRAM_MIPMAP = SkinningShader("SKELETAL_MESH2D_PROGRAM_MIPMAP");
constexpr scene::Shader PROGRAM_NO_MIPMAP = SkinningShader("SKELETAL_MESH2D_PROGRAM_NO_MIPMAP");

int RegisterOf(int bone)
{
    // Bone 0 starts at register 5 and bone 2 at 4 * 2 + 5 = 13.
    return REGISTERS_PER_BONE * bone + SkeletalMesh2D::BONE_REGISTER_OFFSET;
}

std::size_t BoneCountOf(const SkeletalMesh2D::Data& data)
{
    // Counts up to the highest bone used, not the number of different ones, so assignments of 0
    // and 3 give 4 bones. The empty case is separate because an empty range has no maximum.
    return data.boneAssignments.empty() ? 0 : std::ranges::max(data.boneAssignments) + 1;
}

void Require(bool holds, std::string_view problem, std::size_t found, std::size_t wanted)
{
    if (!holds)
        throw std::invalid_argument(fmt::format("{}{}/{}", problem, found, wanted));
}

void Check(const SkeletalMesh2D::Data& data)
{
    const auto requireSame = [](std::string_view problem, std::size_t found, std::size_t wanted) {
        Require(found == wanted, problem, found, wanted);
    };
    // Vertices are x and y in turn, so 8 numbers make 4 vertices, which need 8 bone assignments
    // and 4 influences.
    const std::size_t count = data.vertices.size() / 2;
    const std::size_t bones = BoneCountOf(data);

    requireSame("uvCoords and vertices must be the same length.", data.uvCoords.size(), data.vertices.size());
    if (data.indices.size() % 3 != 0)
        throw std::invalid_argument(
            fmt::format("indices is null or length not a multiple of 3: length = {}", data.indices.size()));
    Require(data.boneAssignments.size() == 2 * count,
            "boneAssignments length must be twice the number of vertices: ", data.boneAssignments.size(), count);
    requireSame("boneInfluences be the same length as vertices: ", data.boneInfluences.size(), count);
    requireSame("boneParents and boneDefaultPoses must have the same length: ", data.boneParents.size(),
                data.boneDefaultPoses.size());
    if (data.vertexColours)
        requireSame("vertexColours length does not match the number of vertices: ", data.vertexColours->size(), count);
    // Parents and poses may be listed for more bones than the vertices use, but not for fewer.
    Require(bones <= data.boneParents.size(),
            "numBones assigned to vertices larger boneParents and boneDefaultPoses length: ", bones,
            data.boneParents.size());
    // The fixed arrays in render and boundsThrough hold MAX_BONES entries and are filled without a
    // further test, so they depend on this limit.
    Require(bones <= SkeletalMesh2D::MAX_BONES, "More bones than the GPU has room for: ", bones,
            SkeletalMesh2D::MAX_BONES);
}

SkeletalMesh2DVertexData RecordsOf(const SkeletalMesh2D::Data& data)
{
    SkeletalMesh2DVertexData records(static_cast<int>(data.vertices.size() / 2), true);
    for (int i = 0; i < records.numVertices(); ++i) {
        records.setPosition(i, {data.vertices[2 * i], data.vertices[2 * i + 1]});
        // Without vertex colours a vertex is opaque white, which leaves the texture's colours
        // unchanged.
        records.setColorAndAlpha(i, data.vertexColours ? (*data.vertexColours)[i] : scene::WHITE, 1);
        records.setTexCoords(i, {data.uvCoords[2 * i], data.uvCoords[2 * i + 1]});
        // There are two assignments to a vertex but one influence, which is that of the first
        // bone.
        records.setBone(i, RegisterOf(data.boneAssignments[2 * i]), data.boneInfluences[i],
                        RegisterOf(data.boneAssignments[2 * i + 1]));
    }
    return records;
}

} // namespace

void SkeletalMesh2D::loadSkeletalMeshData(const Data& data)
{
    // Runs before any member changes, so data refused with an exception leaves the mesh as it was.
    Check(data);
    SkeletalMesh2DVertexData records = RecordsOf(data);
    // Has to come before the buffers are filled, because they get a copy of the records and would
    // miss a later adjustment.
    if (_texture)
        records.adjustSkeletalMesh2DVertexData(*_texture);

    // Fewer than three vertices or no indices make no triangle, so there are no buffers and render
    // draws nothing.
    if (records.numVertices() < 3 || data.indices.empty())
        _buffers.reset();
    else
        _buffers = scene::Mesh({2, 4, 2, 4}, {records.rawData().begin(), records.rawData().end()}, data.indices);
    _vertexData = std::move(records);
    _skeleton = std::make_unique<Skeleton>(*this, static_cast<int>(BoneCountOf(data)));
    _skeleton->initialise(data.boneParents, data.boneDefaultPoses);
}

core::Rect SkeletalMesh2D::boundsThrough(const core::Matrix& matrix) const
{
    // The bounds enclose the joints, not the vertices, whose bent positions exist only in the
    // shader. Just the filled front part of the array is passed on.
    std::array<core::Point, MAX_BONES> joints;
    std::ranges::transform(_skeleton->bones(), joints.begin(), &Bone::Joint);
    return matrix.boundsOfPoints(std::span(joints).first(_skeleton->bones().size()));
}

void SkeletalMesh2D::render(scene::Painter& painter)
{
    if (!_buffers || !_texture)
        return;
    std::array<float, MAX_BONES * FLOATS_PER_BONE> constants;
    // Marks the end of the filled part, so that unset floats are not sent: two bones use 32 of the
    // 480.
    float* end = constants.data();
    // The bones must be copied in index order, since a bone's place here is what RegisterOf
    // assumes.
    for (const Bone& bone : _skeleton->bones())
        end = std::ranges::copy(bone.absoluteTransform.rawData, end).out;
    painter.drawMesh(*_buffers, _texture->hasMipmaps() ? PROGRAM_MIPMAP : PROGRAM_NO_MIPMAP, _texture.get(),
                     {constants.data(), end});
}

void SkeletalMesh2D::onDispose()
{
    _texture = nullptr;
    _vertexData.setNumVertices(0);
    _buffers.reset();
    _skeleton->dispose();
    DisplayObject::onDispose();
}

} // namespace lib
