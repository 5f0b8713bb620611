#pragma once

#include "platform/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace tovan {

/// How many prey of one kind were eaten.
struct FoodClass {
    int Type = 0;
    int Count = 0;

    bool operator==(const FoodClass&) const = default;
};

/// A play session as the game sends it and the server, or the game's own offline server, reads it: a JSON object with
/// the single key `WIRE_KEY`. Both sides go through this record only, so that neither spells a key of its own.
struct SessionRecord {
    static constexpr std::string_view WIRE_KEY = "class PondSessionClass";
    // The record's keys. The local snapshot keeps a session under some of the same.
    static constexpr std::string_view CLIENT_START = "clientStart";
    static constexpr std::string_view START = "start";
    static constexpr std::string_view END = "end";
    static constexpr std::string_view FOOD = "food";
    static constexpr std::string_view ACTIONS = "actions";
    static constexpr std::string_view FISH = "fish";
    static constexpr std::string_view COUNT_TOWARDS_PORTAL = "countTowardsPortal";
    // The keys of an entry of the food.
    static constexpr std::string_view FOOD_TYPE = "Type";
    static constexpr std::string_view FOOD_COUNT = "Count";

    /// Server seconds, at which the start data were processed.
    int clientStart = 0;
    /// Milliseconds from `clientStart`.
    int start = 0;
    int end = 0;
    std::vector<FoodClass> food;
    /// Each written by `SessionAction::Write`.
    std::vector<std::string> actions;
    /// The koi's text as the session opened; empty without a koi.
    std::string fish;
    bool countTowardsPortal = false;

    core::Value Value() const;
    /// Missing or malformed numbers read as 0, and a missing list as empty.
    static SessionRecord Read(const core::Value& wireObject);
    /// Whether the times are numbers and the food and the actions lists, as the server asks of every session.
    static bool IsWellFormed(const core::Value& wireObject);
    /// Whether each of its times and of its food's numbers is within the range of `int`, as the game writes them. One
    /// beyond it would read as a number that wrapped round, or was cut to fit.
    static bool HasNumbersInRange(const core::Value& wireObject);

    /// The food as both forms of a session list it.
    static core::Value FoodList(const std::vector<FoodClass>& food);
    static std::vector<FoodClass> ReadFood(const core::Value& list);
    static std::vector<std::string> ReadActions(const core::Value& list);
};

} // namespace tovan
