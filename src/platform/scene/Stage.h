#pragma once

#include "platform/scene/Animator.h"
#include "platform/scene/Sprite.h"

namespace host {
class Bitmap;
}

namespace scene {

class Renderer;
class TouchRouter;

/// The top of the display tree, stretched over the viewport of `host::Device::current()`, whose steps, frames and
/// touches it follows. The application or a test makes one with `make<Stage>()`; while it lives it is `current()`.
/// A step is: `ENTER_FRAME` to those who listen, the animation clock, `VALIDATE`.
class Stage final : public Sprite {
public:
    /// The time to bring deferred layout up to date: after each step, and before anything is drawn or touched.
    static constexpr std::string_view VALIDATE = "validate";
    /// The stage's size or its pixel scale has changed.
    static constexpr std::string_view RESIZE = "resize";
    /// There is a new GPU context, and render textures are empty.
    static constexpr std::string_view CONTEXT_RESTORED = "contextRestored";

    Stage();
    ~Stage() override;

    /// Throws when the thread has none.
    static Stage& current();
    static bool exists();

    /// In units. Until it is set, a unit is a pixel of the viewport.
    core::Size stageSize() const;
    void setStageSize(core::Size size);
    double stageWidth() const { return stageSize().width; }
    double stageHeight() const { return stageSize().height; }
    /// Real pixels to a unit: the scale at which text is sharp.
    double pixelScale() const;

    /// What shows behind everything; black at first.
    Colour colour() const { return _colour; }
    void setColour(Colour colour) { _colour = colour; }

    /// A stage runs from the start. A stopped one neither steps, draws nor takes touches.
    bool isRunning() const { return _running; }
    void start() { _running = true; }
    void stop();

    Animator& animator() { return _animator; }
    /// Dispatches `VALIDATE`.
    void validate();

    /// A touch as if from the device, at a position in the stage's units.
    void touch(int id, TouchPhase phase, core::Point position);
    /// Ends the touches in progress as cancelled.
    void cancelTouches();

    /// What the screen shows, pixel for pixel.
    host::Bitmap takePicture();
    /// The object alone on a transparent ground, without its own placement and alpha: the given area of its own units,
    /// by default its bounds, at so many pixels to a unit. It need not be on the stage.
    host::Bitmap takePicture(DisplayObject& object, double scale = 1, std::optional<core::Rect> area = {});

    /// Of the last frame or picture of the stage.
    int drawCalls() const { return _drawCalls; }

private:
    friend class DisplayObject;
    friend class RenderTexture;

    void initialize() override;
    DisplayObject* objectAt(core::Point point) override;
    void onDispose() override;

    void wheel(core::Point position, core::Point notches);
    /// Who gets input at that place; nobody while the stage is stopped.
    DisplayObject* receiverAt(core::Point position);
    void step(double seconds);
    void enterFrame(double seconds);
    void draw();
    core::Matrix toViewport() const;

    Stage* _outer;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<TouchRouter> _touches;
    Animator _animator;
    std::vector<core::Ref<DisplayObject>> _frameFollowers;
    std::optional<core::Size> _size;
    Colour _colour = 0;
    int _drawCalls = 0;
    bool _running = true;
    bool _validating = false;
};

} // namespace scene
