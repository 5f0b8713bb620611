/*
 * Turns the text of a tuning file into the catalogue that its name selects, and keeps a bit per
 * file to tell which have arrived.
 */
#include "tovan/model/tuning/DataFiles.h"

#include "platform/core/Json.h"

#include <algorithm>
#include <stdexcept>

namespace tovan {

namespace {

// A name that is not in NAMES gives 4, one past the last bit, on which the bitset's set and test
// throw std::out_of_range.
std::size_t IndexOf(std::string_view name)
{
    return std::ranges::find(DataFiles::NAMES, name) - DataFiles::NAMES.begin();
}

} // namespace

void DataFiles::Load(std::string_view name, std::string_view text)
{
    const core::Value json = core::parseJson(text, name);
    if (!json.isMap())
        throw std::runtime_error(std::string(name) + " does not hold a JSON object");

    if (name == POND)
        _pond = PondTuning::FromJSON(json);
    else if (name == GEMS)
        _gems = GemRecipes::FromJSON(json);
    else if (name == ITEMS)
        _items = ItemCatalogue::FromJSON(json);
    else if (name == GAME_SERVICES)
        _gameServices = GameServicesCatalogue::FromJSON(json);
    // Marked last: a reader that throws has by then touched neither the catalogue nor the bit.
    _loaded.set(IndexOf(name));
}

bool DataFiles::IsLoaded(std::string_view name) const
{
    return _loaded.test(IndexOf(name));
}

} // namespace tovan
