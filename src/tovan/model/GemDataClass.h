#pragma once

#include <string_view>

namespace tovan {

/// The rules of gem ids: a symbol in the low four bits, joined with a colour in the next four. A gem without colour
/// bits takes its colour from what it is made of.
class GemDataClass final {
public:
    GemDataClass() = delete;

    static constexpr int SYMBOL_NOTHING = 0;
    static constexpr int SYMBOL_TRIANGLE = 1;
    static constexpr int SYMBOL_SQUARE = 2;
    static constexpr int SYMBOL_HEXAGON = 3;
    static constexpr int SYMBOL_CIRCLE = 4;
    static constexpr int SYMBOL_TEARDROP = 5;
    static constexpr int SYMBOL_DOUBLE_TRIANGLE = 6;
    static constexpr int SYMBOL_DOUBLE_SQUARE = 7;
    static constexpr int SYMBOL_DOUBLE_HEXAGON = 8;
    static constexpr int SYMBOL_DOUBLE_CIRCLE = 9;
    static constexpr int SYMBOL_DOUBLE_TEARDROP = 10;

    static constexpr int COLOUR_NOTHING = 0x00;
    static constexpr int COLOUR_WHITE = 0x10;
    static constexpr int COLOUR_RED = 0x20;
    static constexpr int COLOUR_BLUE = 0x30;
    static constexpr int COLOUR_YELLOW = 0x40;
    static constexpr int COLOUR_PURPLE = 0x50;
    static constexpr int COLOUR_ORANGE = 0x60;

    static constexpr int GemSymbolFromID(int id) { return id & 0x0F; }
    static constexpr int GemColourFromID(int id) { return id & 0xF0; }
    static constexpr bool GemHasNoColour(int id) { return GemColourFromID(id) == COLOUR_NOTHING; }
    /// 0 for none, then white, red, blue, yellow, purple and orange.
    static constexpr int GemColourIndexFromID(int id) { return GemColourFromID(id) >> 4; }
    static int GemColourFromPreyID(int preyKind);

    /// Empty for a symbol or a colour that has no picture.
    static std::string_view GemSymbolTextureNameFromID(int id);
    static std::string_view GemColourTextureNameFromID(int id);
};

} // namespace tovan
