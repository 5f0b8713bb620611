#pragma once

#include "tovan/model/tuning/GameServicesCatalogue.h"
#include "tovan/model/tuning/GemRecipes.h"
#include "tovan/model/tuning/ItemCatalogue.h"
#include "tovan/model/tuning/PondTuning.h"

#include <array>
#include <bitset>

namespace tovan {

/// The four files of tuning that the server may change. Until a file is loaded its lists are empty and its numbers are
/// the built-in defaults. The model's host owns them; once loaded, any thread may read them.
class DataFiles final {
public:
    static constexpr std::string_view POND = "PondData.json";
    static constexpr std::string_view GEMS = "GemsData.json";
    static constexpr std::string_view ITEMS = "ItemData.json";
    static constexpr std::string_view GAME_SERVICES = "GameServicesData.json";
    static constexpr std::array NAMES{POND, GEMS, ITEMS, GAME_SERVICES};

    /// Takes the text of the file of that name. Throws, and changes nothing, when it is not usable.
    void Load(std::string_view name, std::string_view text);
    bool IsLoaded(std::string_view name) const;
    bool AllLoaded() const { return _loaded.all(); }

    const PondTuning& PondData() const { return _pond; }
    const GemRecipes& GemsData() const { return _gems; }
    const ItemCatalogue& ItemData() const { return _items; }
    const GameServicesCatalogue& GameServicesData() const { return _gameServices; }

private:
    PondTuning _pond;
    GemRecipes _gems;
    ItemCatalogue _items;
    GameServicesCatalogue _gameServices;
    std::bitset<NAMES.size()> _loaded;
};

} // namespace tovan
