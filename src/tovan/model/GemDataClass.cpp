/*
 * Turns the two halves of a gem id into picture names, and a prey kind into the colour it gives.
 */
#include "tovan/model/GemDataClass.h"

#include <array>

namespace tovan {

namespace {

// Four bits index each table.
constexpr std::array<std::string_view, 16> SYMBOL_TEXTURES = {
    "",         "symbol5",  "symbol1",  "symbol3",  "symbol2",  "symbol4",
    "symbol55", "symbol11", "symbol33", "symbol22", "symbol44",
};
constexpr std::array<std::string_view, 16> COLOUR_TEXTURES = {
    "", "gemBase3", "gemBase2", "gemBase1", "gemBase4", "gemBase5", "gemBase6",
};

} // namespace

int GemDataClass::GemColourFromPreyID(int preyKind)
{
    enum { DART = 1, TADPOLE = 3, STICKY = 4, PUFFER = 6, LEAF = 7 };
    static constexpr std::pair<int, int> COLOURS[] = {
        {DART, COLOUR_RED},      {TADPOLE, COLOUR_BLUE}, {STICKY, COLOUR_YELLOW},
        {PUFFER, COLOUR_PURPLE}, {LEAF, COLOUR_ORANGE},
    };
    for (const auto& [kind, colour] : COLOURS)
        if (kind == preyKind)
            return colour;
    // COLOUR_NOTHING is 0, so a caller can test the result as a condition.
    return COLOUR_NOTHING;
}

std::string_view GemDataClass::GemSymbolTextureNameFromID(int id)
{
    // The mask keeps the index within 0 to 15 for every id, and the entries left out of the table
    // are empty. Id 0x32 gives symbol 2, "symbol1", and colour index 3, "gemBase1".
    return SYMBOL_TEXTURES[GemSymbolFromID(id)];
}

std::string_view GemDataClass::GemColourTextureNameFromID(int id)
{
    return COLOUR_TEXTURES[GemColourIndexFromID(id)];
}

} // namespace tovan
