/*
 * Turns display objects into bitmaps by measuring an area in whole units and drawing into it
 * through a matrix. The static methods do this once, for a source on the stage. An instance does
 * it for a clip in two passes: PrepareFrameCapture steps through the frames to collect labels and
 * common bounds, then each accepted FrameUpdate call draws one frame, and the last hands the
 * result to the callback. Without a prepared clip, FrameUpdate does nothing.
 */
#include "lib/display/RenderClipToFramesClass.h"

#include "lib/display/DisplayList.h"
#include "lib/utils/Log.h"
#include "lib/utils/Texts.h"
#include "platform/host/Canvas.h"
#include "platform/scene/Stage.h"

namespace lib {

namespace {

using core::Matrix;

core::Rect WholeUnits(const core::Rect& rect, int margin)
{
    return core::Rect::fromEdges(std::floor(rect.x), std::floor(rect.y), std::ceil(rect.right()),
                                 std::ceil(rect.bottom()))
        .inflated(margin, margin);
}

/// That area of the space into which the matrix takes the object.
host::Bitmap Draw(scene::DisplayObject& object, const Matrix& matrix, const core::Rect& area)
{
    host::Bitmap result(static_cast<int>(area.width), static_cast<int>(area.height));
    // The determinant is the factor by which areas grow, so its root is a mean length scale:
    // doubling both axes gives 4, hence 2 picture pixels to a unit. Zero means a flattened object,
    // whose matrix has no inverse.
    const double scale = std::sqrt(std::abs(matrix.determinant()));
    if (result.isEmpty() || scale == 0)
        return result;
    const core::Rect own = matrix.inverted().boundsOf(area);
    // Picture pixel p lies at own.x + p / scale in the object's units. The matrix takes it on to
    // the area's space, and the last shift puts the area's corner at pixel 0.
    const Matrix fromPicture = Matrix::scaling(1 / scale, 1 / scale).then(Matrix::translation(own.x, own.y));
    host::Canvas(result).drawBitmap(scene::Stage::current().takePicture(object, scale, own),
                                    fromPicture.then(matrix).then(Matrix::translation(-area.x, -area.y)));
    return result;
}

bool IsOnStage(const scene::DisplayObject* source, const std::string& caller)
{
    if (source && source->stage())
        return true;
    Common::OutputAppendText("-> @" + caller +
                                 ": we can't render a 1-to-1 image, if image is null or not on the stage yet.",
                             Common::LOG_DISPLAY);
    return false;
}

// A 3-frame clip that holds an 8-frame one gives 8. Clips are followed through clips only, as in
// MoveTo, not through plain sprites.
int LongestTimeline(const TimelineClip& clip)
{
    int frames = clip.TotalFrames();
    for (const auto& child : clip.children())
        if (const auto* inner = dynamic_cast<const TimelineClip*>(child.get()))
            frames = std::max(frames, LongestTimeline(*inner));
    return frames;
}

} // namespace

core::Rect RenderClipToFramesClass::GetRealBounds(const scene::DisplayObject& object, const scene::DisplayObject* space,
                                                  int margin)
{
    // Pending redraws, such as a TextField's, happen on validation, so bounds read before it could
    // be out of date.
    scene::Stage::current().validate();
    return WholeUnits(object.boundsIn(space), margin);
}

std::optional<host::Bitmap> RenderClipToFramesClass::RenderClipToBitmapData(scene::DisplayObject* source, int margin,
                                                                            const host::ColourTransform& colours,
                                                                            Matrix* outMatrix)
{
    if (!IsOnStage(source, "RenderClipToBitmapData"))
        return std::nullopt;
    source->stage()->validate();
    const double pixelScale = source->stage()->pixelScale();
    const Matrix toScreen = Common::GetConcatenatedMatrix(*source).then(Matrix::scaling(pixelScale, pixelScale));
    const core::Rect area = WholeUnits(source->boundsThrough(toScreen), margin);
    if (area.isEmpty())
        return std::nullopt;

    host::Bitmap bitmap = Draw(*source, toScreen, area);
    bitmap.transformColours(colours);
    // With a screen scale of 2 and an area starting at 10, the source's x = 5 is drawn at pixel 0,
    // so the inverse leads pixel 0 back to 5.
    if (outMatrix)
        *outMatrix = toScreen.then(Matrix::translation(-area.x, -area.y)).inverted();
    return bitmap;
}

std::shared_ptr<scene::Image> RenderClipToFramesClass::RenderClipToBitmap(scene::DisplayObject* source, int margin,
                                                                          const host::ColourTransform& colours)
{
    // Checked here as well, so that the log names the method that was called.
    if (!IsOnStage(source, "RenderClipToBitmap"))
        return nullptr;
    Matrix placement;
    std::optional<host::Bitmap> bitmap = RenderClipToBitmapData(source, margin, colours, &placement);
    if (!bitmap)
        return nullptr;
    auto image = scene::make<scene::Image>(scene::Texture::fromBitmap(std::move(*bitmap)));
    image->setPlacement(placement);
    return image;
}

void RenderClipToFramesClass::PrepareFrameCapture(std::shared_ptr<TimelineClip> clip, std::string className,
                                                  core::Callback<Capture&> done, int margin)
{
    _clip = std::move(clip);
    _className = std::move(className);
    _done = std::move(done);
    _margin = margin;
    // Cleared before the loop, since MoveTo writes the labels into it.
    _capture = {};
    _frameCount = LongestTimeline(*_clip);
    _frameBounds = ClipBounds();
    // All frames are measured before one is drawn, because every item's frame rectangle refers to
    // their union.
    for (int frame = 1; frame <= _frameCount; ++frame) {
        MoveTo(*_clip, frame);
        _frameBounds = _frameBounds.united(ClipBounds());
    }
}

void RenderClipToFramesClass::FrameUpdate(int tick)
{
    if (!_clip || (std::exchange(_lastTick, tick) == tick && tick != -1))
        return;
    // The pictures taken so far are the frame counter, so a skipped call loses no frame.
    const int frame = static_cast<int>(_capture.items.size()) + 1;
    MoveTo(*_clip, frame);

    const core::Rect area = ClipBounds();
    const auto label = _capture.labelOfFrame.find(frame);
    // The offsets lead from this picture's corner to the common one: if the common left edge is
    // -10 and this one's is 5, frameX is -15.
    _capture.items.push_back({.graphic = Draw(*_clip, _clip->transform(), area),
                              .textureName = _className + "_" + Common::ZeroPad(frame, 5),
                              .frameName = label == _capture.labelOfFrame.end() ? "" : label->second,
                              .frameX = static_cast<int>(_frameBounds.x - area.x),
                              .frameY = static_cast<int>(_frameBounds.y - area.y),
                              .frameWidth = static_cast<int>(_frameBounds.width),
                              .frameHeight = static_cast<int>(_frameBounds.height)});
    if (frame < _frameCount)
        return;

    // The callback may start another capture, or destroy this object.
    Capture capture = std::move(_capture);
    const auto done = _done;
    // Clears the members before the callback runs, so that a capture started there is not wiped;
    // from here on only locals are used.
    Destroy();
    done(capture);
}

// Also abandons a capture midway, without calling the callback. FrameBounds() keeps its last
// value.
void RenderClipToFramesClass::Destroy()
{
    _clip = nullptr;
    _done = nullptr;
    _capture = {};
}

// Sends the clip and its nested clips to the same frame number; a shorter one stays on its last
// frame, as GotoAndStop limits the number.
void RenderClipToFramesClass::MoveTo(TimelineClip& clip, int frame)
{
    clip.GotoAndStop(frame);
    const std::string& label = clip.CurrentFrameLabel();
    // A label belongs to the first frame that shows it. A 3-frame clip in an 8-frame capture shows
    // its last label again on frames 4 to 8, and those stay unlabelled.
    if (!label.empty() && _capture.frameOfLabel.try_emplace(label, frame).second)
        _capture.labelOfFrame[frame] = label;
    for (const auto& child : scene::Sprite::Children(clip.children()))
        if (auto* inner = dynamic_cast<TimelineClip*>(child.get()))
            MoveTo(*inner, frame);
}

} // namespace lib
