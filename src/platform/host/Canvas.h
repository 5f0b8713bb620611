#pragma once

#include "platform/host/Bitmap.h"

#include <memory>
#include <variant>

namespace host {

class Painter;

struct GradientStop {
    /// From 0 to 1.
    double position = 0;
    Colour colour;
};

/// Gradients go on in their last colour beyond their ends.
struct LinearGradient {
    core::Point from;
    core::Point to;
    std::vector<GradientStop> stops;
};

struct RadialGradient {
    core::Point centre;
    double radius = 0;
    std::vector<GradientStop> stops;
};

using Paint = std::variant<Colour, LinearGradient, RadialGradient>;

/// Draws smooth shapes and pictures over a bitmap, which must outlive it and keep its size. Every call shows in the
/// bitmap at once.
class Canvas final {
public:
    explicit Canvas(Bitmap& target);
    ~Canvas();

    /// From the coordinates of later calls to the bitmap's pixels.
    void setTransform(const core::Matrix& transform);

    void fillRect(const core::Rect& rect, const Paint& paint, double cornerRadius = 0);
    void fillDisc(core::Point centre, double radius, const Paint& paint);
    /// Draws the source, whose pixels the matrix places.
    void drawBitmap(const Bitmap& source, const core::Matrix& placement = {}, double alpha = 1, bool smooth = true);

    // A path is built up and then used up by `fill` or `stroke`.

    Canvas& moveTo(core::Point point);
    Canvas& lineTo(core::Point point);
    /// A quadratic curve.
    Canvas& curveTo(core::Point control, core::Point end);
    /// Runs clockwise, joined by a line to what came before.
    Canvas& arc(core::Point centre, double radius, double fromAngle, double toAngle);
    Canvas& closePath();
    void fill(const Paint& paint);
    /// With round ends and corners.
    void stroke(const Paint& paint, double thickness);

private:
    std::unique_ptr<Painter> _painter;
};

} // namespace host
