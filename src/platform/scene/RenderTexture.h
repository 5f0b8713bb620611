#pragma once

#include "platform/scene/Texture.h"

namespace scene {

class DisplayObject;

/// A texture that display objects are drawn into, transparent at first. A lost context empties it: its owner draws it
/// again on `Stage::CONTEXT_RESTORED`.
class RenderTexture : public Texture {
public:
    /// The size is in units, and the scale in pixels to a unit.
    explicit RenderTexture(core::Size size, double scale = 1);

    void clear();
    /// Draws the object over what is there, placed as it would be in a parent.
    void draw(DisplayObject& object);
    /// The matrix stands in for the object's own transform.
    void draw(DisplayObject& object, const core::Matrix& matrix);
    host::Bitmap readBack() const;
};

} // namespace scene
