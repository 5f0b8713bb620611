#pragma once

#include "platform/scene/DisplayObject.h"

namespace scene {

/// A rectangle of one colour, from the origin to its own size.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Colour colour = WHITE) : _size{width, height}, _colour(colour) {}

    Colour colour() const { return _colour; }
    void setColour(Colour colour) { _colour = colour; }

    /// The size before scaling.
    core::Size ownSize() const { return _size; }
    void setOwnSize(core::Size size) { _size = size; }

    /// These scale the quad, unless it has no size to scale: then it takes that size as its own.
    void setWidth(double width) override;
    void setHeight(double height) override;
    core::Rect boundsThrough(const core::Matrix& matrix) const override;

protected:
    void render(Painter& painter) override;

private:
    core::Size _size;
    Colour _colour;
};

} // namespace scene
