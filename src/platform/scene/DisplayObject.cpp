/*
 * Keeps an object's placement as separate parts, from which `transform` builds a matrix when asked
 * and caches it; setters that change a part must reset that cache. `moveToStage` handles joining
 * and leaving the stage, with the events for both. Frame events need a stage and a listener, so
 * `followFrames` is tried whenever either arrives.
 */
#include "platform/scene/DisplayObject.h"

#include "platform/scene/RaisedFlag.h"
#include "platform/scene/Stage.h"

#include <numbers>

namespace scene {

namespace {

// Each thread has its own count, which is right only for objects destroyed on the thread that made
// them.
thread_local std::size_t liveObjects = 0;

int depthOf(const DisplayObject* object)
{
    int depth = 0;
    for (; object; object = object->parent())
        ++depth;
    return depth;
}

} // namespace

DisplayObject::DisplayObject()
{
    ++liveObjects;
}

DisplayObject::~DisplayObject()
{
    --liveObjects;
}

std::size_t DisplayObject::liveCount()
{
    return liveObjects;
}

void DisplayObject::setPosition(core::Point position)
{
    _position = position;
    _transform.reset();
}

void DisplayObject::setPivot(double x, double y)
{
    _pivot = {x, y};
    _transform.reset();
}

void DisplayObject::alignPivot(double across, double down)
{
    // Bounds from -10 with a width of 100 give a pivot of 40 for 0.5. The position stays, so the
    // object may shift on the screen.
    const core::Rect own = localBounds();
    setPivot(own.x + own.width * across, own.y + own.height * down);
}

void DisplayObject::setScale(double x, double y)
{
    _scale = {x, y};
    _transform.reset();
}

void DisplayObject::setRotation(double radians)
{
    // Brought into the range from -pi to pi: three quarters of a turn become minus one quarter.
    _rotation = std::remainder(radians, 2 * std::numbers::pi);
    _transform.reset();
}

const core::Matrix& DisplayObject::transform() const
{
    if (!_transform) {
        core::Matrix placement{_scale.x, 0, 0, _scale.y, _position.x, _position.y};
        if (_rotation != 0 || _shear != 0) {
            placement.a = _scale.x * std::cos(_rotation);
            placement.b = _scale.x * std::sin(_rotation);
            placement.c = -_scale.y * std::sin(_rotation + _shear);
            placement.d = _scale.y * std::cos(_rotation + _shear);
        }
        // The pivot is moved to the origin first, so it ends up exactly at the position. With
        // pivot (10, 0), scale 2 and position (100, 50), the point (15, 0) goes to (110, 50).
        _transform = core::Matrix::translation(-_pivot.x, -_pivot.y).then(placement);
    }
    return *_transform;
}

void DisplayObject::setPlacement(const core::Matrix& placement)
{
    // A mirrored matrix has a negative determinant, and the sign is put into the vertical scale. A
    // flip from left to right thus becomes a half turn with a vertical scale of -1.
    const double mirror = placement.determinant() < 0 ? -1 : 1;
    _position = {placement.tx, placement.ty};
    _scale = {core::Point{placement.a, placement.b}.length(), mirror * core::Point{placement.c, placement.d}.length()};
    _rotation = std::atan2(placement.b, placement.a);
    _shear = std::atan2(-mirror * placement.c, mirror * placement.d) - _rotation;
    // Cached from the given matrix, without the rounding of a way through the parts. The next
    // setter to reset it has it rebuilt from them.
    _transform = core::Matrix::translation(-_pivot.x, -_pivot.y).then(placement);
}

core::Matrix DisplayObject::transformTo(const DisplayObject* space) const
{
    // Only the way to the common ancestor counts, so that a flattened object further up does no harm.
    core::Matrix up;
    core::Matrix spaceUp;
    const DisplayObject* object = this;
    // `lead` is how much deeper `object` is than `space`. The deeper one climbs, then both in
    // turn, until they meet at the common ancestor, or at null if there is none or `space` is
    // null.
    for (int lead = depthOf(object) - depthOf(space); object != space;) {
        if (lead >= 0) {
            up = up.then(object->transform());
            object = object->_parent;
            --lead;
        } else {
            spaceUp = spaceUp.then(space->transform());
            space = space->_parent;
            ++lead;
        }
    }
    return up.then(spaceUp.inverted());
}

void DisplayObject::setWidth(double width)
{
    // The scale is set from the unscaled width, whatever it was before: 100 for an own width of 50
    // gives 2. An empty object keeps its scale, as none could give it a width.
    if (const double own = localBounds().width; own != 0)
        setScaleX(width / own);
}

void DisplayObject::setHeight(double height)
{
    if (const double own = localBounds().height; own != 0)
        setScaleY(height / own);
}

void DisplayObject::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha)
{
    // Written so that NaN, which fails the comparison, becomes 0 too.
    _alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

void DisplayObject::removeFromParent()
{
    if (_parent)
        _parent->removeChild(*this);
}

DisplayObject* DisplayObject::objectAt(core::Point point)
{
    return localBounds().contains(point) ? this : nullptr;
}

core::EventDispatcher* DisplayObject::eventParent() const
{
    return _parent;
}

void DisplayObject::onListenerAdded(std::string_view type)
{
    if (type == ENTER_FRAME)
        followFrames();
}

void DisplayObject::onDispose()
{
    // The parent may hold the last reference, and letting go would destroy the object before the
    // base class has its turn.
    const auto keepAlive = core::pin(*this);
    removeFromParent();
    EventDispatcher::onDispose();
}

void DisplayObject::moveToStage(Stage* stage)
{
    if (stage == _stage)
        return;
    if (stage) {
        // Set before the event, so that listeners find the stage; on leaving it is cleared only
        // after the event, for the same reason.
        _stage = stage;
        followFrames();
        onAddedToStage();
        dispatch(ADDED_TO_STAGE);
        return;
    }

    const Sprite* const parent = _parent;
    // A listener may remove the object again and come back here; the flag keeps the event from
    // being sent twice.
    if (!_leavingStage) {
        const RaisedFlag leaving(_leavingStage);
        onRemovedFromStage();
        dispatch(REMOVED_FROM_STAGE);
    }
    // A listener may have found the object a new home.
    if (_parent == parent)
        _stage = nullptr;
}

void DisplayObject::followFrames()
{
    // The flag keeps an object with several listeners from being entered more than once.
    if (_stage && !_followsFrames && hasListener(ENTER_FRAME)) {
        _followsFrames = true;
        _stage->_frameFollowers.emplace_back(this);
    }
}

} // namespace scene
