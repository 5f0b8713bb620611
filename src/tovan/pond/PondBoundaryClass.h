#pragma once

#include "platform/scene/DisplayObject.h"
#include "platform/scene/Mesh.h"

namespace tovan {

/// The pond's rim: rings about the world's centre between which colour and alpha blend. It is built for one pond size
/// and never changes; the pond scales it while it grows.
class PondBoundaryClass final : public scene::DisplayObject {
public:
    struct Ring {
        /// From the ring before it; for the first, from the centre.
        double distance;
        scene::Colour colour;
        double alpha = 1;
    };

    PondBoundaryClass(int pondIndex, std::span<const Ring> rings);

    int PondIndex() const { return _pondIndex; }
    core::Rect boundsThrough(const core::Matrix& matrix) const override;

private:
    void render(scene::Painter& painter) override;

    int _pondIndex;
    double _outerRadius;
    scene::Mesh _mesh;
};

} // namespace tovan
