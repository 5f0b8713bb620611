/*
 * Draws a rectangle of one colour and reports its bounds, both from its own unscaled size.
 */
#include "platform/scene/Quad.h"

#include "platform/scene/Painter.h"

namespace scene {

void Quad::setWidth(double width)
{
    // Set before the base class is called, as a width of zero cannot be scaled.
    if (_size.width == 0)
        _size.width = width;
    DisplayObject::setWidth(width);
}

void Quad::setHeight(double height)
{
    if (_size.height == 0)
        _size.height = height;
    DisplayObject::setHeight(height);
}

core::Rect Quad::boundsThrough(const core::Matrix& matrix) const
{
    return matrix.boundsOf({0, 0, _size.width, _size.height});
}

void Quad::render(Painter& painter)
{
    painter.fill({0, 0, _size.width, _size.height}, _colour);
}

} // namespace scene
