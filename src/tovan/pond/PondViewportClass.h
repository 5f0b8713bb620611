#pragma once

#include "lib/utils/Vector2.h"

namespace tovan {

/// The pond's camera: a centre that eases towards a target, a zoom, and the part of the world that the screen shows.
/// It draws nothing. The pond screen owns it.
class PondViewportClass final {
public:
    static constexpr double MAX_ZOOM = 1.5;

    PondViewportClass(double width, double height) { ScreenResized(width, height); }

    /// What is in view changes with the next `FrameUpdate`.
    void ScreenResized(double width, double height) { _half = {std::floor(width / 2), std::floor(height / 2)}; }
    void FrameUpdate(lib::Vector2 target, double seconds);
    void Reset() { _center = {}; }

    lib::Vector2 Center() const { return _center; }
    void SetCenter(lib::Vector2 center) { _center = center; }
    double Zoom() const { return _zoom; }
    void SetZoom(double zoom) { _zoom = std::min(zoom, MAX_ZOOM); }

    /// Whether a box centred on the point reaches into the view. Before the first `FrameUpdate` nothing does.
    bool IsInsideWater(lib::Vector2 position, double width = 0, double height = 0) const
    {
        return IsInsideWaterWithOffset(position.x, position.y, width, height);
    }
    bool IsInsideWaterWithOffset(double x, double y, double width, double height) const
    {
        return _view && _view->x < x + width / 2 && x - width / 2 < _view->right() && _view->y < y + height / 2 &&
               y - height / 2 < _view->bottom();
    }

private:
    lib::Vector2 _center;
    lib::Vector2 _half;
    double _zoom = 1;
    std::optional<core::Rect> _view;
};

} // namespace tovan
