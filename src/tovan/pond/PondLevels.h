#pragma once

#include "platform/core/Object.h"

namespace tovan {

class GeneticsClass;
class ScreenPondClass;

/// What the pond makes of the koi's experience: it grows the koi, keeps the header's gauge current and announces new
/// levels. One of the pond's parts.
class PondLevels final : public core::Object {
public:
    explicit PondLevels(ScreenPondClass& pond) : _pond(pond) {}

    /// Listens to that record, and to no other. Null for none.
    void Follow(GeneticsClass* record);
    void LevelUpInfoPanelTouched();

private:
    void OnLevelGained();
    void OnMidLevelGained();
    void OnXpGained();

    ScreenPondClass& _pond;
    core::Ref<GeneticsClass> _record;
};

} // namespace tovan
