#pragma once

#include "lib/controls/ControlOptions.h"
#include "platform/ui/LayoutGroup.h"

namespace tovan {

class FishClass;
class GeneticsClass;
class LevelGaugeClass;

/// One of the player's koi swimming over a glow, between its level ring and the button that takes it into the pond.
/// The main menu and the koi details each own one.
class KoiShowcase final : public ui::LayoutGroup {
public:
    explicit KoiShowcase(lib::TapHandler onPlay);

    /// Null leaves only the glow and the button.
    void RefreshFishImage(const std::shared_ptr<GeneticsClass>& koi);
    /// Throws while no koi is shown.
    FishClass& Fish() const;

private:
    std::shared_ptr<ui::Control> _fishDisplayWindow;
    std::shared_ptr<LevelGaugeClass> _levelGauge;
    core::Ref<FishClass> _fish;
};

} // namespace tovan
