#pragma once

#include <optional>
#include <string>

namespace lib {

/// One thing that the in-game store can sell.
struct ProductClass {
    /// The offer's number in the game's data.
    unsigned Index = 0;
    /// The store's product id; empty for an offer that no store sells.
    std::string Identifier;
    std::string Name;
    std::string RawPrice;
    /// The price as the player sees it.
    std::string LocalizedPrice;
    /// What the product gives.
    std::string Action;
    std::optional<std::string> Description;
    /// The game's own estimate of the price, in US dollars.
    double UsdEstimate = 0;
};

} // namespace lib
