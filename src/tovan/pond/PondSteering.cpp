/*
 * Turns touches into a marker in the water, whose place is the koi's target. OnTouch() stores the
 * touch and the prey under it, then moves the marker or tries to create one. FollowFinger() and
 * FollowPrey() keep the marker up to date between touches, and Target() reports it. The last touch
 * is kept in screen coordinates and converted whenever it is needed.
 */
#include "tovan/pond/PondSteering.h"

#include "lib/platforms/CatchErrors.h"
#include "tovan/koi/Quarry.h"
#include "tovan/pond/PondParts.h"
#include "tovan/prey/PreyBaseClass.h"
#include "tovan/prey/PreyManagerClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

namespace {

/// A touch nearer to the koi than the root of this sends it nowhere.
constexpr double MIN_DISTANCE_SQUARED = 1000;
constexpr double MARKER_FRAMES_PER_SECOND = 30;
constexpr double MARKER_ALPHA = 0.5;

std::shared_ptr<scene::FrameAnimation> MakeMarker()
{
    auto marker = scene::make<scene::FrameAnimation>(AssetManagerClass::Obj->getTextures("ClickMarkerClass"),
                                                     MARKER_FRAMES_PER_SECOND);
    marker->setAlpha(MARKER_ALPHA);
    marker->alignPivot();
    return marker;
}

} // namespace

void PondSteering::TouchEventHandler(const scene::TouchEvent& event)
{
    // An exception from the handling goes to the game's error handler under this name.
    lib::CatchErrors("ScreenPondClass::TouchEventHandler", &GameClass::HandleError, [&] { OnTouch(event.touch); });
}

void PondSteering::OnTouch(const scene::Touch& touch)
{
    // A move leaves the flag alone. This comes before the cancelled test, so a cancelled touch can
    // still lift the finger.
    if (touch.phase != scene::TouchPhase::Moved)
        _fingerDown = touch.phase == scene::TouchPhase::Began;
    if (touch.cancelled)
        return;

    PondParts& parts = _pond.Parts();
    _lastTouch = touch.position;
    _touchedPrey = parts.prey ? parts.prey->IsTapOnPrey(TouchInWorld()) : nullptr;
    parts.hints.OnTouch(static_cast<bool>(_touchedPrey));
    if (IsMarkerShown())
        MoveMarker(_touchedPrey ? _touchedPrey->Position() : TouchInWorld());
    else
        CreateTap();
}

void PondSteering::CreateTap()
{
    if (!_pond.Fish() || _pond.Parts().surroundings.IsMating() || _pond.Parts().ascension.IsRunning())
        return;
    const lib::Vector2 way = TouchInWorld() - _pond.GetFishPosition();
    // Compares squares to spare a root: 30 units away gives 900 and is ignored, 40 gives 1600 and
    // counts.
    if (way.Dot(way) <= MIN_DISTANCE_SQUARED)
        return;
    if (!_marker)
        _marker = MakeMarker();
    // SendKoiTo() can come here with the marker already showing, which then only needs moving.
    if (!IsMarkerShown())
        _pond.Water().addChild(_marker)->play();
    MoveMarker(TouchInWorld());
}

void PondSteering::DestroyTap()
{
    if (!IsMarkerShown())
        return;
    _marker->removeFromParent();
    _marker->stop();
}

void PondSteering::SendKoiTo(const scene::DisplayObject& object)
{
    // The object's own origin stands in for a touch, so the usual path applies. The prey is
    // forgotten, or FollowPrey() would pull the marker back to it.
    _lastTouch = object.localToGlobal({});
    _touchedPrey = nullptr;
    CreateTap();
}

void PondSteering::Reset()
{
    DestroyTap();
    _fingerDown = false;
    _touchedPrey = nullptr;
}

void PondSteering::FollowFinger()
{
    // A finger held still marks a new place in the world as the environment moves beneath it.
    if (_fingerDown)
        MoveMarker(TouchInWorld());
}

void PondSteering::FollowPrey()
{
    // Dead prey is let go, and the marker stays where it last was.
    if (_touchedPrey && _touchedPrey->IsDead())
        _touchedPrey = nullptr;
    if (_touchedPrey)
        MoveMarker(_touchedPrey->Position());
}

std::optional<lib::Vector2> PondSteering::Target() const
{
    // No marker means no target, which callers must allow for.
    return IsMarkerShown() ? std::optional(lib::Vector2::MakeFromPoint(_marker->position())) : std::nullopt;
}

lib::Vector2 PondSteering::TouchInWorld() const
{
    return lib::Vector2::MakeFromPoint(_pond.Environment().globalToLocal(_lastTouch));
}

void PondSteering::MoveMarker(lib::Vector2 point)
{
    if (IsMarkerShown())
        _marker->setPosition(point.x, point.y);
}

} // namespace tovan
