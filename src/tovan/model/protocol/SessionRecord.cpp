/*
 * Moves a session between its struct and the JSON object below WIRE_KEY. Read reports no failure,
 * and its result no longer shows whether a 0 was sent or made up. A caller that has to know asks
 * IsWellFormed and HasNumbersInRange about the same JSON object.
 */
#include "tovan/model/protocol/SessionRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovan {

core::Value SessionRecord::Value() const
{
    core::Value wireObject;
    wireObject.set(WIRE_KEY, core::Value::Map{
                                 {std::string(CLIENT_START), clientStart},
                                 {std::string(START), start},
                                 {std::string(END), end},
                                 {std::string(FOOD), FoodList(food)},
                                 {std::string(ACTIONS), core::Value::List(actions.begin(), actions.end())},
                                 {std::string(FISH), fish},
                                 {std::string(COUNT_TOWARDS_PORTAL), countTowardsPortal},
                             });
    return wireObject;
}

SessionRecord SessionRecord::Read(const core::Value& wireObject)
{
    const core::Value& fields = wireObject[WIRE_KEY];
    // The portal flag is true only for a value whose text is exactly "true"; "1" or a missing key
    // gives false.
    return {
        .clientStart = fields[CLIENT_START].toInt(),
        .start = fields[START].toInt(),
        .end = fields[END].toInt(),
        .food = ReadFood(fields[FOOD]),
        .actions = ReadActions(fields[ACTIONS]),
        .fish = fields[FISH].toText(),
        .countTowardsPortal = fields[COUNT_TOWARDS_PORTAL].toText() == "true",
    };
}

bool SessionRecord::IsWellFormed(const core::Value& wireObject)
{
    // The entries of both lists are not looked at, nor are the koi's text and the portal flag, so
    // a session without these two still passes.
    const core::Value& fields = wireObject[WIRE_KEY];
    return fields[CLIENT_START].isNumber() && fields[START].isNumber() && fields[END].isNumber() &&
           fields[FOOD].isList() && fields[ACTIONS].isList();
}

bool SessionRecord::HasNumbersInRange(const core::Value& wireObject)
{
    const auto fits = [](const core::Value& value) {
        const double number = value.toNumber();
        // What is no number passes, since it is the other check that asks for numbers. 2147483647
        // fits and 2147483648 does not.
        return std::isnan(number) ||
               (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max());
    };
    const core::Value& fields = wireObject[WIRE_KEY];
    // An empty food list passes. Numbers inside the actions are not covered here;
    // SessionAction::Read judges those.
    return fits(fields[CLIENT_START]) && fits(fields[START]) && fits(fields[END]) &&
           std::ranges::all_of(fields[FOOD].items(), [&fits](const core::Value& entry) {
               return fits(entry[FOOD_TYPE]) && fits(entry[FOOD_COUNT]);
           });
}

core::Value SessionRecord::FoodList(const std::vector<FoodClass>& food)
{
    core::Value::List list;
    for (const FoodClass& each : food)
        list.push_back(core::Value::Map{{std::string(FOOD_TYPE), each.Type}, {std::string(FOOD_COUNT), each.Count}});
    return list;
}

// Each entry gives one element in the same order; two entries of the same type are not added up.
std::vector<FoodClass> SessionRecord::ReadFood(const core::Value& list)
{
    std::vector<FoodClass> food;
    for (const auto& entry : list.items())
        food.push_back({entry[FOOD_TYPE].toInt(), entry[FOOD_COUNT].toInt()});
    return food;
}

// The texts are taken as they are, so an unknown verb stays in the list until SessionAction::Read
// is asked about it.
std::vector<std::string> SessionRecord::ReadActions(const core::Value& list)
{
    std::vector<std::string> actions;
    for (const auto& action : list.items())
        actions.push_back(action.toText());
    return actions;
}

} // namespace tovan
