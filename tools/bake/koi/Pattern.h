#pragma once

#include "bake/engine/Svg.h"
#include "bake/koi/Fields.h"

namespace bake::koi {

inline constexpr int PATTERN_COUNT = 100;

/// How much of the spot colour each point of skin space takes. A pattern's job makes one and lays it over both the
/// koi and the dragon.
class Pattern final {
public:
    /// From a drawing in white and black.
    explicit Pattern(const Svg& drawing);
    /// From a function that is positive inside the spots.
    explicit Pattern(const std::function<double(Point)>& field);

    /// From 0 to 1.
    double at(Point point) const;
    /// The koi's pattern picture at 2x: white, with the spots in its alpha.
    Image koiPicture() const { return _fine.halved(); }

private:
    Image _fine;
};

} // namespace bake::koi
