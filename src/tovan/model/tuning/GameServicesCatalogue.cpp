/*
 * Reads the awards and the leaderboards out of parsed JSON. An award may name a koi, which is
 * packed into one text and unpacked here.
 */
#include "tovan/model/tuning/GameServicesCatalogue.h"

#include "tovan/model/Fields.h"

namespace tovan {

namespace {

PlatformIds ReadIds(const core::Value& json)
{
    return {json["gameCenterID"].toText(), json["googlePlayGamesID"].toText()};
}

// The three numbers are joined by "~": type "fish" with data "3~7~12" gives KoiLook{3, 7, 12}.
// Another type or another number of parts gives none, and the award itself is still kept.
std::optional<KoiLook> ReadKoi(const core::Value& json)
{
    const Fields koi(json["data"].toText(), "~");
    if (json["type"].toText() != "fish" || koi.size() != 3)
        return std::nullopt;
    return KoiLook{koi.Int(0), koi.Int(1), koi.Int(2)};
}

} // namespace

GameServicesCatalogue GameServicesCatalogue::FromJSON(const core::Value& json)
{
    GameServicesCatalogue catalogue;
    // The order of the file is kept and displayOrder is not sorted by, since an award's position
    // is its bit.
    for (const auto& award : json["achievements"].items())
        catalogue.achievements.push_back({
            .displayOrder = award["displayOrder"].toInt(),
            .displayName = award["displayName"].toText(),
            .displayIcon = award["displayIcon"].toText(),
            .description = award["description"].toText(),
            .koi = ReadKoi(award),
            .rewards = award["rewards"].toText(),
            .ids = ReadIds(award),
        });
    for (const auto& [name, leaderboard] : json["leaderboards"].entries())
        catalogue.leaderboards[name] = ReadIds(leaderboard);
    return catalogue;
}

} // namespace tovan
