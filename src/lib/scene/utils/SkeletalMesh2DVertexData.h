#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/Colour.h"

#include <span>
#include <string>
#include <vector>

namespace scene {
class Texture;
}

namespace lib {

/// The vertices of a skinned mesh as interleaved records, ready to go to the GPU in one piece. It is a plain value.
/// Where an operation takes a count, one that is negative or runs past the end means all the rest. A vertex that does
/// not exist throws `std::out_of_range`.
class SkeletalMesh2DVertexData final {
public:
    static constexpr int ELEMENTS_PER_VERTEX = 12;
    static constexpr int POSITION_OFFSET = 0;
    static constexpr int COLOR_OFFSET = 2;
    static constexpr int TEXCOORD_OFFSET = 6;
    static constexpr int BONE_OFFSET = 8;

    /// A bone's share in a vertex. The register is the first of the four constants that hold the bone's matrix.
    struct BoneWeight {
        double boneRegister;
        double weight;

        bool operator==(const BoneWeight&) const = default;
    };

    explicit SkeletalMesh2DVertexData(int count = 0, bool premultiplied = false) { Init(count, premultiplied); }
    void Init(int count, bool premultiplied = false);

    int numVertices() const { return static_cast<int>(_rawData.size()) / ELEMENTS_PER_VERTEX; }
    /// New records are opaque black, and wholly their first bone's.
    void setNumVertices(int count);
    const std::vector<double>& rawData() const { return _rawData; }
    bool premultipliedAlpha() const { return _premultiplied; }
    void setPremultipliedAlpha(bool premultiplied, bool updateData = true);
    /// Whether any record is other than opaque white.
    bool tinted() const;

    core::Point getPosition(int vertex) const { return PairAt(vertex, POSITION_OFFSET); }
    void setPosition(int vertex, core::Point position) { SetPair(vertex, POSITION_OFFSET, position); }
    void translateVertex(int vertex, double dx, double dy);
    void transformVertex(int vertex, const core::Matrix& matrix, int count = 1);
    core::Rect getBounds(const core::Matrix& matrix = {}, int vertex = 0, int count = -1) const;

    scene::Colour getColor(int vertex) const;
    double getAlpha(int vertex) const;
    void setColor(int vertex, scene::Colour colour);
    void setAlpha(int vertex, double alpha);
    void setColorAndAlpha(int vertex, scene::Colour colour, double alpha);
    void setUniformColor(scene::Colour colour);
    void setUniformAlpha(double alpha);
    void scaleAlpha(int vertex, double factor, int count = 1);

    core::Point getTexCoords(int vertex) const { return PairAt(vertex, TEXCOORD_OFFSET); }
    void setTexCoords(int vertex, core::Point uv) { SetPair(vertex, TEXCOORD_OFFSET, uv); }
    /// Maps coordinates that run across the texture onto its region of an atlas.
    void adjustSkeletalMesh2DVertexData(const scene::Texture& texture, int vertex = 0, int count = -1);

    BoneWeight getBone1(int vertex) const;
    BoneWeight getBone2(int vertex) const;
    /// The first weight is kept within [0, 1], and the second is what is left.
    void setBone(int vertex, int registerA, double weightA = 1, int registerB = 0);

    SkeletalMesh2DVertexData clone(int vertex = 0, int count = -1) const;
    /// The target must already hold the records that are overwritten.
    void copyTo(SkeletalMesh2DVertexData& target, int targetVertex = 0, int vertex = 0, int count = -1) const;
    void copyTransformedTo(SkeletalMesh2DVertexData& target, int targetVertex = 0, const core::Matrix& matrix = {},
                           int vertex = 0, int count = -1) const;
    void append(SkeletalMesh2DVertexData other);

    std::string toString() const;

private:
    /// One past the last vertex of a run.
    int EndOf(int vertex, int count) const;
    std::size_t StartOf(int vertex) const;
    std::span<double> Record(int vertex) { return {&_rawData[StartOf(vertex)], ELEMENTS_PER_VERTEX}; }
    std::span<const double> Record(int vertex) const { return {&_rawData[StartOf(vertex)], ELEMENTS_PER_VERTEX}; }
    core::Point PairAt(int vertex, int offset) const;
    void SetPair(int vertex, int offset, core::Point pair);
    /// What the stored colour channels have been multiplied by.
    double ColourFactor(int vertex) const { return _premultiplied ? getAlpha(vertex) : 1; }

    std::vector<double> _rawData;
    bool _premultiplied = false;
};

} // namespace lib
