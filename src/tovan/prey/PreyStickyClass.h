#pragma once

#include "tovan/prey/PreyBaseClass.h"

namespace tovan {

/// Does not flee, but chases the koi or another prey, clings to it and slows it down. Its alarm says how hard it
/// chases. It cannot be eaten while it is on the koi, nor afterwards until it has fallen well behind.
class PreyStickyClass final : public PreyBaseClass {
public:
    PreyStickyClass(ScreenPondClass& pond, const PreyKind& kind);

    bool IsAttachedTo(const MovingObject& object) const { return _attached && _host == &object; }
    /// Lets go, but goes on chasing the same host.
    void Detach();

private:
    void initialize() override;
    void EnterLayer() override;
    void UpdateStatus() override;
    void UpdateVelocity(double seconds) override;
    void DestroyDataWhenDie() override;

    void FindHost();
    bool IsHostLost() const;
    lib::Vector2 StickPoint() const { return _host->GetStickablePosition(_hostIsKoi ? _koiBone : 0); }
    void UpdateVelocityWhenHaveTarget(double seconds);
    void Attach();
    void Cling();

    core::Ref<MovingObject> _host;
    bool _hostIsKoi = false;
    bool _attached = false;
    bool _justLeftKoi = false;
    /// On the game clock, in milliseconds.
    int _lastDetachment;
    int _koiBone;
    lib::Vector2 _attachOffset;
    double _attachRotation = 0;
    EffectsClass::Effect _drag;
};

} // namespace tovan
