/*
 * Draws characters in any pose, from either of two kinds of source behind one interface. A folder
 * becomes a skeleton whose bones carry rendered parts, and any other path becomes a single picture
 * stretched over a moving grid. Both constructors read, render and check their sources, so drawing
 * has only to work out the pose for a phase and paint it. Poses stay in the source's units until
 * the caller's matrix takes them to canvas pixels.
 */
#include "bake/armatures/Puppet.h"

#include "bake/engine/Storage.h"
#include "platform/core/Json.h"
#include "platform/skeleton/Pose.h"
#include "platform/skeleton/SkeletonParser.h"

namespace bake {
namespace {

using core::Matrix;
using core::Point;

core::Value readJson(const core::Path& file)
{
    return core::parseJson(core::readFile(file), file.string());
}

class ArmaturePuppet final : public Puppet {
public:
    ArmaturePuppet(const SvgReader& reader, const core::Path& folder, int scale) : _scale(scale)
    {
        const core::Path skeletonFile = folder / "skeleton.json";
        const auto skeleton = armature::parseSkeleton(readJson(skeletonFile), skeletonFile.string());
        if (skeleton.armatures.empty() || skeleton.armatures.front().animations.empty())
            throw std::runtime_error(skeletonFile.string() + ": there is nothing to play");
        _data = skeleton.armatures.front();

        // A part is keyed by its folder and its own name, not by the SVG file's name: a part
        // called open in head/eyes.svg becomes head/open, which is what a bone's image must say.
        for (const core::Path& file : filesUnder(folder))
            if (file.extension() == ".svg")
                for (const Svg& part : reader.read(file))
                    _parts.emplace(file.lexically_relative(folder).parent_path() / part.name, part.render(scale));
        // Checked here so that the lookup of a bone's part while drawing cannot fail.
        for (const std::size_t bone : _data.drawOrder)
            if (!_parts.contains(_data.bones[bone].image))
                throw std::runtime_error(skeletonFile.string() + ": there is no part " + _data.bones[bone].image);
    }

    std::vector<Motion> motions() const override
    {
        std::vector<Motion> motions;
        motions.reserve(_data.animations.size());
        for (const auto& animation : _data.animations)
            motions.push_back({animation.name, animation.duration});
        return motions;
    }

    void draw(Image& canvas, const Matrix& matrix, const std::string& motion, double phase) const override
    {
        const auto* animation = _data.findAnimation(motion);
        if (!animation)
            throw std::runtime_error(_data.name + " has no animation " + motion);
        armature::Pose pose(_data);
        pose.sample(*animation, phase * animation->duration);

        for (const std::size_t bone : _data.drawOrder) {
            const auto& [transform, alpha] = pose.placement(bone);
            const Image& part = _parts.at(_data.bones[bone].image);
            // Without a pivot of its own, a bone turns about the middle of its part: 60 x 40
            // pixels at scale 2 give (15, 10) units.
            const Point pivot =
                _data.bones[bone].pivot.value_or(Point{part.width() / _scale, part.height() / _scale} * 0.5);
            // Undoes the rendering scale and moves the pivot to the origin, so that the bone's
            // transform turns the part about it. In that example pixel (30, 20) goes to (0, 0).
            const Matrix toBone{1 / _scale, 0, 0, 1 / _scale, -pivot.x, -pivot.y};
            // A bone squashed flat has no inverse transform, which painting needs.
            if (alpha > 0 && transform.determinant() != 0)
                canvas.paint(part, toBone.then(transform).then(matrix), {1, 1, 1, alpha},
                             _data.bones[bone].glows ? &Colour::addedTo : &Colour::over);
        }
    }

private:
    double _scale;
    armature::ArmatureData _data;
    std::map<std::string, Image> _parts;
};

/// Shows the last key frame at or before a phase.
class WarpPuppet final : public Puppet {
public:
    WarpPuppet(const SvgReader& reader, const std::string& source, int scale)
        : _data(readJson(source + "Skeleton.json")),
          _picture(reader.read(source + ".svg").at(0).render(scale)),
          _segments(_data["segments"].toInt()),
          _frameSize(1 + 2 * (_segments + 1) * (_segments + 1))
    {
        const std::size_t frames = _data["numberOfControlPoints"].toUint();
        // Each key frame is its time followed by an x and a y for every grid point, so 2 segments
        // take 1 + 2 * 3 * 3 = 19 numbers. The exact total lets draw index them without further
        // checks.
        if (_segments < 1 || frames < 2 || _data["controlPoints"].size() != frames * _frameSize)
            throw std::runtime_error(source + "Skeleton.json: the control points do not fill the key frames");
    }

    std::vector<Motion> motions() const override { return {{"loop", _data["duration"].toNumber() / 1000}}; }

    void draw(Image& canvas, const Matrix& matrix, const std::string&, double phase) const override
    {
        const core::Value& numbers = _data["controlPoints"];
        std::size_t frame = 0;
        // Key times are compared with the phase itself, so they share its scale from 0 to 1. The
        // first frame is used even before its own time.
        while (frame + _frameSize < numbers.size() && numbers[frame + _frameSize].toNumber() <= phase)
            frame += _frameSize;

        const Point pivot{_data["pivotX"].toNumber(), _data["pivotY"].toNumber()};
        // Points are stored column by column, with i running across and j down: for 2 segments,
        // point (1, 2) is the sixth pair, at frame + 11.
        const auto onCanvas = [&](int i, int j) {
            const std::size_t at = frame + 1 + 2 * static_cast<std::size_t>(i * (_segments + 1) + j);
            return matrix.apply(Point{numbers[at].toNumber(), numbers[at + 1].toNumber()} - pivot);
        };
        const auto onPicture = [&](int i, int j) {
            return Point{1.0 * i * _picture.width() / _segments, 1.0 * j * _picture.height() / _segments};
        };
        // Each cell is two triangles that share the diagonal from (i + 1, j) to (i, j + 1); far
        // picks the corner on either side of it.
        for (int i = 0; i < _segments; ++i)
            for (int j = 0; j < _segments; ++j)
                for (const int far : {0, 1})
                    drawTriangle(canvas, spanning(onCanvas(i + far, j + far), onCanvas(i + 1, j), onCanvas(i, j + 1)),
                                 spanning(onPicture(i + far, j + far), onPicture(i + 1, j), onPicture(i, j + 1)));
    }

private:
    /// Takes (0, 0), (1, 0) and (0, 1) to the corners of a triangle.
    static Matrix spanning(Point a, Point b, Point c) { return {b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y, a.x, a.y}; }

    void drawTriangle(Image& canvas, const Matrix& target, const Matrix& source) const
    {
        const auto box =
            target.boundsOf({0, 0, 1, 1}).intersection({0, 0, 1.0 * canvas.width(), 1.0 * canvas.height()});
        const Matrix inverse = target.inverted();
        for (int y = static_cast<int>(box.y); y < box.bottom(); ++y) {
            for (int x = static_cast<int>(box.x); x < box.right(); ++x) {
                const Point at = inverse.apply({x + 0.5, y + 0.5});
                if (at.x >= 0 && at.y >= 0 && at.x + at.y <= 1)
                    canvas.set(x, y, _picture.sample(source.apply(at)).over(canvas.at(x, y)));
            }
        }
    }

    // _segments is read from this and _frameSize needs _segments, so the three must stay in this
    // order: members are initialised as declared.
    core::Value _data;
    Image _picture;
    int _segments;
    std::size_t _frameSize;
};

} // namespace

std::unique_ptr<Puppet> Puppet::load(const SvgReader& reader, const core::Path& source, int scale)
{
    if (is_directory(source))
        return std::make_unique<ArmaturePuppet>(reader, source, scale);
    return std::make_unique<WarpPuppet>(reader, source, scale);
}

} // namespace bake
