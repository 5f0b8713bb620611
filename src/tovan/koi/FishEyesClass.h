#pragma once

#include "platform/scene/Image.h"

namespace tovan {

/// A koi's eyes, which blink now and then and stay shut while it is in pain. At the koi's origin they lie on its head.
class FishEyesClass final : public scene::Image {
public:
    static constexpr std::string_view FRAME_PREFIX = "EyeSprite";

    /// The frames are closed, focused and open. Throws when there are fewer.
    FishEyesClass(double scale, const std::vector<scene::TexturePtr>& frames);

    /// The owner calls `Tick` once the game clock, in milliseconds, has passed this.
    double NextTick() const { return _nextTick; }
    void Tick(double ticks);

    bool Pained() const { return _pained; }
    void SetPained(bool pained);
    void Normal() { SetPained(false); }

private:
    scene::TexturePtr _closed;
    scene::TexturePtr _open;
    double _nextTick = 0;
    bool _pained = false;
};

} // namespace tovan
