#pragma once

#include "tovan/koi/KoiPond.h"

#include <vector>

namespace tovan {

class ScreenPondClass;

/// The pond screen as the koi in it know it. One of the pond's parts.
class KoiSurroundings final : public KoiPond {
public:
    explicit KoiSurroundings(ScreenPondClass& pond) : _pond(pond) {}

    scene::Sprite& Environment() const override;
    double WorldMoveLimit() const override;
    std::span<const Obstacle> StingingPlants() override;
    std::span<const Obstacle> HidingPlants() override;
    bool IsMating() const override;
    const FishClass* PlayerKoi() const override;
    bool IsInView(lib::Vector2 centre, core::Size size) const override;
    void DestroyTap() override;
    void DisplayDamageFrame() override;
    void DetachStickyPrey(MovingObject& host) override;

private:
    ScreenPondClass& _pond;
    /// Filled anew for every answer.
    std::vector<Obstacle> _obstacles;
};

} // namespace tovan
