#pragma once

#include "lib/armature/ArmatureInstance.h"
#include "platform/scene/Image.h"
#include "tovan/pond/CutsceneBaseClass.h"

namespace tovan {

class PlayerFishClass;
class ScreenPondClass;

/// The player's koi rises in a whirl of light and becomes a dragon. After its end the dragon stays, with the lights
/// floating about it, until the cutscene is disposed.
class CutsceneAscensionClass final : public CutsceneBaseClass {
public:
    /// Starts loading the dragon's pictures. The pond must have a player koi.
    explicit CutsceneAscensionClass(ScreenPondClass& pond);

    void Start(int now) override;
    std::optional<lib::Vector2> CameraTarget() const override;
    bool AllowFishUpdate() const override { return true; }

    /// Null until the dragon has appeared.
    scene::TexturePtr DragonTexture() const { return _dragon ? _dragon->texture() : nullptr; }

private:
    void onDispose() override;

    void SwellKoi();
    void StartArmature();
    void RestoreKoiScale();
    void HoldKoiInPlace();
    void OnFrameEvent(const std::string& label);
    void OnAnimationComplete(const std::string& animation);
    void ShowDragon();

    ScreenPondClass& _pond;
    core::Ref<PlayerFishClass> _koi;
    lib::ArmatureInstance _armature;
    core::Ref<scene::Image> _dragon;
};

} // namespace tovan
