#pragma once

#include "lib/utils/Vector2.h"
#include "platform/scene/Image.h"

#include <array>

namespace tovan {

class ScreenPondClass;

/// A plant drawn in three layers, so that a koi swims between its leaves. The object itself is the bottom layer; the
/// upper two lie in the pond's plant holders, sway, and take on its look with every step.
class ThreeLayerPlant : public scene::Image {
public:
    /// The textures are the root name followed by "_Bottom", "_Middle" and "_Top".
    ThreeLayerPlant(const ScreenPondClass& pond, const std::string& rootName);

    /// The bottom texture's, however the plant is turned or scaled.
    double width() const override { return ownSize().width; }
    double height() const override { return ownSize().height; }
    double Radius() const { return width() / 2; }
    lib::Vector2 Position() const { return {x(), y()}; }

    void FrameUpdate(double seconds);

private:
    /// An upper layer on one leg of its sway. Offsets are from the plant's centre.
    struct Leaves {
        core::Ref<scene::Image> image;
        core::Point offset, from, to;
        double elapsed = 0;
        double duration = 0;

        void Sway(double seconds);
    };

    void onDispose() override;

    /// Top, then middle.
    std::array<Leaves, 2> _upper;
};

/// Shelters prey, and brushes sticky prey off a koi.
class HidingPlant final : public ThreeLayerPlant {
public:
    explicit HidingPlant(const ScreenPondClass& pond, const std::string& rootName = "HidingPlant")
        : ThreeLayerPlant(pond, rootName)
    {
    }
};

/// Stings the player's koi; other koi steer around it.
class StingingPlant final : public ThreeLayerPlant {
public:
    explicit StingingPlant(const ScreenPondClass& pond, const std::string& rootName = "StingingPlant")
        : ThreeLayerPlant(pond, rootName)
    {
    }
};

} // namespace tovan
