#pragma once

#include "platform/scene/Image.h"

namespace scene {

/// An image that shows its textures one after another. It stands on its first frame until it is played, and puts itself
/// on the animation clock for as long as it plays.
class FrameAnimation : public Image {
public:
    /// The last frame has been shown for its time: at the end, or at the end of each loop.
    static constexpr std::string_view COMPLETE = "complete";

    /// Throws without frames or without a positive rate.
    FrameAnimation(std::vector<TexturePtr> frames, double framesPerSecond);

    /// Goes on from the current frame. One that is complete must be stopped first.
    void play();
    void pause();
    /// Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return _playing; }
    /// Whether it has run to its end without looping.
    bool isComplete() const { return _position >= frameCount(); }

    /// True at first.
    bool loops() const { return _loops; }
    void setLoops(bool loops) { _loops = loops; }

    int frameCount() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const;
    void setCurrentFrame(int frame);

private:
    void advance(double seconds);

    std::vector<TexturePtr> _frames;
    double _framesPerSecond;
    /// In frames.
    double _position = 0;
    bool _loops = true;
    bool _playing = false;
};

} // namespace scene
