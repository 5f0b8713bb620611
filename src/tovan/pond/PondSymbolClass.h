#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/Sprite.h"

namespace tovan {

/// The carved stone near the rim of one pond size at which that size's portal opens. Its sign lights up when it has.
/// The decoration manager makes and places it.
class PondSymbolClass final : public scene::Sprite {
public:
    PondSymbolClass(int index, bool activated) : _index(index), _activated(activated) {}

    bool IsActivated() const { return _activated; }
    void Activate();

private:
    void initialize() override;
    void ShowSign();

    int _index;
    bool _activated;
    core::Ref<scene::Image> _sign;
};

} // namespace tovan
