#pragma once

#include "lib/display/TimelineClip.h"
#include "platform/host/Bitmap.h"
#include "platform/scene/Image.h"

#include <map>

namespace lib {

/// One captured frame of a clip. The frame rectangle is the whole clip's area, seen from this picture's corner.
struct TextureItem {
    host::Bitmap graphic;
    std::string textureName;
    /// The frame's label, if it has one.
    std::string frameName;
    int frameX = 0;
    int frameY = 0;
    int frameWidth = 0;
    int frameHeight = 0;

    void Destroy() { graphic = {}; }
};

/// Draws display objects into bitmaps that cover them exactly. An instance captures a timeline clip, a frame a tick.
class RenderClipToFramesClass final {
public:
    /// What a capture yields.
    struct Capture {
        std::vector<TextureItem> items;
        std::map<std::string, int> frameOfLabel;
        std::map<int, std::string> labelOfFrame;
    };

    /// In whole units of the space, with glows and shadows, grown by the margin.
    static core::Rect GetRealBounds(const scene::DisplayObject& object, const scene::DisplayObject* space, int margin);
    /// The source as the screen shows it, pixel for pixel; `outMatrix` leads from the bitmap back to the source's
    /// units. None for a source that is not on the stage or shows nothing.
    static std::optional<host::Bitmap> RenderClipToBitmapData(scene::DisplayObject* source, int margin = 0,
                                                              const host::ColourTransform& colours = {},
                                                              core::Matrix* outMatrix = nullptr);
    /// The same as an image that covers the source exactly when it is made its child.
    static std::shared_ptr<scene::Image> RenderClipToBitmap(scene::DisplayObject* source, int margin = 0,
                                                            const host::ColourTransform& colours = {});

    /// Frames are drawn in the units of the clip's parent and named "<className>_00001" and so on.
    void PrepareFrameCapture(std::shared_ptr<TimelineClip> clip, std::string className, core::Callback<Capture&> done,
                             int margin = 0);
    /// Captures the next frame, unless this tick has had its own; -1 is no tick.
    void FrameUpdate(int tick = -1);
    /// Around the clip in all its frames.
    const core::Rect& FrameBounds() const { return _frameBounds; }
    void Destroy();

private:
    core::Rect ClipBounds() const { return GetRealBounds(*_clip, _clip->parent(), _margin); }
    void MoveTo(TimelineClip& clip, int frame);

    std::shared_ptr<TimelineClip> _clip;
    std::string _className;
    core::Callback<Capture&> _done;
    int _margin = 0;
    int _frameCount = 0;
    int _lastTick = 0;
    core::Rect _frameBounds;
    Capture _capture;
};

} // namespace lib
