#pragma once

#include "lib/utils/Vector2.h"
#include "platform/scene/DisplayObject.h"

namespace tovan {

class CutsceneAscensionClass;
class ScreenPondClass;

/// The end of a koi's road: takes it from the player's koi, pays for it, runs the cutscene, and hands over to the
/// rewards when the player continues from the share bar. One of the pond's parts.
class PondAscension final : public core::Object {
public:
    explicit PondAscension(ScreenPondClass& pond) : _pond(pond) {}

    void Start();
    /// Takes away whatever is left of an ascension.
    void Reset();

    /// From the start until the player continues.
    bool IsRunning() const { return _running; }
    void FrameUpdate(int now);
    bool AllowFishUpdate() const;
    std::optional<lib::Vector2> CameraTarget() const;

private:
    void ShowShareBar();
    void OnContinue();

    ScreenPondClass& _pond;
    /// Outlasts the run, since the dragon stays behind the rewards.
    std::shared_ptr<CutsceneAscensionClass> _cutscene;
    core::Ref<scene::DisplayObject> _shareBar;
    bool _running = false;
};

} // namespace tovan
