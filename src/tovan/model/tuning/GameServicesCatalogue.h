#pragma once

#include "platform/core/Value.h"
#include "tovan/model/KoiLook.h"

#include <map>
#include <optional>

namespace tovan {

/// What the game services call an award or a leaderboard.
struct PlatformIds {
    std::string gameCenterID;
    std::string googlePlayGamesID;
};

/// An award. Its position in the catalogue is its bit in the player's mask and the suffix of its translations.
struct Achievement {
    int displayOrder = 0;
    std::string displayName;
    std::string displayIcon;
    std::string description;
    /// The koi to breed.
    std::optional<KoiLook> koi;
    /// A reward name of the pond data.
    std::string rewards;
    PlatformIds ids;
};

/// GameServicesData.json: the awards and the leaderboards.
struct GameServicesCatalogue {
    static GameServicesCatalogue FromJSON(const core::Value& json);

    std::vector<Achievement> achievements;
    std::map<std::string, PlatformIds, std::less<>> leaderboards;
};

} // namespace tovan
