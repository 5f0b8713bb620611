/*
 * Joins the display tree to the device, whose steps, frames, resizes and input arrive through the
 * listeners set in `initialize`. A step runs frame listeners, animations and then validation,
 * while drawing and hit testing validate first, so they see finished layout. Input positions turn
 * from pixels into units by the inverse of the matrix used for drawing. Stages on a thread form a
 * chain through `_outer`, the newest in front.
 */
#include "platform/scene/Stage.h"

#include "platform/host/Device.h"
#include "platform/scene/RaisedFlag.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/TouchRouter.h"

namespace scene {

namespace {

thread_local Stage* currentStage = nullptr;

TouchPhase phaseOf(const host::TouchInput& touch)
{
    if (touch.phase == host::TouchPhase::Began)
        return TouchPhase::Began;
    return touch.phase == host::TouchPhase::Moved ? TouchPhase::Moved : TouchPhase::Ended;
}

} // namespace

Stage::Stage()
    : _outer(std::exchange(currentStage, this)),
      _renderer(std::make_unique<Renderer>()),
      _touches(std::make_unique<TouchRouter>())
{
    // The stage is its own stage, and children added to it take this pointer over.
    _stage = this;
    setName("stage");
}

Stage::~Stage()
{
    // Disposed before it is unlinked and while it is still a `Stage`, so its own `onDispose` runs.
    dispose();
    // A stage that was kept beyond the making of the next is no longer the innermost.
    for (Stage** link = &currentStage; *link; link = &(*link)->_outer)
        if (*link == this) {
            *link = _outer;
            break;
        }
}

Stage& Stage::current()
{
    return currentStage ? *currentStage : throw std::logic_error("There is no stage");
}

bool Stage::exists()
{
    return currentStage != nullptr;
}

void Stage::initialize()
{
    using host::Device;
    Device& device = Device::current();
    device.listen(Device::STEP, *this, [this] { step(Device::STEP_SECONDS); });
    device.listen(Device::DRAW, *this, &Stage::draw);
    device.listen(Device::RESIZE, *this, [this] { dispatch(RESIZE); });
    device.listen(Device::CONTEXT_RESTORED, *this, [this] { dispatch(CONTEXT_RESTORED); });
    device.listen(Device::TOUCH, *this, [this](host::TouchEvent& event) {
        if (event.phase == host::TouchPhase::Cancelled)
            _touches->cancel(event.id);
        else
            touch(event.id, phaseOf(event), toViewport().inverted().apply(event.position));
    });
    device.listen(Device::WHEEL, *this, [this](host::WheelEvent& event) {
        wheel(toViewport().inverted().apply(event.position), event.delta);
    });
}

core::Size Stage::stageSize() const
{
    return _size ? *_size : host::Device::current().viewport().size();
}

void Stage::setStageSize(core::Size size)
{
    // NOLINTNEXTLINE(readability-simplify-boolean-expr): written so, since it also refuses a size that is not a number
    if (!(size.width > 0 && size.height > 0))
        throw std::invalid_argument("The stage must have a size");
    // Compared with the size in force, so fixing the size the viewport already gives sends no
    // `RESIZE`.
    const bool changed = size != stageSize();
    _size = size;
    if (changed)
        dispatch(RESIZE);
}

double Stage::pixelScale() const
{
    return toViewport().d;
}

void Stage::stop()
{
    // Lowered first, so that a touch begun by a listener of the cancellation finds no receiver.
    _running = false;
    cancelTouches();
}

void Stage::validate()
{
    // A `VALIDATE` listener may get here again, for instance by taking a picture of an object; the
    // nested call returns at once instead of recursing.
    if (_validating)
        return;
    const RaisedFlag validating(_validating);
    dispatch(VALIDATE);
}

void Stage::touch(int id, TouchPhase phase, core::Point position)
{
    // Only a beginning touch is hit tested. Moves and ends go to the router by id, even when the
    // finger has left the object.
    if (phase == TouchPhase::Moved)
        _touches->move(id, position);
    else if (phase == TouchPhase::Ended)
        _touches->end(id, position);
    else if (DisplayObject* touched = receiverAt(position))
        _touches->begin(id, position, *touched);
}

void Stage::wheel(core::Point position, core::Point notches)
{
    WheelEvent event(position, notches);
    if (DisplayObject* under = receiverAt(position))
        under->dispatch(event);
}

void Stage::cancelTouches()
{
    _touches->cancelAll();
}

host::Bitmap Stage::takePicture()
{
    return host::Device::current().capture();
}

host::Bitmap Stage::takePicture(DisplayObject& object, double scale, std::optional<core::Rect> area)
{
    validate();
    const core::Rect shown = area ? *area : object.localBounds();
    const RenderTexture canvas(shown.size(), scale);
    Renderer::Pass pass(*_renderer, &canvas.sheet());
    // Shifts the area's corner to pixel 0: with x = 10 and a scale of 2, the offset is -20 and 10
    // * 2 - 20 = 0.
    Painter(*_renderer, {scale, 0, 0, scale, -shown.x * scale, -shown.y * scale}).drawContent(object);
    return pass.read();
}

DisplayObject* Stage::objectAt(core::Point point)
{
    if (!core::Rect{0, 0, stageWidth(), stageHeight()}.contains(point))
        return nullptr;
    DisplayObject* const hit = Sprite::objectAt(point);
    return hit ? hit : this;
}

void Stage::onDispose()
{
    Sprite::onDispose();
    for (const auto& follower : std::exchange(_frameFollowers, {}))
        if (follower)
            follower->_followsFrames = false;
}

DisplayObject* Stage::receiverAt(core::Point position)
{
    if (!_running)
        return nullptr;
    validate();
    return hitTest(position);
}

void Stage::step(double seconds)
{
    if (!_running)
        return;
    enterFrame(seconds);
    _animator.advance(seconds);
    validate();
}

// Listeners may dispose the stage, which empties the list, so the loop checks `isDisposed` before
// it uses an index.
void Stage::enterFrame(double seconds)
{
    // `_followsFrames` tells whether an object is in this list, so it is lowered for a living
    // entry that is dropped.
    std::erase_if(_frameFollowers, [](const core::Ref<DisplayObject>& follower) {
        if (follower)
            follower->_followsFrames = follower->stage() && follower->hasListener(ENTER_FRAME);
        return !follower || !follower->_followsFrames;
    });
    // By index, because listeners add followers; those begin with the next step.
    for (std::size_t i = 0, count = _frameFollowers.size(); i < count && !isDisposed(); ++i)
        if (DisplayObject* follower = _frameFollowers[i].get(); follower && follower->stage()) {
            FrameEvent event(seconds);
            follower->dispatch(event);
        }
}

void Stage::draw()
{
    if (!_running)
        return;
    validate();
    // Taken after validation, so pictures made by its listeners are not counted in the frame: 120
    // before and 134 after give 14.
    const unsigned callsBefore = _renderer->drawCalls();
    Renderer::Pass pass(*_renderer, nullptr);
    // The device has cleared to black.
    if (_colour != 0)
        pass.clear(_colour, 1);
    Painter(*_renderer, toViewport()).drawContent(*this);
    pass.finish();
    _drawCalls = static_cast<int>(_renderer->drawCalls() - callsBefore);
}

core::Matrix Stage::toViewport() const
{
    const core::Rect& viewport = host::Device::current().viewport();
    // Each axis has its own scale: 800 by 600 units on 1600 by 900 pixels give 2 and 1.5, and
    // `pixelScale` reports the 1.5.
    return core::Matrix::scaling(viewport.width / stageWidth(), viewport.height / stageHeight());
}

} // namespace scene
