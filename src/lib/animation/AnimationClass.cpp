/*
 * Plays a looping grid warp. The key frames, triangles and texture are read once into a Loop that
 * animations of one name share, while each animation has its own image, clock, duration and phase.
 * FrameRender() turns elapsed time into a phase, and TakePose() blends the two key frames around
 * it into the image's corners.
 */
#include "lib/animation/AnimationClass.h"

#include "lib/animation/TimeControlPointClass.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace lib {
namespace {

/// So that every corner has a 16-bit index.
constexpr int MAX_SEGMENTS = 255;

} // namespace

struct AnimationClass::Loop {
    Loop(const core::Value& data, scene::TexturePtr picture, const std::string& name)
        : texture(std::move(picture)), duration(data["duration"].toNumber())
    {
        const int segments = data["segments"].toInt();
        // Written as a negation so that a duration that is not a number fails too.
        if (segments < 1 || segments > MAX_SEGMENTS || !(duration > 0))
            throw std::runtime_error("The animation \"" + name + "\" has no valid grid or duration");
        // Must precede the count check, which takes the number of corners from the grid. With 2
        // segments there are 9 corners, so each key frame needs 1 + 18 = 19 numbers.
        LayGrid(segments);

        const std::size_t count = data["numberOfControlPoints"].toUint();
        if (count == 0 || data["controlPoints"].items().size() < count * (1 + 2 * textureCoordinates.size()))
            throw std::runtime_error("The animation \"" + name + "\" lacks key frames");
        keys.resize(count);
        ReadKeys(data["controlPoints"].items(), {data["pivotX"].toNumber(), data["pivotY"].toNumber()});
    }

    void LayGrid(int segments)
    {
        const int side = segments + 1;
        for (int i = 0; i < side; ++i) {
            for (int j = 0; j < side; ++j) {
                textureCoordinates.push_back({1.0 * i / segments, 1.0 * j / segments});
                // Corners are numbered down each column. With 2 segments a column has 3, so the
                // first cell has corners 0 and 1 on its left and 3 and 4 on its right, split into
                // triangles 0, 3, 1 and 3, 4, 1.
                const int k = i * side + j;
                if (i < segments && j < segments)
                    for (const int corner : {k, k + side, k + 1, k + side, k + side + 1, k + 1})
                        indices.push_back(static_cast<std::uint16_t>(corner));
            }
        }
    }

    void ReadKeys(const core::Value::List& numbers, core::Point pivot)
    {
        // Reads on without a bounds check, relying on the count check in the constructor. The
        // braces around each point matter: they fix the order of evaluation, so x is read before
        // y.
        auto next = [number = numbers.begin()]() mutable { return number++->toNumber(); };
        for (TimeControlPointClass& key : keys) {
            key.Position = next();
            key.Points.resize(textureCoordinates.size());
            for (core::Point& point : key.Points)
                point = {next() - pivot.x, next() - pivot.y};
        }
    }

    scene::TexturePtr texture;
    double duration;
    /// About the pivot, in rising order of position.
    std::vector<TimeControlPointClass> keys;
    std::vector<core::Point> textureCoordinates;
    std::vector<std::uint16_t> indices;
};

AnimationClass::AnimationClass(const core::Value& data, scene::TexturePtr texture, const std::string& name,
                               scene::Sprite& parent, Clock clock)
    : _loop(LoopNamed(name, data, std::move(texture))),
      _image(parent.addChild(scene::make<scene::TriangleImage>(_loop->texture))),
      _clock(std::move(clock)),
      _duration(_loop->duration)
{
    // Shows the first key frame until FrameRender() is called.
    _image->setTriangles(_loop->keys.front().Points, _loop->textureCoordinates, _loop->indices);
}

std::shared_ptr<const AnimationClass::Loop> AnimationClass::LoopNamed(const std::string& name, const core::Value& data,
                                                                      scene::TexturePtr texture)
{
    // Held weakly, so that no texture outlives the stage that it was made for.
    static std::map<std::string, std::weak_ptr<const Loop>> loops;
    // Empty for a new name and for one whose last animation is gone; the data are then read
    // afresh. Otherwise the data and texture passed in go unused.
    auto loop = loops[name].lock();
    if (!loop)
        loops[name] = loop = std::make_shared<const Loop>(data, std::move(texture), name);
    return loop;
}

void AnimationClass::FrameRender()
{
    const double reading = _clock();
    // A clock that runs backwards adds nothing, but its reading is kept as the new start. With a
    // duration of 2000, 500 ms add 0.25.
    _phase += std::max(0.0, reading - std::exchange(_lastReading, reading)) / _duration;
    // Drops whole loops, so 2.3 becomes 0.3, while exactly 1 stays.
    if (_phase > 1)
        _phase -= std::floor(_phase);
    TakePose();
}

void AnimationClass::TakePose()
{
    const auto& keys = _loop->keys;
    // Finds the first key frame past the phase, which is why the positions must rise.
    const auto after = std::ranges::upper_bound(keys, _phase, {}, &TimeControlPointClass::Position);
    // Before the first key frame there is none to blend from, so the corners stay as they are.
    if (after == keys.begin())
        return;
    const TimeControlPointClass& from = after[-1];
    const TimeControlPointClass& to = after == keys.end() ? keys.front() : *after;
    // The last key frame blends back into the first by phase 1: with keys at 0 and 0.5, phase 0.75
    // is halfway back. A last key at 1 leaves a span of 0, which the next line keeps out of the
    // division.
    const double span = (after == keys.end() ? 1 : to.Position) - from.Position;
    const double fraction = span > 0 ? (_phase - from.Position) / span : 0;

    const std::span<core::Point> corners = _image->editPositions();
    for (std::size_t k = 0; k < corners.size(); ++k)
        corners[k] = from.Points[k] + (to.Points[k] - from.Points[k]) * fraction;
}

} // namespace lib
