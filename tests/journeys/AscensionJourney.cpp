#include "support/Hunter.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/GameClass.h"

#include <fmt/format.h>

namespace {

using support::Hunter;
using support::Journey;

TEST(Ascension, OneKoiOpensAllEightPortals)
{
#ifndef __OPTIMIZE__
    GTEST_SKIP() << "Hours of play take too long without optimisation";
#endif
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    Hunter hunter(journey);
    for (int portal = 1; portal < 8; ++portal) {
        hunter.craftPortal();
        hunter.deliverPortal();
        journey.wait(4.1);
        fmt::print("portal {} at {} s, level {}\n", portal, journey.game().GetCurrentTime() / 1000, journey.look()["pond"]["koi"]["level"].toInt());
        ASSERT_EQ(journey.look()["pond"]["radius"].toInt(), 640 + 600 * portal);
    }
    hunter.craftPortal();
    hunter.deliverPortal();
    for (int i = 0; i < 16; ++i) {
        journey.shot(fmt::format("asc-{:02}", i));
        journey.wait(0.9);
    }
    journey.expectSameBooks();
}

} // namespace
