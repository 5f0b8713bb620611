#pragma once

#include "platform/scene/SlicedImage.h"

namespace tovan {

/// The red frame around the pond screen, and the alarm that is as loud as the frame is strong. Both swell while the
/// koi is stung and then fade, by frame passes rather than by seconds.
class DamageFrame final : public scene::SlicedImage {
public:
    DamageFrame();

    void Sting();
    /// Once in every pass, after the koi has had its chance to be stung.
    void FrameUpdate(bool hurried);
    /// Stops the alarm until the next pass.
    void Silence();
    void Reset() { SetStrength(0); }

private:
    void SetStrength(int strength);

    int _strength = 0;
    bool _stung = false;
};

} // namespace tovan
