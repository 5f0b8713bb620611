#include "bake/pond/Lotus.h"

#include "bake/pond/Shading.h"

#include <fmt/core.h>

namespace bake::pond {
namespace {

constexpr int FRAMES = 20;
/// The length at which the petal is drawn.
constexpr double PETAL_LENGTH = 50;

struct Whorl {
    int petals = 0;
    double length = 0;
    double budRadius = 0;
    double degrees = 0;
    /// The shares of the animation at which it starts and ends unfolding.
    double from = 0;
    double to = 0;
};

/// From the outside in. The outer two are ajar from the start, so that the bud reads as a flower.
constexpr std::array<Whorl, 4> WHORLS = {
    {{8, 54, 10, 0, -0.7, 0.8}, {8, 46, 9, 22, -0.5, 0.9}, {6, 36, 15, 8, 0, 0.85}, {6, 25, 13, 38, 0.15, 1}}};

/// A petal is hinged at its foot. Seen from above it points at the centre, shortens as it rises, then lies outwards.
std::string frameAt(double time)
{
    std::string unfolded;
    std::string folded;
    for (const Whorl& whorl : WHORLS) {
        const double open = smoothStep(whorl.from, whorl.to, time);
        const double hinge = std::lerp(whorl.budRadius, 5, open);
        const double length = std::lerp(-whorl.budRadius, whorl.length, open);
        const double width = std::lerp(0.55, whorl.length / PETAL_LENGTH, open);
        // A petal is cupped, so even upright it has some depth.
        const double stretch = std::copysign(std::max(std::abs(length), 8.0), length) / PETAL_LENGTH;
        std::string petals = R"svg(<g filter="url(#petalShadow)">)svg";
        for (int i = 0; i < whorl.petals; ++i) {
            petals += fmt::format(R"svg(<use href="#{}" transform="rotate({}) translate(0 {}) scale({} {})"/>)svg",
                                  length < 0 ? "petalBack" : "petal", whorl.degrees + 360.0 * i / whorl.petals, -hinge,
                                  width, stretch);
        }
        petals += "</g>";
        if (length < 0)
            folded.insert(0, petals);
        else
            unfolded += petals;
    }
    return R"(<use href="#leaves"/>)" + unfolded + R"(<use href="#heart"/>)" + folded;
}

} // namespace

std::string withLotusFrames(std::string parts)
{
    std::string frames;
    for (int frame = 0; frame < FRAMES; ++frame)
        frames += fmt::format(R"(<svg id="FlowerClip_01_{:04}">{}</svg>)", frame, frameAt(frame / (FRAMES - 1.0)));
    return parts.insert(std::min(parts.rfind("</svg>"), parts.size()), frames);
}

} // namespace bake::pond
