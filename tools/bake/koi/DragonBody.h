#pragma once

#include "bake/engine/Image.h"
#include "bake/koi/Fields.h"
#include "platform/core/Value.h"

#include <optional>

namespace bake::koi {

/// The dragon's trunk: a tube along a curve from neck to tail, with scales on the back and plates on the belly.
/// It knows for each pixel at 2x where on the tube that lies. The `Dragon` owns it.
class DragonBody final {
public:
    /// The spine is a list of points with "x", "y" and "halfWidth". Sizes are in units.
    DragonBody(const core::Value& spine, int width, int height);

    /// Paints the trunk in the given colour, with copies of the crest along its back.
    void paint(Image& canvas, const Image& crest, Colour skin) const;

    /// The point of a koi's skin whose pattern is worn at a pixel.
    Point skinPointAt(int x, int y) const;

private:
    struct Station {
        Point centre;
        double halfWidth = 0;
        /// A unit vector towards the tail.
        Point heading;
        /// The distance from the neck, counted in half-widths so that scales shrink with the trunk.
        double along = 0;
    };
    struct Place {
        double along = 0;
        /// From -1 at the belly's edge to 1 at the back's.
        double across = 0;
        double halfWidth = 0;
        Point towardsBack;
    };
    /// A length of the trunk that does not cross itself.
    struct Stretch {
        std::vector<Station> stations;
        std::vector<std::optional<Place>> places;
    };

    static std::vector<Station> stationsOf(const core::Value& spine);
    static Colour colourAt(const Place& place, Colour skin);
    Stretch mapStretch(std::vector<Station> stations) const;
    void paintStretch(Image& canvas, const Stretch& stretch, Colour skin) const;

    int _width;
    int _height;
    /// From the furthest to the nearest.
    std::vector<Stretch> _stretches;
};

} // namespace bake::koi
