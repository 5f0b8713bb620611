#pragma once

#include "support/Accounts.h"
#include "support/Journey.h"
#include "tovan/hud/InfoPanels.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/GameClass.h"

#include <fmt/format.h>

// What the journeys through the pond's heads-up display share.

namespace support {

inline std::string koiText(int id, int xp, std::string_view gems)
{
    return Koi{.id = id, .xp = xp, .gems = std::string(gems)}.text();
}

/// An account with that one koi. More keys begin with a comma.
inline std::string accountWith(int id, int xp, std::string_view gems, std::string_view moreKeys = {})
{
    return fmt::format(R"({{"pc": 50, "currentFishID": {}, "fishList": ["{}"]{}}})", id, koiText(id, xp, gems),
                       moreKeys);
}

inline tovan::ScreenPondClass& pond()
{
    return *tovan::ScreenPondClass::Obj;
}

inline tovan::InfoPanelControllerClass& panels()
{
    return pond().InfoPanelController();
}

/// Starts the game, and lets the header slide in and the offer of a video come and go.
inline void startQuietly(Journey& journey)
{
    journey.start();
    journey.game().GameData().SetWantToWatchAnotherVideoAd(false);
    journey.wait(1.1);
    panels().Reset(true);
}

/// The entry of `look`'s controls; null unless a tap would reach it.
inline core::Value control(Journey& journey, std::string_view name)
{
    const core::Value look = journey.look();
    for (const core::Value& entry : look["controls"].items())
        if (entry["name"].toText() == name)
            return entry;
    return {};
}

inline bool canTap(Journey& journey, std::string_view name)
{
    return control(journey, name).has("name");
}

/// How often that sound has started since the last look.
inline long timesHeard(Journey& journey, std::string_view sound)
{
    const core::Value look = journey.look();
    return std::ranges::count(look["sounds"].items(), sound, [](const core::Value& name) { return name.toText(); });
}

/// Counts the pond's requests for one screen and holds them back, so that the pond stays.
struct ScreenRequests final : core::Object {
    explicit ScreenRequests(std::string_view event)
    {
        const auto note = [this](core::Event& request) {
            ++count;
            request.stopImmediatePropagation();
        };
        tovan::ScreenPondClass::Obj->listen(event, *this, note, 1);
    }

    int count = 0;
};

} // namespace support
