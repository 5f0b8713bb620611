#pragma once

#include "platform/core/Json.h"
#include "tovan/model/KoiLook.h"

#include <fmt/format.h>

namespace support {

/// A koi for an account file. Unless told otherwise it is at level 4, with all its points unspent.
struct Koi {
    int id = 2;
    tovan::KoiLook look{0, 0, 2};
    int xp = 450;
    int giftCount = 0;
    std::string gems = "1-0^0-0^0-0^0-0";
    /// Base, cap and value.
    std::string speed = "2^8^2";

    std::string text() const
    {
        return fmt::format("{}~{}~{}~{}~{}~1^9^1~0^10^0~3^7^3~{}~100~{}~1700000000~{}~0", id, look.pattern, look.base,
                           look.spot, speed, xp, giftCount, gems);
    }
};

/// An account file's "eggs": one of those parents for each age, in seconds.
inline core::Value eggsOf(const Koi& mother, const Koi& partner, const std::vector<int>& ages)
{
    core::Value::List eggs;
    for (const int age : ages)
        eggs.push_back(core::Value::Map{{"egid", static_cast<int>(eggs.size()) + 1},
                                        {"triggerFishData", mother.text()},
                                        {"partnerData", partner.text()},
                                        {"created", -age}});
    return eggs;
}

/// An account file with those koi, the first of them in the pond, and whatever other keys the JSON has.
inline std::string accountWith(const std::vector<Koi>& koi, std::string_view otherKeys = "{}")
{
    core::Value account = core::parseJson(otherKeys);
    core::Value::List texts;
    for (const Koi& one : koi)
        texts.emplace_back(one.text());
    account.set("fishList", std::move(texts));
    account.set("currentFishID", koi.front().id);
    return core::toJson(account);
}

} // namespace support
