#pragma once

#include "tovan/ui/PopupBaseClass.h"

namespace tovan {

/// Tells the player that the koi has run out of energy. Of its four choices only "Continue" does anything.
class PopupOutOfEnergyClass final : public PopupBaseClass {
private:
    void initialize() override;
};

} // namespace tovan
