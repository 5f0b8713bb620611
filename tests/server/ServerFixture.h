#pragma once

#include "lib/utils/Base64.h"
#include "platform/core/Json.h"
#include "server/GameServer.h"
#include "server/Player.h"
#include "tovan/model/Fields.h"

#include <gmock/gmock.h>

namespace core {
inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << toJson(value);
}
} // namespace core

namespace server {

using core::Value;
using tovan::Fields;
using tovan::KoiLook;

/// Level 4, with four points unspent.
inline std::string koiText(int fid, KoiLook look = {0, 1, 2}, int xp = 450, int giftCount = 0)
{
    return fmt::format("{}~{}~{}~{}~2^8^2~1^9^1~0^10^0~3^7^3~{}~100~{}~1700000000~1-0^0-0^0-0^0-0~0", fid, look.pattern,
                       look.base, look.spot, xp, giftCount);
}

/// Whose child is bound to have that look. An egg of pattern 0 takes 299 seconds, and one of pattern 3 takes 27,000.
inline Value eggOf(int egid, KoiLook look, int age)
{
    return Value::Map{
        {"egid", egid}, {"triggerFishData", koiText(1, look)}, {"partnerData", koiText(0, look)}, {"created", -age}};
}

/// A server on loopback with a clock that the test moves, and a player who has not yet started.
class ServerFixture : public testing::Test {
protected:
    ServerFixture()
    {
        options.folders = {.home = folder.path() / "home",
                           .data = "data",
                           .dataOverrides = folder.path(),
                           .web = folder.path() / "www"};
        server.emplace(options, clock);
        player.reconnect(server->port());
    }

    void restart()
    {
        server.reset();
        server.emplace(options, clock);
        player.reconnect(server->port());
    }
    void setOdds(std::string_view serverData)
    {
        core::replaceFile(folder.path() / "ServerData.json", serverData);
        restart();
    }

    /// With koi 1 of `koiText`, unless the file lists others.
    void startWith(Player& who, Value file)
    {
        if (!file.has("fishList"))
            file.set("fishList", Value::List{koiText(1)});
        server->putAccount(who.device, file);
        who.start();
    }
    void startWith(Value::Map file = {}) { startWith(player, std::move(file)); }
    Value account() { return server->getAccount(player.device); }

    core::TemporaryFolder folder;
    core::ManualClock clock{1'800'000'000};
    GameServerOptions options{.seed = 7, .testPurchases = true};
    std::optional<GameServer> server;
    Player player{0, clock, "device"};
};

} // namespace server
