#pragma once

#include "tovan/prey/PreyBaseClass.h"

namespace tovan {

/// Lets the koi come close, then gathers itself and dashes off. Nothing sticks to it.
class PreyAngelClass final : public PreyBaseClass {
public:
    using PreyBaseClass::PreyBaseClass;

private:
    void initialize() override;
    void UpdateStatus() override;
    bool CanCalmDown() const override { return !_dashing; }
    void PerformMove(double seconds) override;
    void EndDash();

    bool _dashing = false;
};

} // namespace tovan
