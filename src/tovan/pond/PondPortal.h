#pragma once

#include "lib/armature/ArmatureInstance.h"
#include "platform/scene/Tween.h"

namespace tovan {

class GemProgressDataClass;
class GeneticsClass;
class PondSymbolClass;
class ScreenPondClass;

/// The road from a koi's gems to its next pond: the nudge to craft, the way to the portal symbol, the orbs' delivery
/// and the opening, which grows the pond or, in the largest, lets the koi ascend. One of the pond's parts.
class PondPortal final : public core::Object {
public:
    explicit PondPortal(ScreenPondClass& pond) : _pond(pond) {}

    void GemsNeedToBeCrafted(const GemProgressDataClass& progress);
    void GemPortalCreated();
    bool GemPortalActivateCheck();
    void GemDataReinitialised();

    void FrameUpdate();
    void ResetReminder() { _strayingSince.reset(); }
    /// Forgets a portal that is on its way, with its orbs and its burst.
    void Reset();

private:
    enum class Stage { Collecting, OnTheWay, Delivering, Delivered };

    GeneticsClass& Record() const;
    /// Null until the decorations have one for the pond's size.
    PondSymbolClass* Symbol() const;
    void AddOrbs();
    void ShowTheWay();
    void Remind();
    void Activate();
    void GrowPond();
    void StartBurst(const PondSymbolClass& symbol);
    void EndBurst();

    ScreenPondClass& _pond;
    Stage _stage = Stage::Collecting;
    /// Real milliseconds at which the koi was first seen heading elsewhere.
    std::optional<double> _strayingSince;
    std::optional<lib::ArmatureInstance> _burst;
    scene::Tween _burstFade;
};

} // namespace tovan
