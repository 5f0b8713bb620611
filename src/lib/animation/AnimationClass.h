#pragma once

#include "platform/core/Value.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TriangleImage.h"

namespace lib {

/// Bends a picture through a looping series of grids. A soft-bodied creature holds one and shows its image.
/// Animations of one name share their key frames and their texture, which are those that the first of them was given.
class AnimationClass final {
public:
    /// Gives milliseconds.
    using Clock = std::function<double()>;

    /// Adds the image to the parent. Throws when the data do not hold the key frames that they announce.
    AnimationClass(const core::Value& data, scene::TexturePtr texture, const std::string& name, scene::Sprite& parent,
                   Clock clock);

    /// Moves the loop on by the time since the last call; the first call, by the whole reading of the clock.
    void FrameRender();
    /// The phase, from 0 to 1.
    double Thumb() const { return _phase; }
    /// Of one loop, in milliseconds.
    double Duration() const { return _duration; }
    void SetDuration(double milliseconds) { _duration = milliseconds; }

    double scaleX() const { return _image->scaleX(); }
    void setScaleX(double scale) { _image->setScaleX(scale); }
    double scaleY() const { return _image->scaleY(); }
    void setScaleY(double scale) { _image->setScaleY(scale); }

private:
    struct Loop;

    static std::shared_ptr<const Loop> LoopNamed(const std::string& name, const core::Value& data,
                                                 scene::TexturePtr texture);
    void TakePose();

    std::shared_ptr<const Loop> _loop;
    core::Ref<scene::TriangleImage> _image;
    Clock _clock;
    double _duration;
    double _phase = 0;
    double _lastReading = 0;
};

} // namespace lib
