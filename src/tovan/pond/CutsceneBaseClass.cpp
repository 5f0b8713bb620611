/*
 * Keeps a list of timed callbacks and fires them by comparing the elapsed seconds of the last
 * frame with those of this one.
 */
#include "tovan/pond/CutsceneBaseClass.h"

#include "platform/ui/Events.h"

#include <ranges>

namespace tovan {

void CutsceneBaseClass::Start(int now)
{
    _startTime = now;
    _elapsed = 0;
}

void CutsceneBaseClass::FrameUpdate(int now)
{
    const double before = std::exchange(_elapsed, (now - _startTime) / 1000.0);
    for (const auto& [triggerTime, callback, duration] : std::views::reverse(_events))
        if (_elapsed >= triggerTime && (duration > 0 ? _elapsed < triggerTime + duration : before < triggerTime))
            callback();
}

// Without a duration the time must be above 0, since the event fires on crossing it: 8.6 fires
// between 8.59 and 8.61.
void CutsceneBaseClass::RegisterCutsceneEvent(double triggerTime, core::Callback<> callback, double duration)
{
    _events.push_back({triggerTime, std::move(callback), duration});
}

void CutsceneBaseClass::OnCutsceneEnded()
{
    dispatch(ui::COMPLETE);
}

} // namespace tovan
