#pragma once

#include "tovan/hud/CornerButton.h"

namespace tovan {

class GeneticsClass;
class ScreenPondClass;

/// Runs the gem button in the pond's bottom right corner, which opens the crafting sheet and receives a ball of energy
/// for every prey that counts towards a gem. The pond screen owns it, and adds the button to itself.
class GemCraftingButtonControllerClass final : public core::Object {
public:
    explicit GemCraftingButtonControllerClass(ScreenPondClass& pond);

    const std::shared_ptr<CornerButton>& GemCraftingButton() const { return _button; }

    /// Null is ignored.
    void SetCurrentFish(const std::shared_ptr<GeneticsClass>& koi);

    // The button shows while the game's flow and the header both want it. Neither does at first.
    void SetGameplayVisible(bool visible);
    void SetUiVisible(bool visible);

    void GemButtonTriggered();
    /// 0 is without end.
    void PulsateGemCraftingButton(int repeatCount = 1);

private:
    void Place();
    void SendEnergyBall();

    ScreenPondClass& _pond;
    std::shared_ptr<CornerButton> _button;
    core::Ref<GeneticsClass> _koi;
    bool _gameplayVisible = false;
    bool _uiVisible = false;
};

} // namespace tovan
