/*
 * Does the arithmetic for rectangles and affine transforms, all on plain values. Rectangles are
 * combined by their edges, which fromEdges turns back into a position and a size.
 */
#include "platform/core/Geometry.h"

namespace core {

Rect Rect::intersection(const Rect& other) const
{
    // Rectangles that lie apart give a negative size: spans 0 to 2 and 5 to 8 have edges 5 and 2,
    // so the width is -3. Such a result is replaced by the zero rectangle.
    const Rect overlap = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                   std::min(bottom(), other.bottom()));
    return overlap.isEmpty() ? Rect{} : overlap;
}

Rect Rect::united(const Rect& other) const
{
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Matrix Matrix::rotation(double angle)
{
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::inverted() const
{
    const double det = determinant();
    if (det == 0)
        return scaling(0, 0);
    // The offset is undone as well: x' = 2x + 6 becomes x = x' / 2 - 3.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::boundsOf(const Rect& rect) const
{
    // An affine transform maps centre to centre, so only the extents need work. A quarter turn
    // makes a 4 by 2 rectangle 2 wide and 4 high.
    const Point centre = apply(rect.centre());
    const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Rect Matrix::boundsOfPoints(std::span<const Point> points) const
{
    // Starting from a real point keeps the origin from stretching the bounds.
    Point low = apply(points.empty() ? Point{} : points.front());
    Point high = low;
    for (const Point point : points) {
        const auto [x, y] = apply(point);
        low = {std::min(low.x, x), std::min(low.y, y)};
        high = {std::max(high.x, x), std::max(high.y, y)};
    }
    return Rect::fromEdges(low.x, low.y, high.x, high.y);
}

} // namespace core
