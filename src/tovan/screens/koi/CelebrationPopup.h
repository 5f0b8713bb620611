#pragma once

#include "lib/armature/ArmatureInstance.h"
#include "tovan/ui/PopupBaseClass.h"

#include <optional>

namespace tovan {

/// What the pop-ups of a celebration share: an opaque ground, "Congratulations!" over a subtitle, and turning rays
/// behind their subject. They have no close button.
class CelebrationPopup : public PopupBaseClass {
public:
    /// Whether one of them is waiting for the player's answer.
    static bool IsCelebrating();

protected:
    /// Repeats, and suits any subject.
    static constexpr std::string_view GLOW_BALL = "spinningrayglowball";

    CelebrationPopup() { _showCloseButton = false; }

    void InitialiseBackgroundSkin() override;
    void InitialiseTitleLabel() override;
    void InitialiseTitleLayout() override;

    /// The rays lie behind the titles. They stand still until they are given an animation.
    void CreateBackgroundGlow(core::Point centre, double scale, lib::ArmatureInstance::Options options);

    void onDispose() override;

    std::optional<lib::ArmatureInstance> _rays;
};

} // namespace tovan
