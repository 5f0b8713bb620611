#pragma once

#include "platform/scene/Colour.h"
#include "platform/scene/Tween.h"

namespace tovan {

class PondBoundaryClass;
class ScreenPondClass;

/// Keeps the edge ring at the pond's size, and grows the pond by one size: the ring widens, and only when it has
/// arrived does the size itself change. One of the pond's parts.
class PondRim final : public core::Object {
public:
    explicit PondRim(ScreenPondClass& pond) : _pond(pond) {}

    /// Calls off any growth and shows the ring for the current size.
    void Reset();
    void Grow();
    bool IsExpanding() const { return _growth.isActive(); }

private:
    void Build(scene::Colour beyond);
    void OnGrown();

    ScreenPondClass& _pond;
    core::Ref<PondBoundaryClass> _ring;
    scene::Tween _growth;
};

} // namespace tovan
