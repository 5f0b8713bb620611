/*
 * Reads the pond's tuning out of parsed JSON and answers lookups on it. Numbers with a built-in
 * default are read through tables that pair a JSON key with a member, and the member's present
 * value serves as the fallback. The pointers that the lookups return lead into the tuning itself
 * and last only while it is unchanged.
 */
#include "tovan/model/tuning/PondTuning.h"

#include "tovan/model/tuning/Lookup.h"

#include <limits>

namespace tovan {

namespace {

// To add a real-valued property, give PreyKind a member with its default and add a row here; the
// loop below does the rest.
PreyKind ReadPrey(const core::Value& row)
{
    static constexpr std::pair<std::string_view, double PreyKind::*> REALS[] = {
        {"distance_detect", &PreyKind::distanceDetect},
        {"distance_fatal", &PreyKind::distanceFatal},
        {"speed_normal", &PreyKind::speedNormal},
        {"speed_fast", &PreyKind::speedFast},
        {"speed_fastest", &PreyKind::speedFastest},
        {"acceleration", &PreyKind::acceleration},
        {"turn_cooldown", &PreyKind::turnCooldown},
        {"turn_rate", &PreyKind::turnRate},
        {"edible", &PreyKind::edible},
        {"targeting_fish", &PreyKind::targetingFish},
        {"targeting_hiding_plant", &PreyKind::targetingHidingPlant},
        {"targeting_stinging_plant", &PreyKind::targetingStingingPlant},
        {"rate_fish_slow_down", &PreyKind::rateFishSlowDown},
    };
    // Filled by position, so id, name, xp and energy must remain the first four members of
    // PreyKind, in this order. The other members take their defaults.
    PreyKind kind{row["id"].toInt(), row["name"].toText(), row["xp"].toInt(), row["energy"].toInt()};
    // The member is both fallback and target: a row without "edible" keeps 1, and one without
    // "targeting_fish" keeps 0.
    for (const auto& [key, field] : REALS)
        kind.*field = row[key].toNumber(kind.*field);
    return kind;
}

} // namespace

PondTuning PondTuning::FromJSON(const core::Value& json)
{
    static constexpr std::pair<std::string_view, int PondTuning::*> WHOLE_NUMBERS[] = {
        {"highQualityInterval", &PondTuning::highQualityInterval},
        {"normalQualityInterval", &PondTuning::normalQualityInterval},
        {"numberOfSkinPatterns", &PondTuning::numberOfSkinPatterns},
        {"firstCollectorsSkinIndex", &PondTuning::firstCollectorsSkinIndex},
        {"maxTimesFishCanBeGifted", &PondTuning::maxTimesFishCanBeGifted},
        {"maxLevelFishCanBeGifted", &PondTuning::maxLevelFishCanBeGifted},
    };
    PondTuning pond;
    // Without its key, a limit on gifts does not apply.
    pond.maxTimesFishCanBeGifted = pond.maxLevelFishCanBeGifted = std::numeric_limits<int>::max();
    // Each member's present value is the fallback, so the gift limits must be raised before this
    // loop; after it, they would overwrite what the file says.
    for (const auto& [key, field] : WHOLE_NUMBERS)
        pond.*field = json[key].toInt(pond.*field);

    // The index in this list is the pattern's number, so the order of the file matters.
    for (const auto& hours : json["patternIncubationHours"].items())
        pond.patternIncubationHours.push_back(hours.toNumber());
    pond.patternIncubationIncrementHours =
        json["patternIncubationIncrementHours"].toNumber(pond.patternIncubationIncrementHours);
    pond.patternIncubationMaxHours = json["patternIncubationMaxHours"].toNumber(pond.patternIncubationMaxHours);

    for (const auto& [name, reward] : json["rewards"].entries())
        pond.rewards[name] = {reward["pearls"].toInt(), reward["d_points"].toInt()};
    for (const auto& koi : json["collectorsKoi"].items())
        pond.collectorsKoi.push_back({koi["pattern"].toInt(), koi["d_points"].toInt()});
    for (const auto& row : json["prey"].items())
        pond.prey.push_back(ReadPrey(row));
    return pond;
}

const PreyKind* PondTuning::FindPrey(int id) const
{
    return FindFirst(prey, id, &PreyKind::id);
}

const CollectorsKoi* PondTuning::FindCollectorsKoi(int pattern) const
{
    return FindFirst(collectorsKoi, pattern, &CollectorsKoi::pattern);
}

// The map compares with std::less<>, so the name is looked up without making a std::string of it.
const Reward* PondTuning::FindReward(std::string_view name) const
{
    const auto reward = rewards.find(name);
    return reward == rewards.end() ? nullptr : &reward->second;
}

// Patterns within the list take their own entry, and those past its end grow by a fixed step from
// the last. With hours {2, 4, 8}, a step of 1 and a maximum of 100, pattern 1 gives 4, pattern 5
// gives 8 + 1 * 3 = 11, and pattern 200 gives 206, cut to 100. A negative pattern counts as 0.
double PondTuning::IncubationHours(int pattern) const
{
    // Must come first: with no entries there is neither a first nor a last one to read below.
    if (patternIncubationHours.empty())
        return patternIncubationMaxHours;
    const int last = static_cast<int>(patternIncubationHours.size()) - 1;
    const double hours = pattern <= last
                             ? patternIncubationHours[std::max(pattern, 0)]
                             : patternIncubationHours.back() + patternIncubationIncrementHours * (pattern - last);
    // The maximum binds the listed hours as well as the extrapolated ones.
    return std::min(hours, patternIncubationMaxHours);
}

} // namespace tovan
