#pragma once

#include "server/Office.h"

#include <fmt/format.h>

namespace fuzz {

/// The server's clock for every request.
constexpr int SERVER_NOW = 1'800'000'000;

/// Without the id and the ascension, as inbox items have it.
inline std::string shortKoiText(int pattern, int xp)
{
    return fmt::format("{}~1~2~2^8^2~1^9^1~0^10^0~3^7^3~{}~100~0~1700000000~1-0^0-0^0-0^0-0", pattern, xp);
}

inline std::string koiText(int fid, int pattern, int xp)
{
    return fmt::format("{}~{}~0", fid, shortKoiText(pattern, xp));
}

/// The player, on "device", with two koi, an egg, pearls and a gift in the inbox, and a friend of theirs on "friend".
inline void putAccounts(server::Office& office)
{
    const core::Value::List eggs{core::Value::Map{{"egid", 4},
                                                  {"triggerFishData", koiText(1, 0, 450)},
                                                  {"partnerData", koiText(0, 0, 450)},
                                                  {"created", SERVER_NOW - 400}}};
    office.putAccount("device",
                      core::Value::Map{{"fishList", core::Value::List{koiText(1, 0, 450), koiText(2, 5, 20000)}},
                                       {"eggs", eggs},
                                       {"pc", 500},
                                       {"socialId", "me"},
                                       {"friendsProfiles", core::Value::List{"pal"}},
                                       {"inboxData", fmt::format("_ORV_{}_{}", shortKoiText(7, 0), SERVER_NOW)}});
    office.putAccount("friend",
                      core::Value::Map{{"fishList", core::Value::List{koiText(1, 9, 450)}}, {"socialId", "pal"}});
}

} // namespace fuzz
