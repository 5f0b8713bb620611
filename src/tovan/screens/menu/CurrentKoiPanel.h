#pragma once

#include "lib/controls/ControlOptions.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"

namespace tovan {

class GeneticsClass;
class KoiShowcase;

/// The top of the main menu: the koi being played swims between its level and the button that leads back to the pond.
class CurrentKoiPanel final : public ui::LayoutGroup {
public:
    explicit CurrentKoiPanel(lib::TapHandler onPlay);

    /// Null leaves the water empty.
    void RefreshFishImage(const std::shared_ptr<GeneticsClass>& koi);

private:
    std::shared_ptr<ui::Label> _name;
    std::shared_ptr<KoiShowcase> _showcase;
};

} // namespace tovan
