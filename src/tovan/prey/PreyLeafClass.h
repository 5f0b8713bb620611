#pragma once

#include "tovan/prey/PreyBaseClass.h"

namespace tovan {

/// Flees into the heart of a hiding plant, where it can be neither seen nor eaten until the koi has gone.
class PreyLeafClass final : public PreyBaseClass {
public:
    using PreyBaseClass::PreyBaseClass;

private:
    void initialize() override;
    void PerformMove(double seconds) override;
    void DestroyDataWhenDie() override;
    bool IsInHidingPlace() const;
    void SetHiding(bool hiding);

    bool _hiding = false;
};

} // namespace tovan
