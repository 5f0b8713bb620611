#pragma once

#include "lib/utils/Vector2.h"
#include "platform/core/EventDispatcher.h"

namespace tovan {

/// A scripted sequence in the pond: events at set times of the game clock, and `ui::COMPLETE` at its end. The pond
/// advances its one cutscene first in every frame.
class CutsceneBaseClass : public core::EventDispatcher {
public:
    /// Times are the game clock in milliseconds.
    virtual void Start(int now);
    /// Fires what is due, the last registered first.
    void FrameUpdate(int now);

    /// None leaves the camera to the pond.
    virtual std::optional<lib::Vector2> CameraTarget() const { return std::nullopt; }
    /// Whether the pond goes on moving its koi meanwhile.
    virtual bool AllowFishUpdate() const { return false; }

protected:
    /// In seconds from the start. With a duration the event fires in every frame of it, otherwise once.
    void RegisterCutsceneEvent(double triggerTime, core::Callback<> callback, double duration = -1);
    void OnCutsceneEnded();

private:
    struct TimedEvent {
        double triggerTime;
        core::Callback<> callback;
        double duration;
    };

    std::vector<TimedEvent> _events;
    int _startTime = 0;
    double _elapsed = 0;
};

} // namespace tovan
