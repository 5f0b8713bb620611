#pragma once

#include "tovan/shell/PondLink.h"

namespace ui {
class Screen;
}

namespace tovan {

class ScreenPondClass;

/// Leads the game controller's calls into the pond screen, and owns that screen for the controller.
class PondScreenLink final : public PondLink {
public:
    /// The navigator's factory. The first call makes the one pond; each brings it up to date with the current koi.
    static std::shared_ptr<ui::Screen> GetScreenPondInstance();

    explicit PondScreenLink(std::shared_ptr<ScreenPondClass> pond) : _pond(std::move(pond)) {}
    ~PondScreenLink() override;

    std::shared_ptr<GeneticsClass> PlayerKoi() const override;
    void GemDataReinitialised() override;

private:
    std::shared_ptr<ScreenPondClass> _pond;
};

} // namespace tovan
