#include "tovan/koi/FishSkeletalMeshDataClass.h"

#include "lib/utils/Vector2.h"

#include <stdexcept>

namespace tovan {

namespace {

using MeshData = lib::SkeletalMesh2D::Data;

constexpr auto& RIBS = FishSkeletalMeshDataClass::_rib;
constexpr double HEAD_RADIUS = RIBS.front();
constexpr double WIDEST_RIB = std::ranges::max(RIBS);

/// The head is a fan over half a circle: vertex 0 is its centre, and 1 to 9 run from the +y side to the -y side.
constexpr int HEAD_TRIANGLES = 8;
constexpr int HEAD_VERTICES = HEAD_TRIANGLES + 2;
/// Each further vertebra has a vertex on the -y side, one on the spine and one on the +y side.
constexpr int VERTEBRA_VERTICES = 3;

// The skin keeps a little clear of its texture's edges.
constexpr double SNOUT_U = 0.005;
constexpr double SKIN_LENGTH_FACTOR = 1.02;
constexpr double SKIN_HALF_WIDTH_V = 0.49;

void AddVertices(MeshData& data, int vertebrae, double spacing)
{
    // The place is in vertebra spacings, which makes the texture coordinates the same at every size.
    const auto add = [&](int bone, lib::Vector2 place) {
        data.vertices.insert(data.vertices.end(), {place.x * spacing, place.y * spacing});
        data.uvCoords.push_back(SNOUT_U + (place.x + HEAD_RADIUS) / (SKIN_LENGTH_FACTOR * (HEAD_RADIUS + vertebrae)));
        data.uvCoords.push_back(0.5 + SKIN_HALF_WIDTH_V * place.y / WIDEST_RIB);
        data.boneAssignments.insert(data.boneAssignments.end(), 2, static_cast<std::uint16_t>(bone));
        data.boneInfluences.push_back(1);
    };

    add(0, {});
    data.uvCoords.front() += SNOUT_U;
    for (int i = 0; i <= HEAD_TRIANGLES; ++i)
        add(0, lib::Vector2::FromPolar(HEAD_RADIUS, lib::Common::HALF_PI + lib::Common::PI * i / HEAD_TRIANGLES));
    for (int bone = 1; bone < vertebrae; ++bone)
        for (const double side : {-1, 0, 1})
            add(bone, {static_cast<double>(bone), side * RIBS[bone]});
}

void AddTriangles(MeshData& data, int vertebrae)
{
    const auto add = [&](std::initializer_list<int> corners) {
        data.indices.insert(data.indices.end(), corners.begin(), corners.end());
    };
    for (int j = 0; j < HEAD_TRIANGLES; ++j)
        add({0, j + 2, j + 1});
    // The neck joins the ends of the head's rim, and its centre, to the first vertebra.
    add({10, 9, 11, 11, 9, 0, 0, 1, 11, 11, 1, 12});
    for (int pair = 0; pair < vertebrae - 2; ++pair) {
        const int a = HEAD_VERTICES + VERTEBRA_VERTICES * pair;
        add({a + 3, a, a + 4, a + 4, a, a + 1, a + 1, a + 2, a + 4, a + 4, a + 2, a + 5});
    }
}

} // namespace

std::shared_ptr<lib::SkeletalMesh2D> FishSkeletalMeshDataClass::createFishMesh(scene::TexturePtr texture, double scale,
                                                                               double length, int vertebrae)
{
    if (vertebrae < 2 || vertebrae > std::ssize(_rib))
        throw std::out_of_range("A koi has 2 to 12 vertebrae");
    const double spacing = length * scale / vertebrae;

    MeshData data;
    AddVertices(data, vertebrae, spacing);
    AddTriangles(data, vertebrae);
    for (int bone = 0; bone < vertebrae; ++bone) {
        data.boneParents.push_back(bone - 1);
        data.boneDefaultPoses.push_back(lib::Matrix3D::Translation({bone * spacing, 0, 0}));
    }

    auto mesh = scene::make<lib::SkeletalMesh2D>(std::move(texture));
    mesh->loadSkeletalMeshData(data);
    return mesh;
}

} // namespace tovan
