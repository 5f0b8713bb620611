/*
 * Keeps one fractional position, counted in frames, from which both the shown texture and the end
 * of the run are worked out. While it plays, the animation clock feeds seconds to `advance`, which
 * moves that position.
 */
#include "platform/scene/FrameAnimation.h"

#include "platform/scene/Tween.h"

#include <stdexcept>

namespace scene {

namespace {

/// In frames: keeps steps that add up to a whole frame from falling just short of it.
constexpr double FRAME_ROUNDING_SLACK = 1e-9;

} // namespace

FrameAnimation::FrameAnimation(std::vector<TexturePtr> frames, double framesPerSecond)
    : _frames(std::move(frames)), _framesPerSecond(framesPerSecond)
{
    if (_frames.empty() || !(framesPerSecond > 0))
        throw std::invalid_argument("A frame animation needs frames and a positive rate");
    setCurrentFrame(0);
}

void FrameAnimation::play()
{
    if (isComplete())
        return;
    _playing = true;
    animate(*this, &FrameAnimation::advance);
}

void FrameAnimation::pause()
{
    _playing = false;
    stopAnimating(*this);
}

void FrameAnimation::stop()
{
    pause();
    setCurrentFrame(0);
}

int FrameAnimation::currentFrame() const
{
    return std::min(static_cast<int>(_position), frameCount() - 1);
}

void FrameAnimation::setCurrentFrame(int frame)
{
    setTexture(_frames.at(static_cast<std::size_t>(frame)));
    // Ten additions of 0.1 make 0.9999999999999999, which would still truncate to frame 0; the
    // slack lifts it past 1.
    _position = frame + FRAME_ROUNDING_SLACK;
}

void FrameAnimation::advance(double seconds)
{
    _position += seconds * _framesPerSecond;
    const bool ended = isComplete();
    // The remainder keeps the overshoot: with 4 frames, 4.5 goes on from 0.5.
    if (ended && _loops)
        _position = std::fmod(_position, frameCount());
    else if (ended)
        pause();
    setTexture(_frames[currentFrame()]);
    // Sent last, so a listener finds the new state settled.
    if (ended)
        dispatch(COMPLETE);
}

} // namespace scene
