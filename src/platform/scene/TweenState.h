#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Easing.h"

#include <optional>
#include <vector>

namespace scene {

/// A running tween, owned by its animator and described through `Tween` handles. A delayed call is one without a target
/// or tracks, which lasts as long as the owner of its completion callback.
class TweenState final {
public:
    /// One number on its way.
    struct Track {
        /// Gives `from` at the start; empty when that is fixed.
        std::function<double()> get;
        std::function<void(double)> set;
        double from;
        double to;
    };

    TweenState(core::Object* target, double seconds);

    core::Object* target() const { return _target ? _target->get() : nullptr; }
    bool isActive() const { return !_ended && (_target ? target() != nullptr : static_cast<bool>(onComplete)); }
    void end() { _ended = true; }
    void advance(double seconds);

    std::vector<Track> tracks;
    core::Easing easing = core::Easing::Linear;
    /// What is left of the delay, or of the pause between passes.
    double waitSeconds = 0;
    double pauseSeconds = 0;
    int passesLeft = 1;
    bool reverses = false;
    bool paused = false;
    core::Callback<> onStart;
    core::Callback<> onUpdate;
    core::Callback<> onRepeat;
    core::Callback<> onComplete;

private:
    void start();
    void show(double progress);
    void endPass();

    std::optional<core::Ref<core::Object>> _target;
    double _passSeconds;
    double _elapsed = 0;
    bool _started = false;
    bool _backwards = false;
    bool _ended = false;
};

} // namespace scene
