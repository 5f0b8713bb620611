/*
 * Runs an armature's current animation and shows it through a display object that shares its
 * figure. A step of time moves the state on, poses the figure and only then dispatches events, so
 * listeners find the new pose in place.
 */
#include "platform/armature/Armature.h"

#include <fmt/core.h>

#include <stdexcept>

namespace armature {
namespace {

class FigureDisplay final : public scene::DisplayObject {
public:
    explicit FigureDisplay(std::shared_ptr<const Figure> figure) : _figure(std::move(figure))
    {
        setName(_figure->data().name);
    }

    core::Rect boundsThrough(const core::Matrix& matrix) const override { return _figure->boundsThrough(matrix); }

private:
    void render(scene::Painter& painter) override { _figure->draw(painter); }

    // Shared with the armature, so the figure outlives a disposed display and the next one shows
    // it as it stands.
    std::shared_ptr<const Figure> _figure;
};

} // namespace

Armature::Armature(std::shared_ptr<const ArmatureData> data, const scene::Atlas& atlas)
    : _figure(std::make_shared<Figure>(std::move(data), atlas)), _formerPose(_figure->pose())
{
}

const std::shared_ptr<scene::DisplayObject>& Armature::display()
{
    if (!_display || _display->isDisposed())
        _display = scene::make<FigureDisplay>(_figure);
    return _display;
}

void Armature::play(std::string_view animationName, int loopCount)
{
    // Looked up before anything changes, so an unknown name leaves the present animation as it
    // was.
    const AnimationData* animation = _figure->data().findAnimation(animationName);
    if (!animation)
        throw std::runtime_error(
            fmt::format(R"(Armature "{}" has no animation "{}")", _figure->data().name, animationName));
    // One step can pass the end of one loop and the beginning of the next.
    _undeliveredFrames.reserve(2 * animation->events.size());
    // Must be saved before `takePose` samples the new animation, as the fade-in blends from it.
    _formerPose = _figure->pose();
    _state.emplace(*animation, loopCount);
    _stopped = false;
    takePose();
}

void Armature::resume()
{
    _stopped = false;
    if (const auto& animations = _figure->data().animations; !_state && !animations.empty())
        play(animations.front().name);
}

void Armature::advanceTime(double seconds)
{
    // Written this way round, the test turns away NaN as well as negative steps.
    if (!isPlaying() || !(seconds >= 0))
        return;
    _state->advance(seconds, _undeliveredFrames);
    if (_state->isComplete())
        _undeliveredCompletion = &_state->data();
    takePose();
    deliverEvents();
}

void Armature::discardEvents()
{
    _undeliveredFrames.clear();
    _undeliveredCompletion = nullptr;
}

void Armature::takePose()
{
    _figure->pose().sample(_state->data(), _state->currentTime());
    // At a weight of 0.25 the former pose still counts for 0.75.
    if (const double weight = _state->weight(); weight < 1)
        _figure->pose().blendTowards(_formerPose, 1 - weight);
}

void Armature::deliverEvents()
{
    // A listener may release the armature while this loop still uses its members.
    const auto keepAlive = core::pin(*this);
    while (!_undeliveredFrames.empty()) {
        ArmatureEvent event(FRAME_EVENT, _undeliveredFrames.front()->label);
        // Erased before the dispatch, since a listener may clear the list. The event stays valid:
        // its name refers to the label in the animation data, not to the list.
        _undeliveredFrames.erase(_undeliveredFrames.begin());
        dispatch(event);
    }
    // Read after the frame events, so their listeners can still discard it, and emptied before the
    // dispatch, so a nested step does not deliver it again.
    if (const AnimationData* completed = std::exchange(_undeliveredCompletion, nullptr)) {
        ArmatureEvent event(COMPLETE, completed->name);
        dispatch(event);
    }
}

} // namespace armature
