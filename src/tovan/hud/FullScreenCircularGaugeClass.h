#pragma once

#include "platform/scene/Sprite.h"

namespace tovan {

class CircularGauge;

/// The large ring that fills around a wooing or a hatching egg. It fades in and out on real time, swelling a little as
/// it does. The pond screen keeps the one ring in its world.
class FullScreenCircularGaugeClass final : public scene::Sprite {
public:
    FullScreenCircularGaugeClass();

    void Show();
    void Hide();
    void HideImmediately();

    /// How full it is, from 0 to 1.
    double Value() const;
    void SetValue(double value);

    /// Whether the pond keeps it at the camera's centre.
    bool FollowCamera() const { return _followCamera; }
    void SetFollowCamera(bool follow) { _followCamera = follow; }

private:
    /// Asks for the ring's pictures, once.
    void LoadRing();
    /// Adds the ring once its pictures are in the store.
    void AddRing();
    void advanceTime(double seconds);
    void Fade(double seconds);
    void UpdateScale();

    /// Null until the pictures have arrived.
    std::shared_ptr<scene::DisplayObject> _back;
    std::shared_ptr<CircularGauge> _fill;
    double _value = 0;
    bool _asked = false;
    /// Alpha a second.
    double _fadeRate = 0;
    /// Seconds spent fading since it was last hidden.
    double _elapsed = 0;
    bool _followCamera = false;
};

} // namespace tovan
