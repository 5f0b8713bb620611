#pragma once

#include "platform/ui/Screen.h"

namespace tovan {

/// One of the game's screens and the ways out of it.
struct ScreenRow {
    std::string id;
    std::shared_ptr<ui::Screen> (*make)();
    /// It asks for each of these with the event "show" and the id, capitalised.
    std::vector<std::string> leadsTo;
};

std::vector<ScreenRow> ScreenTable();

} // namespace tovan
