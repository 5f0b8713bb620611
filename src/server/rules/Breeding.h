#pragma once

#include "server/account/Account.h"

/// Where koi come from: every draw of looks, attributes and gem recipes. The koi made here have no id yet.
namespace server::breeding {

/// Untrained, unfed and at the first portal level.
Koi newKoi(Account& account, tovan::KoiLook look);
/// Of the first pattern, with two different common colours.
Koi starterKoi(Account& account);
Koi randomKoi(Account& account, int pattern, bool rare);

Koi partnerFor(Account& account, const tovan::GeneticsClass& koi);
Koi childOf(Account& account, const tovan::EggDataClass& egg);

/// The progress text of a level just begun. As far as the candidates allow, no prey is asked for twice.
std::string freshGemProgress(const World& world, int level);

template <class Items>
auto pick(core::Random& random, const Items& items)
{
    return items[random.integer(0, static_cast<int>(std::size(items)) - 1)];
}

} // namespace server::breeding
