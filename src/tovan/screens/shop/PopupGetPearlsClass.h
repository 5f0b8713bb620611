#pragma once

#include "tovan/ui/PopupBaseClass.h"

namespace tovan {

/// The pearl list as a pop-up, for wherever the player runs short. There is one at a time.
class PopupGetPearlsClass final : public PopupBaseClass {
public:
    static void ShowGetPearlsPopup();
    /// Null unless it exists.
    static PopupGetPearlsClass* Obj() { return _shown.get(); }

    PopupGetPearlsClass() { _showPearls = true; }

private:
    static inline core::Ref<PopupGetPearlsClass> _shown;

    void initialize() override;
};

} // namespace tovan
