/*
 * Stores each vertex as twelve consecutive doubles and gives typed access to them. Accessors reach
 * a record through StartOf, which checks the index, while operations on runs take their limit from
 * EndOf. Colour channels are stored either straight or multiplied by the vertex's alpha.
 * ColourFactor reports which, so code that reads or writes a colour has to agree with both the
 * flag and the alpha stored at that moment.
 */
#include "lib/scene/utils/SkeletalMesh2DVertexData.h"

#include "platform/core/Numbers.h"
#include "platform/scene/Texture.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lib {

namespace {

constexpr int CHANNELS = 3;
// Alpha directly follows the three channels, at 2 + 3 = 5, and the texture coordinates start right
// after it at 6.
constexpr int ALPHA_OFFSET = SkeletalMesh2DVertexData::COLOR_OFFSET + CHANNELS;
/// At 0 a premultiplied colour could not be read back.
constexpr double MIN_ALPHA = 0.001;
/// Keeps a channel that has been divided and multiplied again from being truncated to the level below.
constexpr double ROUNDING_SLACK = 1e-9;

} // namespace

// Records that are already there are kept, and their colours are not converted to the new mode.
void SkeletalMesh2DVertexData::Init(int count, bool premultiplied)
{
    _premultiplied = premultiplied;
    setNumVertices(count);
}

void SkeletalMesh2DVertexData::setNumVertices(int count)
{
    const int before = numVertices();
    // Added doubles are zero, which already makes the colour black, so the loop only has to fill
    // in alpha and the bone weight. A negative count empties the list and skips the loop.
    _rawData.resize(static_cast<std::size_t>(std::max(count, 0)) * ELEMENTS_PER_VERTEX);
    for (int vertex = before; vertex < count; ++vertex) {
        Record(vertex)[ALPHA_OFFSET] = 1;
        setBone(vertex, 0);
    }
}

// Each channel is divided by its old factor and multiplied by the new one. With alpha 0.5, a
// straight 0.8 becomes 0.4, and 0.4 becomes 0.8 on the way back. Without updateData only the
// meaning of the stored numbers changes.
void SkeletalMesh2DVertexData::setPremultipliedAlpha(bool premultiplied, bool updateData)
{
    for (int vertex = 0; updateData && vertex < numVertices(); ++vertex)
        if (const double divisor = ColourFactor(vertex); divisor != 0)
            for (double& channel : Record(vertex).subspan(COLOR_OFFSET, CHANNELS))
                channel = channel / divisor * (premultiplied ? getAlpha(vertex) : 1);
    // The flag changes last because ColourFactor reads it in the loop to learn the old mode.
    _premultiplied = premultiplied;
}

bool SkeletalMesh2DVertexData::tinted() const
{
    // Three channels and alpha make four values. Fewer than four exact ones means the vertex is
    // not opaque white.
    for (int vertex = 0; vertex < numVertices(); ++vertex)
        if (std::ranges::count(Record(vertex).subspan(COLOR_OFFSET, CHANNELS + 1), 1) <= CHANNELS)
            return true;
    return false;
}

void SkeletalMesh2DVertexData::translateVertex(int vertex, double dx, double dy)
{
    setPosition(vertex, getPosition(vertex) + core::Point{dx, dy});
}

void SkeletalMesh2DVertexData::transformVertex(int vertex, const core::Matrix& matrix, int count)
{
    // The end is worked out once, before the loop moves the vertex that EndOf counts from.
    for (const int end = EndOf(vertex, count); vertex < end; ++vertex)
        setPosition(vertex, matrix.apply(getPosition(vertex)));
}

core::Rect SkeletalMesh2DVertexData::getBounds(const core::Matrix& matrix, int vertex, int count) const
{
    std::vector<core::Point> positions;
    for (const int end = EndOf(vertex, count); vertex < end; ++vertex)
        positions.push_back(getPosition(vertex));
    return matrix.boundsOfPoints(positions);
}

// Undoes the premultiplication and packs the channels with the first one highest. At alpha 0.5 a
// channel of 51 is stored as 0.1 and reads back as 0.1 / 0.5 * 255 = 51. A factor of 0 leaves
// nothing to divide by and gives black.
scene::Colour SkeletalMesh2DVertexData::getColor(int vertex) const
{
    scene::Colour colour = 0;
    if (const double divisor = ColourFactor(vertex); divisor != 0)
        for (const double channel : Record(vertex).subspan(COLOR_OFFSET, CHANNELS))
            colour = colour << 8 | core::toUint(channel / divisor * 255 + ROUNDING_SLACK);
    return colour;
}

double SkeletalMesh2DVertexData::getAlpha(int vertex) const
{
    return Record(vertex)[ALPHA_OFFSET];
}

// In premultiplied mode the alpha must already be in the record, since the channels are multiplied
// by it here.
void SkeletalMesh2DVertexData::setColor(int vertex, scene::Colour colour)
{
    for (int channel = 0; channel < CHANNELS; ++channel)
        Record(vertex)[COLOR_OFFSET + channel] = (colour >> (16 - 8 * channel) & 0xFF) / 255.0 * ColourFactor(vertex);
}

// Premultiplied channels depend on alpha, so the colour is read under the old alpha and written
// again under the new one. That path also limits alpha to between 0.001 and 1, whereas straight
// mode stores it as given.
void SkeletalMesh2DVertexData::setAlpha(int vertex, double alpha)
{
    if (_premultiplied)
        setColorAndAlpha(vertex, getColor(vertex), alpha);
    else
        Record(vertex)[ALPHA_OFFSET] = alpha;
}

void SkeletalMesh2DVertexData::setColorAndAlpha(int vertex, scene::Colour colour, double alpha)
{
    // Alpha goes in first because setColor multiplies by the stored value.
    Record(vertex)[ALPHA_OFFSET] = std::clamp(alpha, MIN_ALPHA, 1.0);
    setColor(vertex, colour);
}

void SkeletalMesh2DVertexData::setUniformColor(scene::Colour colour)
{
    for (int vertex = 0; vertex < numVertices(); ++vertex)
        setColor(vertex, colour);
}

void SkeletalMesh2DVertexData::setUniformAlpha(double alpha)
{
    for (int vertex = 0; vertex < numVertices(); ++vertex)
        setAlpha(vertex, alpha);
}

void SkeletalMesh2DVertexData::scaleAlpha(int vertex, double factor, int count)
{
    // A factor of 1 ends the loop at once, which also spares premultiplied colours a pointless
    // trip through 8-bit channels.
    for (const int end = EndOf(vertex, count); factor != 1 && vertex < end; ++vertex)
        setAlpha(vertex, getAlpha(vertex) * factor);
}

// Maps whatever is stored at the time, so a second call on the same vertices would map them again.
void SkeletalMesh2DVertexData::adjustSkeletalMesh2DVertexData(const scene::Texture& texture, int vertex, int count)
{
    for (const int end = EndOf(vertex, count); vertex < end; ++vertex)
        setTexCoords(vertex, texture.toSheet(getTexCoords(vertex)));
}

SkeletalMesh2DVertexData::BoneWeight SkeletalMesh2DVertexData::getBone1(int vertex) const
{
    return {Record(vertex)[BONE_OFFSET], Record(vertex)[BONE_OFFSET + 1]};
}

SkeletalMesh2DVertexData::BoneWeight SkeletalMesh2DVertexData::getBone2(int vertex) const
{
    return {Record(vertex)[BONE_OFFSET + 2], Record(vertex)[BONE_OFFSET + 3]};
}

void SkeletalMesh2DVertexData::setBone(int vertex, int registerA, double weightA, int registerB)
{
    // The two weights add up to 1: 0.7 leaves 0.3 for the second bone, and 1.3 is cut to 1 and
    // leaves 0.
    const double weight = std::clamp(weightA, 0.0, 1.0);
    SetPair(vertex, BONE_OFFSET, {static_cast<double>(registerA), weight});
    SetPair(vertex, BONE_OFFSET + 2, {static_cast<double>(registerB), 1 - weight});
}

SkeletalMesh2DVertexData SkeletalMesh2DVertexData::clone(int vertex, int count) const
{
    // A start past the end gives a negative count here, which the constructor turns into an empty
    // copy.
    SkeletalMesh2DVertexData copy(EndOf(vertex, count) - vertex, _premultiplied);
    copyTo(copy, 0, vertex, count);
    return copy;
}

void SkeletalMesh2DVertexData::copyTo(SkeletalMesh2DVertexData& target, int targetVertex, int vertex, int count) const
{
    copyTransformedTo(target, targetVertex, {}, vertex, count);
}

void SkeletalMesh2DVertexData::copyTransformedTo(SkeletalMesh2DVertexData& target, int targetVertex,
                                                 const core::Matrix& matrix, int vertex, int count) const
{
    for (const int end = EndOf(vertex, count); vertex < end; ++vertex, ++targetVertex) {
        // The whole record is copied as stored, so the colours stay right only if both sides have
        // the same premultiplied mode.
        std::ranges::copy(Record(vertex), target.Record(targetVertex).begin());
        target.transformVertex(targetVertex, matrix);
    }
}

// Since the argument is a copy, an object can be appended to itself without reading from storage
// that the insertion may reallocate.
void SkeletalMesh2DVertexData::append(SkeletalMesh2DVertexData other)
{
    _rawData.insert(_rawData.end(), other._rawData.begin(), other._rawData.end());
}

std::string SkeletalMesh2DVertexData::toString() const
{
    std::string text;
    for (int vertex = 0; vertex < numVertices(); ++vertex) {
        const auto fields = [&](int offset, int size) { return fmt::join(Record(vertex).subspan(offset, size), ", "); };
        text += fmt::format("{}: position ({}) colour {:06X} alpha {} uv ({}) bones ({})\n", vertex,
                            fields(POSITION_OFFSET, 2), getColor(vertex), getAlpha(vertex), fields(TEXCOORD_OFFSET, 2),
                            fields(BONE_OFFSET, 4));
    }
    return text;
}

int SkeletalMesh2DVertexData::EndOf(int vertex, int count) const
{
    // Comparing with what is left avoids overflow in vertex + count. With 10 vertices and a start
    // at 7, a count of 5 ends at 10 and a count of 2 at 9.
    return count < 0 || count > numVertices() - vertex ? numVertices() : vertex + count;
}

std::size_t SkeletalMesh2DVertexData::StartOf(int vertex) const
{
    if (vertex < 0 || vertex >= numVertices())
        throw std::out_of_range(fmt::format("There is no vertex {}", vertex));
    return static_cast<std::size_t>(vertex) * ELEMENTS_PER_VERTEX;
}

core::Point SkeletalMesh2DVertexData::PairAt(int vertex, int offset) const
{
    return {Record(vertex)[offset], Record(vertex)[offset + 1]};
}

void SkeletalMesh2DVertexData::SetPair(int vertex, int offset, core::Point pair)
{
    Record(vertex)[offset] = pair.x;
    Record(vertex)[offset + 1] = pair.y;
}

} // namespace lib
