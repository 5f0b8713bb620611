#pragma once

#include "platform/core/Value.h"

#include <map>

namespace tovan {

struct Reward {
    int pearls = 0;
    int dragonPoints = 0;
};

/// The names of the rewards that the game gives, with the pond data's. A completed half of a collection's is the
/// collection's, then "Rare" or "Common" and the pattern.
namespace RewardName {
inline constexpr std::string_view ASCENSION = "ascension";
inline constexpr std::string_view KOI_COLLECTION = "pattern";
inline constexpr std::string_view DRAGON_COLLECTION = "dragon";
} // namespace RewardName

struct CollectorsKoi {
    int pattern = 0;
    /// What unlocks the pattern.
    int dragonPoints = 0;
};

/// A row of the prey table. Distances are in pond units, times in seconds and angles in radians.
struct PreyKind {
    int id = 0;
    std::string name;
    int xp = 0;
    int energy = 0;

    double distanceDetect = 1;
    double distanceFatal = 1;
    double speedNormal = 1;
    double speedFast = 1;
    double speedFastest = 1;
    double acceleration = 1;
    double turnCooldown = 1;
    double turnRate = 1;
    /// Edible while above 0.
    double edible = 1;

    // Steering weights: a negative one repels.
    double targetingFish = 0;
    double targetingHidingPlant = 0;
    double targetingStingingPlant = 0;

    /// The factor on the speed of whatever a sticky prey clings to.
    double rateFishSlowDown = 1;
};

/// PondData.json: prey, incubation, rewards and the limits on gifts.
struct PondTuning {
    static PondTuning FromJSON(const core::Value& json);

    /// Null when there is no such kind.
    const PreyKind* FindPrey(int id) const;
    const CollectorsKoi* FindCollectorsKoi(int pattern) const;
    /// The reward of exactly that name, or null.
    const Reward* FindReward(std::string_view name) const;
    /// What one parent of this pattern adds to the mean that an egg incubates for.
    double IncubationHours(int pattern) const;

    /// Milliseconds between communications ticks, for paying players and for the others.
    int highQualityInterval = 30000;
    int normalQualityInterval = 90000;

    int numberOfSkinPatterns = 100;
    int firstCollectorsSkinIndex = 50;
    int maxTimesFishCanBeGifted = 1;
    int maxLevelFishCanBeGifted = 9;

    std::vector<double> patternIncubationHours;
    double patternIncubationIncrementHours = 1;
    double patternIncubationMaxHours = 100;

    std::map<std::string, Reward, std::less<>> rewards;
    std::vector<CollectorsKoi> collectorsKoi;
    std::vector<PreyKind> prey;
};

} // namespace tovan
