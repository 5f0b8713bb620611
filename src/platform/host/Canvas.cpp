/*
 * Draws by building Cairo paths in the context of a Painter, which does the filling, stroking and
 * placing of bitmaps. The path calls add to one current path, which persists between calls until
 * it is painted. The ready-made shapes start a new path, so calling them drops one that is still
 * being built.
 */
#include "platform/host/Canvas.h"

#include "platform/host/Painter.h"

#include <numbers>

namespace host {

namespace {

constexpr double QUARTER_TURN = std::numbers::pi / 2;

} // namespace

Canvas::Canvas(Bitmap& target) : _painter(std::make_unique<Painter>(target)) {}

// Defined here because the unique_ptr can delete a Painter only where its type is complete.
Canvas::~Canvas() = default;

void Canvas::setTransform(const core::Matrix& transform)
{
    _painter->setTransform(transform);
}

void Canvas::fillRect(const core::Rect& rect, const Paint& paint, double cornerRadius)
{
    // Half the shorter side is the most that fits: 30 on a 100 x 20 rectangle becomes 10, which
    // makes the ends half discs.
    const double radius = std::max(0.0, std::min({cornerRadius, rect.width / 2, rect.height / 2}));
    const core::Rect inner = rect.inflated(-radius, -radius);
    // Starts at the lower right because angle 0 points right and angles grow towards the bottom.
    // Cairo joins the arcs with straight lines, which form the sides.
    const core::Point corners[] = {
        {inner.right(), inner.bottom()}, {inner.x, inner.bottom()}, {inner.x, inner.y}, {inner.right(), inner.y}};
    cairo_new_path(*_painter);
    for (int i = 0; i < 4; ++i)
        arc(corners[i], radius, i * QUARTER_TURN, (i + 1) * QUARTER_TURN);
    fill(paint);
}

void Canvas::fillDisc(core::Point centre, double radius, const Paint& paint)
{
    // Without this, a line would join the disc to the end of an earlier path.
    cairo_new_path(*_painter);
    arc(centre, radius, 0, 4 * QUARTER_TURN).fill(paint);
}

void Canvas::drawBitmap(const Bitmap& source, const core::Matrix& placement, double alpha, bool smooth)
{
    _painter->drawBitmap(source, placement, alpha, smooth);
}

Canvas& Canvas::moveTo(core::Point point)
{
    cairo_move_to(*_painter, point.x, point.y);
    return *this;
}

Canvas& Canvas::lineTo(core::Point point)
{
    cairo_line_to(*_painter, point.x, point.y);
    return *this;
}

Canvas& Canvas::curveTo(core::Point control, core::Point end)
{
    // The curve starts where the path ends, so a moveTo or another segment should come first.
    // Along one axis, start 0, control 3 and end 6 give the cubic controls 2 and 4.
    core::Point start;
    cairo_get_current_point(*_painter, &start.x, &start.y);
    // The same curve as a cubic has its controls two thirds of the way from each end to the quadratic's.
    const core::Point first = start + (control - start) * (2.0 / 3);
    const core::Point second = end + (control - end) * (2.0 / 3);
    cairo_curve_to(*_painter, first.x, first.y, second.x, second.y, end.x, end.y);
    return *this;
}

Canvas& Canvas::arc(core::Point centre, double radius, double fromAngle, double toAngle)
{
    // Cairo aborts on angles that are not numbers.
    if (std::isfinite(toAngle - fromAngle))
        cairo_arc(*_painter, centre.x, centre.y, radius, fromAngle, toAngle);
    return *this;
}

Canvas& Canvas::closePath()
{
    cairo_close_path(*_painter);
    return *this;
}

void Canvas::fill(const Paint& paint)
{
    _painter->fill(paint);
}

void Canvas::stroke(const Paint& paint, double thickness)
{
    _painter->stroke(paint, thickness);
}

} // namespace host
