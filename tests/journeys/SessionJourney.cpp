/*
 * Checks how a game session lasts and ends: its ticks, the snapshot kept between runs, clocks that
 * disagree, resets and expiry by the server, and the notices scheduled on leaving. The tests steer
 * time with skips and restarts, and the network with commands or intercepted replies. What they
 * compare is the game's state, the server's account and the list of posted requests. Since a
 * resumed snapshot asks for no start data, the count of "GetGameStartData" tells whether a start
 * used the snapshot or the server.
 */
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "server/GameServer.h"
#include "support/Hunter.h"
#include "support/Journey.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"

#include <fmt/format.h>

namespace {

using support::Journey;
using namespace testing;

TEST(Session, TicksOncePerPeriodAndNotInTheBackground)
{
    // 67 is 3 with the bit of 64 added, and with it the period drops from 100 to 30 seconds.
    for (const auto& [flags, seconds] : {std::pair(3, 100), std::pair(67, 30)}) {
        Journey journey(
            {.account = core::replaceFirst(Journey::ADULT_KOI, "{", fmt::format("{{\"flags\": {},", flags))});
        journey.start();
        // Returns the total posted so far, not the new ones. For a period of 100, skipping 97
        // leaves it at 0 and 3 more make it 1.
        const auto ticksAfter = [&](double skipped) {
            journey.play(fmt::format("skip {}\n wait 0.2", skipped));
            return journey.posted("CommunicationsTick").size();
        };
        EXPECT_EQ(ticksAfter(seconds - 3), 0u);
        EXPECT_EQ(ticksAfter(3), 1u);
        EXPECT_THAT(journey.game().GameData().Sessions().SentSessionQueue(), IsEmpty());

        journey.play("background");
        // The thousand seconds in the background add no tick, nor do they count afterwards: a
        // whole period has to pass again after the return.
        EXPECT_EQ(ticksAfter(1000), 1u);
        journey.play("foreground");
        EXPECT_EQ(ticksAfter(seconds - 3), 1u);
        EXPECT_EQ(ticksAfter(3), 2u);
        journey.expectSameBooks();
    }
}

TEST(Session, OfflinePlaySurvivesRestartsAndReachesTheServer)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    journey.play("network off");
    // This one change is followed through the test. The server's flags stay at 3 while the game is
    // offline and become 1 once it gets through.
    journey.game().SetFlagMusic(false);
    journey.play("skip 100\n wait 0.2");
    EXPECT_EQ(journey.look()["connection"].toInt(), 0);

    journey.restart();
    // Repeated after each restart and before the game starts, so that nothing reaches the server
    // early.
    journey.play("network off");
    journey.waitFor([&] { return journey.game().GameData().HasPendingData(); }, 2, "the snapshot to be read");
    // Restarts after the snapshot is read but before the game starts, so the pending data must
    // survive a run that never used them.
    journey.restart();
    journey.play("network off");
    journey.start();
    EXPECT_EQ(journey.screen(), "pond");
    // Once the game has started from the snapshot, its file is gone.
    EXPECT_FALSE(exists(journey.home() / "Tovan.dat"));
    EXPECT_EQ(journey.account()["flags"].toInt(), 3);

    journey.restart(86400);
    journey.start();
    journey.expectSameBooks();
    EXPECT_EQ(journey.account()["flags"].toInt(), 1);
    // Only the very first start asked the server for its data. The later ones resumed from the
    // snapshot.
    EXPECT_THAT(journey.posted("GetGameStartData"), SizeIs(1));
}

TEST(Session, AClockSetBackBetweenRunsLosesNothingPlayedOrPaid)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    const auto koiXp = [&] { return journey.look()["pond"]["koi"]["xp"].toInt(); };
    const int xp = koiXp();
    // The server is down.
    journey.intercept([](const host::HttpRequest&) {
        return std::optional(host::HttpResponse{.outcome = host::HttpOutcome::IoError});
    });
    support::Hunter(journey).huntUntil([&] { return koiXp() >= xp + 30; }, 120);
    for (const char* press : {"pearlBox", "Bowl of Pearls", "Buy"})
        journey.play(fmt::format("press {}\n wait 1.2", press));
    // The purchase is still waiting for the server when the game goes to the background.
    journey.play("until 5 Delivering Pearls\n background");
    const int played = journey.game().GameData().CurrentPondFish()->Xp();

    // The device's clock is put back an hour before the game starts again.
    journey.intercept({});
    journey.restart(-3600);
    journey.start();
    journey.play("until 5 120 pearls have been added\n wait 0.3\n press Ok\n wait 1");
    journey.expectSameBooks();
    // The account starts with 50 pearls, and the bowl adds 120 exactly once.
    EXPECT_EQ(journey.account()["pc"].toInt(), 50 + 120);
    EXPECT_EQ(journey.game().GameData().CurrentPondFish()->Xp(), played);
    EXPECT_THAT(journey.posted("GetGameStartData"), SizeIs(1)) << "the snapshot was resumed";
}

TEST(Session, AClockSetForwardBetweenRunsKeepsEverythingAndSoDoesTheNextFreshStart)
{
    // A server on a clock of its own, which the device's clock leaves behind.
    const core::TemporaryFolder serverHome;
    // The folder, clock and server are declared before the journey, which holds a pointer to the
    // server. They are therefore destroyed after it.
    core::ManualClock clock(1'717'243'200);
    server::GameServer server({.folders = {.home = serverHome.path(), .data = "data"}}, clock);
    server.putAccount("journey", core::parseJson(Journey::ADULT_KOI));
    Journey journey({.server = &server});
    journey.start();
    const auto koiXp = [&] { return journey.look()["pond"]["koi"]["xp"].toInt(); };
    const auto hunt = [&] {
        const int xp = koiXp();
        support::Hunter(journey).huntUntil([&] { return koiXp() >= xp + 30; }, 120);
    };
    hunt();
    journey.play("background");

    // A day ahead, the game reckons the server's time from the device's clock, and plays a day ahead of the server.
    journey.restart(86'400);
    // The device jumps a day while the server moves on by only 10 seconds, which drives the two
    // clocks apart.
    clock.advance(10);
    journey.start();
    hunt();
    journey.expectSameBooks();

    // Fresh start data bring it back to the server's clock, behind the sessions that it played a day ahead.
    journey.expectSameBooksAfterAFreshStart();
    // Hunting once more shows that new play is still accepted after the game's time has moved
    // backwards.
    hunt();
    journey.expectSameBooks();
}

TEST(Session, ADamagedSnapshotGivesWayToTheServer)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    journey.restart();
    // Keeps only the first 40 bytes, so the file exists but cannot be read to its end.
    core::replaceFile(journey.home() / "Tovan.dat", core::readFile(journey.home() / "Tovan.dat").substr(0, 40));
    journey.start();
    // One request from the first start and one because the damaged snapshot could not be used.
    EXPECT_THAT(journey.posted("GetGameStartData"), SizeIs(2));
    EXPECT_EQ(journey.look()["pearls"].toInt(), 50);
}

TEST(Session, AServerResetReloadsTheGame)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    core::Value account = journey.account();
    account.set("pc", 77);
    // Changes the account behind the running game's back. 77 differs from the usual 50 pearls, so
    // it shows which state the game holds at the end.
    journey.server().putAccount(journey.deviceId(), account);

    // Announced before the skip, since the next tick is what tells the game of the reset.
    journey.expectServerReset();
    journey.play("skip 100\n until 2 New data is available\n wait 0.5\n press Ok\n wait 2");
    EXPECT_EQ(journey.screen(), "pond");
    EXPECT_FALSE(journey.game().Paused());
    EXPECT_EQ(journey.look()["pearls"].toInt(), 77);
    journey.expectSameBooks();
}

TEST(Session, AnExpiredSessionCoversTheGameUntilTheNextStart)
{
    Journey journey({.account = Journey::ADULT_KOI, .width = 428});
    journey.start();
    // Every request gets this reply, whichever comes first after the skip.
    journey.intercept([](auto&) { return host::HttpResponse{.body = "result=ok_expiredHash&seq=1"}; });
    journey.play("skip 100\n until 2 Session expired");
    journey.shot("session-expired");
    // With no controls reported, nothing beneath the cover can be pressed either.
    EXPECT_EQ(journey.look()["controls"].size(), 0u);
    journey.play("key back\n wait 1\n key back\n wait 1");
    EXPECT_EQ(journey.screen(), "pond") << "the keys do not reach what lies beneath";
    EXPECT_EQ(journey.look()["popups"].size(), 0u);
    // What opens later still lies beneath it.
    tovan::GameClass::ShowAlertOk("A late word", "Hint", lib::AlertType::ALERT_INFO);
    journey.wait(1);
    const core::Value texts = journey.look()["texts"];
    ASSERT_GE(texts.size(), 2u);
    // The list runs from back to front, so the last text must still be the cover's, even though
    // the alert opened later.
    EXPECT_THAT(texts[texts.size() - 1]["text"].toText(), HasSubstr("opened somewhere else")) << "back to front";
    EXPECT_EQ(journey.look()["controls"].size(), 0u);

    // The replies must be normal again before the restart, or the next start would also be told
    // that its session has expired.
    journey.intercept({});
    journey.restart();
    journey.start();
    EXPECT_THAT(journey.posted("GetGameStartData"), SizeIs(2));
}

TEST(Session, ReachingThePondAfterAWipeRaisesNoSecondAlert)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    // Leaves the pond first, so that it is entered anew after the wipe, at a moment when the game
    // has no state to show.
    journey.play("key back\n wait 1");
    journey.expectError("A fault");
    tovan::GameClass::HandleError("A fault");
    tovan::AppClass::Obj->RootInstance().showScreen(tovan::RootClass::POND);
    journey.wait(1);
    // The alert of the first error is the only pop-up: entering the pond has added none.
    EXPECT_EQ(journey.look()["popups"].size(), 1u);

    journey.play("press Ok\n wait 3");
    journey.start();
    journey.expectSameBooks();
}

TEST(Session, LeavingSchedulesANotificationForEachIncubatingEgg)
{
    const auto egg = [](int created) {
        const char* parent = "2~0~0~2~2^8^2~1^9^1~0^10^0~3^7^3~450~100~0~1700000000~1-0^0-0^0-0^0-0~0";
        return fmt::format(R"({{"triggerFishData": "{0}", "partnerData": "{0}", "created": {1}}})", parent, created);
    };
    // The text ends in a comma and takes the place of the account's first brace, so the eggs come
    // before the other fields.
    const std::string eggs = fmt::format(R"({{"eggs": [{}, {}, {}],)", egg(-1), egg(-9'000'000), egg(-11));
    Journey journey({.account = core::replaceFirst(Journey::ADULT_KOI, "{", eggs)});
    journey.start();
    journey.play("background");
    const core::Value notices = journey.outbox("notifications");
    // Three eggs give two notices. The one created at -9,000,000 gets none.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1]["badge"].toInt(), 2);
    // The eggs created at -11 and -1 are 10 seconds apart, and so are their notices. The later
    // notice carries the badge 2, counting both.
    EXPECT_NEAR(notices[1]["fireTime"].toNumber() - notices[0]["fireTime"].toNumber(), 10, 0.01);

    journey.play("foreground");
    EXPECT_THAT(journey.outbox("notifications").back()["action"].toText(), StartsWith("cancel"));
}

} // namespace
