#pragma once

#include "tovan/ui/HeaderBox.h"

namespace tovan {

/// The player's dragon points. Lives in a header and keeps itself current.
class HeaderDragonPointsClass final : public HeaderBox {
public:
    static constexpr double WIDTH = 72;

    HeaderDragonPointsClass();

private:
    void Refresh();
};

} // namespace tovan
