/*
 * Plays games, honest and impossible, against the real server and checks that the client's state
 * and the server's stay equal. In most tests startWith() stores a prepared account, the player
 * ticks with action texts, the test makes the same change to the client's game by hand, and
 * expectInStep() closes the round. An impossible tick is answered with serverResettingClient and
 * must leave the account as it was; player.start() then brings the client back before the next
 * attempt. Time passes through clock.advance(), chance is set with setOdds(), and SessionTimes
 * builds its sessions itself to send times that the game would not.
 */
#include "server/ServerFixture.h"
#include "server/storage/Database.h"
#include "tovan/model/Settings.h"
#include "tovan/model/protocol/ServerCommand.h"
#include "tovan/model/protocol/SessionRecord.h"

#include <algorithm>
#include <set>

namespace server {
namespace {

using Play = ServerFixture;

TEST_F(Play, ANewAccountOpensAllEightPortalsAndAscends)
{
    const Value startData = player.start();
    EXPECT_EQ(startData["result"], "ok_newUser");
    EXPECT_EQ(startData["pc"], "5");
    EXPECT_EQ(startData["fishSlots"], "2");
    // Held in a variable of its own, since its look is compared at the end, when the koi has left
    // the list.
    const auto koi = player.game.FishList().at(0);
    EXPECT_EQ(std::tuple(koi->Fid(), koi->Xp(), koi->Look().pattern, koi->Look().IsRare()), std::tuple(1, 0, 0, false));
    EXPECT_NE(koi->Look().base, koi->Look().spot);
    EXPECT_TRUE(player.game.HaveFishInCollection(*koi));

    for (int level = 1; level < 8; ++level) {
        player.craftPortal();
        EXPECT_FALSE(player.tick().has("treasure"));
        player.koi().Gems().SetPortalOpened();
        // The answer names koi 1 and its new level with no progress yet: after the first portal it
        // begins with "1|2-0^".
        EXPECT_THAT(player.tick({"OPEN_PORTAL"})["GEMS"].toText(),
                    testing::StartsWith(fmt::format("1|{}-0^", level + 1)));
        player.expectInStep();
    }
    player.craftPortal();
    // The client does for itself what ascending does on the server. The dragon is registered while
    // the koi is still the player's current one, so the removal has to come after it.
    player.game.GiveRewards("ascension");
    player.game.RegisterDragonInCollection(player.koi());
    player.game.RemoveFishFromSlots(player.koi());
    player.game.SetCurrentPondFish(nullptr);
    const Value answer = player.tick({"OPEN_PORTAL"});
    EXPECT_FALSE(answer.has("GEMS"));
    // With the pond empty a new koi arrives by itself. It takes id 2, has pattern 0, and goes into
    // a slot and not into the inbox.
    EXPECT_THAT(answer["BOUGHT_FISH"].toText(), testing::StartsWith("SLOTS|2~0~"));

    player.expectInStep();
    // The five pearls of a new account and one from the ascension.
    EXPECT_EQ(player.game.PremiumCurrency(), 6);
    EXPECT_EQ(player.game.DragonPoints(), 1);
    EXPECT_EQ(player.game.DragonCollection()[0], koi->Look().Bit());
}

TEST_F(Play, APreyThatTwoRowsAskForFeedsBothInOneSession)
{
    // Both of level 2's prey rows have their first candidate, prey 1. The koi is too old for a level to end the
    // session.
    startWith({{"fishList", Value::List{"1~0~1~2~2^8^2~1^9^1~0^10^0~3^7^3~11000~100~0~1~2-0^0-0^0-0^0-0^0-0^0-0~0"}}});
    // Puts the action into the open session and crafts the same gem in the client, so that eating
    // and crafting reach the server as one session in the order played.
    const auto craft = [this](int row) {
        player.game.CurrentSession()->AddAction(tovan::SessionAction::Craft{row});
        player.koi().Gems().CraftGem(row);
    };
    // Three gems for row 0 take 12 of prey 1, and the loop is followed by 6 more for row 1. The
    // server must count the prey for both rows while replaying a single session.
    for (int gem = 0; gem < 3; ++gem) {
        player.eat(1, 4);
        player.eat(2, 4);
        craft(0);
    }
    player.eat(1, 6);
    craft(1);

    ASSERT_EQ(player.tick()["result"], "ok");
    player.expectInStep();
    EXPECT_EQ(player.koi().SVR_gems(), "2-0^0-0^0-0^0-2^0-3^0-1");
    // Row 1 has already been crafted with what was eaten, so a second craft without further food
    // is refused.
    EXPECT_EQ(player.tick({"CRAFT|1"})["result"], "serverResettingClient");
}

TEST_F(Play, AMatingLaysAnEggThatHatchesOnTime)
{
    // With a chance of zero, a partner can come only because the koi's growth brings one.
    setOdds(R"({"partnerChance": 0})");
    // From 640, one prey leaves the koi short of the level's middle and the second takes it there,
    // which is why the first tick brings no partner.
    startWith({{"fishList", Value::List{koiText(1, {0, 1, 2}, 640)}}});
    player.eat(1, 1);
    EXPECT_FALSE(player.tick().has("partner"));
    // The middle of level 4 is at 694.
    player.eat(1, 1);
    // The offer is the partner's genetics and the id of the koi it came for, joined by "|".
    const Fields offer(player.tick()["partner"].toText(), "|");
    const KoiLook partner = tovan::GeneticsClass::MakeFromString(player, offer[0])->Look();
    EXPECT_TRUE(partner.pattern == 0 && partner.base != 1 && partner.spot != 2);
    EXPECT_EQ(offer[1], "1");

    // The offer has to outlast a restart. The mating after it must use this same partner, although
    // a spurn was sent in between.
    restart();
    player.tick({"SPURN|1"});
    EXPECT_EQ(Fields(player.tick({"MATE|1"})["MATE"].toText(), "|")[4], offer[0]);
    // The partner is used up by the first mating. A repeat is not refused, but its answer holds no
    // new egg.
    EXPECT_FALSE(player.tick({"MATE|1"}).has("MATE"));
    player.expectInStep();

    clock.advance(299);
    EXPECT_THAT(player.tick({"HATCH|1"})["EGG"].toText(), testing::StartsWith("1|2~0~"));
    player.expectInStep();
    EXPECT_EQ(std::popcount(player.game.FishCollection()[0]), 2);
    EXPECT_TRUE(player.game.Eggs().EggList().empty());
}

TEST_F(Play, AMatingThatFindsTheNestFullLeavesItsPartnerForLater)
{
    setOdds(R"({"partnerChance": 1})");
    Value::List eggs;
    // Seven eggs leave one place free in a nest that holds eight.
    for (int egid = 1; egid <= 7; ++egid)
        eggs.push_back(eggOf(egid, {}, 5));
    startWith({{"fishList", Value::List{koiText(1), koiText(2)}}, {"eggs", eggs}});
    // Both koi are offered a partner while there is room for one more egg.
    for (const int fid : {1, 2}) {
        // The old koi's session is stopped before the switch and a new one started after it, so
        // that the meal is counted for the koi now in the pond.
        player.koi().StopSession();
        player.game.SetCurrentPondFish(player.game.GetFish(fid));
        player.koi().StartNewSession();
        player.eat(3, 1);
        EXPECT_THAT(player.tick()["partner"].toText(), testing::EndsWith(fmt::format("|{}", fid)));
    }
    EXPECT_TRUE(player.tick({"MATE|2"}).has("MATE"));
    // The other koi's mating took the last place. This one brings no egg, but the tick is not a
    // reason for a reset and the partner stays.
    EXPECT_FALSE(player.tick({"MATE|1"}).has("MATE"));
    player.game.Eggs().DeleteEgg(1);
    // Actions are taken in order, so the release makes the room that the mating after it needs.
    // The client has already deleted the egg on its side.
    EXPECT_TRUE(player.tick({"NUKE_EGG|1", "MATE|1"}).has("MATE"));
    player.expectInStep();
}

TEST_F(Play, AnEarlyHatchingWinsAnAwardAndCompletesACollection)
{
    const KoiLook yang{3, 0, 3};
    // Egg 1 is too young to hatch without paying, while egg 2 is old enough. Both have the same
    // look, so the second adds nothing new to the collection.
    startWith({{"pc", 20},
               {"fishSlots", 3},
               {"collection", Value::List{"3~f0f0f07"}},
               {"eggs", Value::List{eggOf(1, yang, 1), eggOf(2, yang, 27'000)}}});
    EXPECT_EQ(player.game.Eggs().GetEgg(1)->HatchNowCost(), 15);
    EXPECT_EQ(player.buy(15, "HCH|1|15")["achievements"], "32");
    EXPECT_FALSE(player.tick({"HATCH|2"}).has("achievements"));

    player.expectInStep();
    // The purchase leaves 5 pearls and the rewards add 7, which makes 12. They are paid once,
    // although two koi of the look hatch.
    EXPECT_EQ(player.game.PremiumCurrency(), 20 - 15 + 2 + 5);
    EXPECT_EQ(player.game.DragonPoints(), 5);
}

TEST_F(Play, HatchlingsComeOneAnAnswerAndWaitForASlot)
{
    startWith(
        {{"pc", 10}, {"fishSlots", 3}, {"eggs", Value::List{eggOf(1, {}, 999), eggOf(2, {}, 999), eggOf(3, {}, 999)}}});
    // An answer without an egg gives 0, because the missing text has no first number to read.
    const auto hatched = [](const Value& answer) { return Fields(answer["EGG"].toText(), "|").Int(0); };
    // One koi in three slots leaves room for two. The eggs are asked for in one tick, but an
    // answer carries one hatchling, so the second comes with the next tick and the third finds no
    // slot until another is bought.
    EXPECT_EQ(hatched(player.tick({"HATCH|1", "HATCH|2", "HATCH|3"})), 1);
    EXPECT_EQ(hatched(player.tick()), 2);
    EXPECT_EQ(hatched(player.tick()), 0);
    player.game.SetFishSlotCount(4);
    EXPECT_EQ(hatched(player.buy(10, "SLT")), 3);
    player.expectInStep();
}

TEST_F(Play, EachItemCanBeBoughtAndItsKoiClaimed)
{
    // The later purchases need more than pearls: ImpossiblePlayChangesNothing shows CKO|51 refused
    // to an account that was not given this point and collection.
    startWith({{"pc", 200}, {"dp", 1}, {"collection", Value::List{"0~400", "7~2000"}}});
    for (const auto& [price, item] : {std::pair{3, "BSP"}, {3, "BAG"}, {6, "XSP"}, {6, "XAG"}})
        EXPECT_FALSE(player.buy(price, item).has("inboxData"));
    // The first extra slot is free and the second costs 10.
    player.buy(0, "SLT");
    player.buy(10, "SLT");
    player.game.SetFishSlotCount(4);

    // Each row gives the price, the purchase and the koi it must bring. The prices add up to 116,
    // which the final sum uses.
    const struct {
        int price;
        const char* item;
        int pattern;
        bool rare;
    } KOI[] = {{10, "NKO|7", 7, false},  {25, "NRK|0", 0, true},     {25, "CKO|51", 51, false},
               {50, "CRK|51", 51, true}, {1, "CLC|0|1|2", 0, false}, {5, "CLR|7|1|5", 7, true}};
    for (const auto& [price, item, pattern, rare] : KOI) {
        player.buy(price, item);
        // The newest item is at the back of the inbox. A bought koi has no sender, which the empty
        // text below checks.
        const auto bought = player.game.Inbox().Items().back();
        EXPECT_EQ(
            std::tuple(bought->SenderUid(), bought->Genetics()->Look().pattern, bought->Genetics()->Look().IsRare()),
            std::tuple("", pattern, rare))
            << item;
    }
    for (int clone = 0; clone < 3; ++clone)
        player.buy(1, "CLC|0|1|2");
    EXPECT_EQ(player.game.Inbox().length(), 9);

    // Claimed from the back, because a claimed item leaves the list and would shift the indexes
    // after it. Index 5 is the rare clone, which therefore becomes koi 2. Three claims fill the
    // four slots, so the next one fails.
    for (const int index : {5, 2, 0})
        player.claim(index);
    EXPECT_EQ(player.game.GetFish(2)->Look(), (KoiLook{7, 1, 5}));
    EXPECT_EQ(player.claim(0)["CLAIM_FISH"], "failed");
    player.tick({"NUKE_INBOX_ITEM|" + player.game.Inbox().ItemAt(0)->ToString()});

    player.expectInStep();
    // Six koi and three more clones make nine items; three were claimed and one discarded, which
    // leaves five.
    EXPECT_EQ(player.game.Inbox().length(), 5);
    // 18 for the four items bought first, 10 for the slot, 116 for the koi in the table and 3 for
    // the extra clones leave 53.
    EXPECT_EQ(player.game.PremiumCurrency(), 200 - 18 - 10 - 116 - 3);
}

TEST_F(Play, TheServerTakesFromTheClientOnlyWhatIsItsToGive)
{
    startWith();
    player.koi().SpeedAttribute().SetValue(5);
    player.koi().SetAltName("Mochi");
    // Starts a session after the changes, so that the koi it carries has them.
    player.koi().StartNewSession();
    player.game.SetFlag(false, tovan::Settings::FLAG_MUSIC);
    // Adds the pearl that the claimed reward gives on the server, so that both sides should again
    // hold the same number.
    player.game.AddPremiumCurrency(1);
    player.tick({"CHANGE_NAME|1|" + player.koi().SVR_alt_name(), "CLAIM_INCENTIVISED_REWARD|freePearls"});
    player.expectInStep();

    const std::string honest = player.koi().ToFullString();
    // Replaces the client's koi with a far richer one under the same id, higher in level and
    // experience. The tick that carries it also sets flags, which shows that the tick was taken
    // while the koi in it was not.
    player.koi().InitialiseFromString("1~9~3~7~2^8^5~1^9^3~0^10^9~3^7^3~99999~100~0~1~8-1~0");
    player.koi().StartNewSession();
    player.tick({"SET_USER_FLAGS|353"});
    player.start();
    // The time of the last update, field 11, may have moved with the tick. It is set back so that
    // the comparison is about the rest of the koi.
    player.koi().SetSVR_lastUpdate(Fields(honest, "~")[11]);
    EXPECT_EQ(player.koi().ToFullString(), honest);
    // The flags sent were 353, which is 256 + 64 + 32 + 1, and the account keeps just the 1.
    EXPECT_EQ(player.game.PreferenceFlags(), 1);
}

TEST_F(Play, ImpossiblePlayChangesNothing)
{
    // 26 pearls pay for the clone bought first in each tick and still leave 25, so that purchases
    // up to that price are not refused for lack of pearls. Nine slots are as many as can be had,
    // and the egg is still too young to hatch.
    startWith({{"pc", 26}, {"fishSlots", 9}, {"eggs", Value::List{eggOf(1, {3}, 100)}}});
    const Value before = account();
    for (const char* action : {"BUY|SLT",
                               "BUY|HCH|1|14",
                               "BUY|HCH|1|-5",
                               "BUY|XP1",
                               "BUY|NKO|5",
                               "BUY|CKO|51",
                               "BUY|NKO|51",
                               "BUY|CLC|0|0|0",
                               "BUY|CLR|0|1|2",
                               "HATCH|1",
                               "HATCH|2",
                               "NUKE_EGG|2",
                               "NUKE_FISH|2",
                               "NUKE_FISH|1",
                               "CHANGE_NAME|2|QQ==",
                               "MATE|1",
                               "MATE|2",
                               "OPEN_TREASURE|1^77^4^0",
                               "OPEN_TREASURE|1^1^4^0",
                               "OPEN_PORTAL",
                               "CRAFT|0",
                               "CRAFT|1",
                               "CRAFT|9",
                               "CLAIM_INCENTIVISED_REWARD|",
                               "WIN"}) {
        // What goes before it in the tick is undone too.
        player.eat(1, 1);
        // The clone in front is a valid purchase. If the server kept it when the action after it
        // fails, the account would differ from before.
        EXPECT_EQ(player.tick({"BUY|CLC|0|1|2", action})["result"], "serverResettingClient") << action;
        EXPECT_EQ(account(), before) << action;
        // The refused client still holds the meal and a session that the server did not take, so
        // it starts afresh before the next attempt.
        player.start();
    }

    // Cheats that are not in an action's text: a prey that cannot be eaten here, more meals than
    // the time allows, another koi's id, and start data moved forward so that the egg would seem
    // old enough.
    const std::function<void()> CHEATS[] = {
        [&] { player.eat(11, 1); },
        [&] {
            for (int meal = 0; meal < 60; ++meal)
                player.koi().Session()->Eat(1);
        },
        [&] { player.koi().SetFid(2), player.koi().StartNewSession(); },
        [&] {
            player.serverStart += 30'000, player.koi().StartNewSession(),
                player.game.CurrentSession()->AddAction(tovan::SessionAction::Hatch{1});
        },
    };
    for (const auto& cheat : CHEATS) {
        cheat();
        // The pointer difference prints the index of the cheat that failed.
        EXPECT_EQ(player.tick()["result"], "serverResettingClient") << &cheat - CHEATS;
        EXPECT_EQ(account(), before);
        player.start();
    }
    player.eat(1, 1);
    // The same egg at its true price, after the same clone, is accepted: 26 - 1 - 15 leaves 10. So
    // the refusals above were not about the purchase in front or the lack of pearls.
    EXPECT_EQ(player.tick({"BUY|CLC|0|1|2", "BUY|HCH|1|15"})["result"], "ok");
}

TEST_F(Play, AsMuchFoodAsTheGamesPondCanGiveIsHonestAndNoMore)
{
    // A full pond of the largest size, and a prey more each time the pond's housekeeping runs.
    constexpr int SECONDS = 20;
    // One second more than the session lasts is allowed for, so the limit is the largest pond size
    // plus 21'000 divided by the housekeeping interval, rounded down.
    const int most = static_cast<int>(std::ranges::max(tovan::Settings::MAX_PREYS_SIZE) +
                                      (SECONDS + 1) * 1000 / tovan::Settings::POND_HOUSEKEEPING_MS);
    startWith();
    // The limit itself must pass and a single prey more must not, which pins the server's bound
    // from both sides.
    for (const int meals : {most, most + 1}) {
        player.koi().StartNewSession();
        for (int meal = 0; meal < meals; ++meal)
            player.koi().Session()->Eat(1);
        // The tick takes the last second.
        clock.advance(SECONDS - 1);
        EXPECT_EQ(player.tick()["result"], meals == most ? "ok" : "serverResettingClient") << meals;
    }
}

/// Sessions of koi 1 as a peer may send them, from the player's start data.
class SessionTimes : public ServerFixture {
protected:
    // Times are in milliseconds after the start data. A prey of 0 makes a session with no food at
    // all.
    struct Span {
        int start;
        int end;
        int prey = 1;
    };

    using Food = decltype(tovan::SessionRecord::food);
    // The session is tied to the player's start data at the moment of the call. One built before
    // player.start() keeps the older start, which the test of old sessions relies on.
    Value session(Span span, int clientStart = 0) const
    {
        return tovan::SessionRecord{.clientStart = clientStart ? clientStart : player.serverStart,
                                    .start = span.start,
                                    .end = span.end,
                                    .food = span.prey ? Food{{1, span.prey}} : Food{},
                                    .fish = koiText(1)}
            .Value();
    }
    /// The reason when the server resets the client, else the result.
    std::string send(const Value::List& sessions)
    {
        // Posts the sessions directly and leaves the game's own queue out of it, since that queue
        // would not produce such times.
        const Value answer = player.post(tovan::ServerCommand::COMMUNICATIONS_TICK, {{"var4", core::toJson(sessions)}});
        return answer["result"] == "ok" ? "ok" : answer["reason"].toText();
    }
    // Sends the spans as one tick, so they are accepted or refused together.
    std::string tick(const std::vector<Span>& spans)
    {
        Value::List sessions;
        for (const Span& span : spans)
            sessions.push_back(session(span));
        return send(sessions);
    }
};

// These have to match the server's wording exactly, as they are compared with the reason it gives.
constexpr const char* BEFORE_THE_LAST = "a session that starts before the last one taken ended";
constexpr const char* AHEAD = "a session that ends ahead of the server's clock";

TEST_F(SessionTimes, EachIsTakenOnceAndInOrderAndNoneEndsFarAheadOfTheServersClock)
{
    using Spans = std::vector<std::vector<Span>>;
    // The ticks in earlier must be accepted and lead up to the case, and last is the single tick
    // whose result is checked. Each inner list of spans is one tick.
    const struct {
        const char* what;
        Spans earlier;
        std::vector<Span> last;
        const char* reason;
    } CASES[] = {
        {"a hundred thousand seconds before its start data", {}, {{-100'000'000, 1000, 100'000}}, BEFORE_THE_LAST},
        {"weeks ahead", {}, {{0, 2'147'483'647, 10'000}}, AHEAD},
        {"taken before", {{{0, 10'000}}}, {{0, 10'000}}, BEFORE_THE_LAST},
        {"over an earlier one", {{{0, 10'000}}}, {{5000, 20'000}}, BEFORE_THE_LAST},
        {"twice in one tick", {}, {{0, 10'000}, {0, 10'000}}, BEFORE_THE_LAST},
        {"ending before it starts", {}, {{10'000, 5000}}, "a session that ends before it starts"},
        // One that takes no time starts where it ends, so only its start tells it from itself.
        {"of no time, twice in one tick", {}, {{10'000, 10'000, 40}, {10'000, 10'000, 40}}, "a session taken already"},
        {"of no time, again", {{{10'000, 10'000, 40}}}, {{10'000, 10'000, 40}}, "a session taken already"},
        // The game closes sessions of no time when it forces several ticks in one moment; with nothing in them.
        {"of no time and nothing in it, again", {{{10'000, 10'000, 0}}}, {{10'000, 10'000, 0}, {10'000, 20'000}}, "ok"},
        // The game's own: each starts where the last ended, and one may last no time at all.
        {"in the game's order", {{{0, 10'000}}, {{10'000, 20'000}, {20'000, 20'000}}}, {{20'000, 30'000}}, "ok"},
    };
    startWith();
    for (const auto& [what, earlier, last, reason] : CASES) {
        // The cases share one account, so each gets new start data. The 60 seconds leave room for
        // the longest ordinary case, which ends at 30'000 ms, and let the next case start after
        // it.
        player.start();
        clock.advance(60);
        for (const std::vector<Span>& spans : earlier)
            ASSERT_EQ(tick(spans), "ok") << what;
        // Taken after the earlier ticks, so that the comparison covers only the last one. When a
        // tick holds a valid session and then its repeat, the valid one must be undone too.
        const Value before = account();
        const std::string result = tick(last);
        EXPECT_EQ(result, reason) << what;
        if (result != "ok") {
            EXPECT_EQ(account(), before) << what;
        }
    }

    // Nor are a session's start data a way back: new ones do not take an old session again.
    player.start();
    clock.advance(60);
    // Built once and sent twice unchanged: it still names the first start data after the second
    // start().
    const Value taken = session({0, 10'000});
    ASSERT_EQ(send(Value::List{taken}), "ok");
    player.start();
    EXPECT_EQ(send(Value::List{taken}), BEFORE_THE_LAST);
}

TEST_F(SessionTimes, TheyMayRunAheadOfTheServersClockByTheLeadThatIsLeft)
{
    // A device's clock a day ahead, as a game that resumes offline reckons from it.
    constexpr int DAY_MS = 86'400'000;
    startWith();
    clock.advance(60);
    // The server has seen about a minute pass, so this session ends nearly a day ahead of its
    // clock and is still accepted. The next one would bring that to more than two days.
    EXPECT_EQ(tick({{0, DAY_MS}}), "ok");
    EXPECT_EQ(tick({{DAY_MS, 2 * DAY_MS + 3'600'000}}), AHEAD);

    // Fresh start data bring the game back to the server's clock, and its sessions follow their own; the day that the
    // last ones claimed ahead is off their lead.
    clock.advance(600);
    player.start();
    clock.advance(60);
    // The second start's sessions count from 0 again and must still come after the ones taken
    // before.
    EXPECT_EQ(tick({{0, 60'000}}), "ok");
    // This ends at 77'760'000 ms, or 21.6 hours, and the refused one after it at 129'600'000 ms,
    // or 36 hours. Multiplying first keeps the division exact, and 9 * DAY_MS is 777'600'000,
    // which fits an int.
    EXPECT_EQ(tick({{60'000, DAY_MS * 9 / 10}}), "ok");
    EXPECT_EQ(tick({{DAY_MS * 9 / 10, DAY_MS * 3 / 2}}), AHEAD);

    // A server's clock set back, as that of the game's own server follows the device's, does not hold back the
    // sessions of start data that it gave before.
    clock.advance(-3 * 86'400);
    player.start();
    clock.advance(60);
    EXPECT_EQ(tick({{0, 60'000}}), "ok");
}

TEST_F(SessionTimes, AnAccountStoredWithoutTheirTimesTakesTheNextOneOfItsStartData)
{
    startWith();
    clock.advance(60);
    ASSERT_EQ(tick({{0, 10'000}}), "ok");
    // The server is stopped before its database is changed from outside, and a new one is made
    // from the same options, so that it reads the changed account.
    server.reset();
    Database(options.folders.home / "accounts.sqlite")
        .run("UPDATE accounts SET body = json_remove(body, '$.link.sessionsTakenUntil', '$.link.latestSessionEnd',"
             " '$.link.sessionLeadMs')");
    server.emplace(options, clock);
    // Reconnects without a new start(), so that the next session still belongs to the start data
    // given before the change.
    player.reconnect(server->port());
    // It may end ahead of the server's clock, as a game's resumed on a clock that runs ahead, and is taken once.
    EXPECT_EQ(tick({{10'000, 3'600'000}}), "ok");
    // The first of the two has put the missing times back, so the same session is now too early.
    EXPECT_EQ(tick({{10'000, 3'600'000}}), BEFORE_THE_LAST);
}

TEST_F(SessionTimes, ANumberBeyondTheRangeOfIntIsImpossibleAndNotWrappedRound)
{
    // Each would read, wrapped round or cut to fit, as a number that the account takes.
    const auto wire = [&](double clientStart, double count, const char* action) {
        return Value::Map{{std::string(tovan::SessionRecord::WIRE_KEY),
                           Value::Map{{"clientStart", clientStart},
                                      {"start", 0},
                                      {"end", 10'000},
                                      {"fish", koiText(1)},
                                      {"food", Value::List{Value::Map{{"Type", 1}, {"Count", count}}}},
                                      {"actions", *action ? Value::List{action} : Value::List{}},
                                      {"countTowardsPortal", true}}}};
    };
    // Two to the power of 32. Wrapped to 32 bits, WRAP + 1 reads as 1, WRAP as 0, and a start with
    // WRAP added as the start itself. In the same way 4294967298 reads as koi 2 and 4294967297 as
    // koi 1.
    constexpr double WRAP = 4'294'967'296;
    const struct {
        double clientStartPlus;
        double count;
        const char* action;
        const char* reason;
    } CASES[] = {
        {0, WRAP + 1, "", "a number out of its range"},
        {0, WRAP, "", "a number out of its range"},
        {0, 1e300, "", "a number out of its range"},
        {WRAP, 1, "", "a number out of its range"},
        {0, 1, "NUKE_FISH|4294967298", "an unknown action, or a number out of its range"},
        {0, 1, "CHANGE_NAME|4294967297|QQ==", "an unknown action, or a number out of its range"},
        {0, 1, "", "ok"},
        {0, 1, "CHANGE_NAME|1|QQ==", "ok"},
    };
    // Two koi, so that releasing koi 2 would be possible if the number were wrapped. With one koi
    // the action could be refused for another reason.
    startWith({{"fishList", Value::List{koiText(1), koiText(2)}}});
    for (const auto& [clientStartPlus, count, action, reason] : CASES) {
        player.start();
        clock.advance(60);
        const Value before = account();
        // The last two cases send ordinary numbers in the same form and must be ok, which shows
        // that the hand-made session itself is valid.
        const std::string result = send(Value::List{wire(player.serverStart + clientStartPlus, count, action)});
        EXPECT_EQ(result, reason) << count << " " << action;
        if (result != "ok") {
            EXPECT_EQ(account(), before) << count << " " << action;
        }
    }
}

TEST_F(Play, AForgedInboxItemBringsNothing)
{
    startWith();
    player.buy(1, "CLC|0|1|2");
    std::string forged = player.game.Inbox().ItemAt(0)->ToString();
    // Changes one character of a real item's text, so that it no longer names what the inbox
    // holds.
    forged.replace(2, 1, "59");
    // A claim that matches no item is answered with "failed", and the tick is not refused.
    EXPECT_EQ(player.tick({"CLAIM_INBOX_ITEM|" + forged})["CLAIM_FISH"], "failed");
    player.expectInStep();
    EXPECT_EQ(std::pair(player.game.FishList().size(), player.game.Inbox().Items().size()), std::pair(1uL, 1uL));
}

TEST_F(Play, WhatALateAnswerMakesAClientRepeatIsIgnored)
{
    startWith({{"fishList", Value::List{koiText(1), koiText(2)}}, {"eggs", Value::List{eggOf(1, {}, 5)}}});
    // The client makes both releases itself, once. The first tick makes them on the server, and
    // the second repeats them for a koi and an egg that are gone.
    player.game.RemoveFishFromSlots(*player.game.GetFish(2));
    player.game.Eggs().DeleteEgg(1);
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(player.tick({"NUKE_FISH|2", "NUKE_EGG|1", "SPURN|2", "SPURN|-1", "NUKE_INBOX_ITEM|gone",
                               "OPEN_TREASURE|1^1^2^0"})["result"],
                  "ok");
    // The same actions on a koi or an egg that the account has not had are refused in
    // ImpossiblePlayChangesNothing, so the server has to tell a repeat from an invention.
    player.expectInStep();
}

TEST_F(Play, ATreasureIsRepeatedUntilOpenedAndPaysOnce)
{
    // With a weight for one kind alone, the treasure's kind is certain.
    for (const std::string kind : {"pearl", "gem"}) {
        setOdds(R"({"treasureChance": 1, "treasureWeights": {")" + kind + "\": 1}}");
        startWith();
        const Value offer = player.tick()["treasure"];
        restart();
        // The offer must be stored with the account, since the server that repeats it is not the
        // one that made it.
        EXPECT_EQ(player.tick()["treasure"], offer);

        const Fields treasure(offer.toText(), "|");
        const std::string opening = fmt::format("OPEN_TREASURE|1^{}^{}^0", treasure[1], treasure[2]);
        // Compares with the old offer instead of expecting none, because with a chance of 1 the
        // answer may bring another treasure.
        EXPECT_NE(player.tick({opening})["treasure"], offer);
        player.tick({opening});
        // The client takes the reward once although the opening was sent twice. A gem's type is
        // 100 plus the row that it belongs to.
        kind == "gem" ? player.koi().Gems().AwardBonusGem(treasure.Int(2) - 100) : player.game.AddPremiumCurrency(1);
        player.expectInStep();
        // Five pearls from the start and one reward, whichever of the two kinds it is.
        EXPECT_EQ(player.game.PremiumCurrency() + player.koi().Gems().CountGemsHave(0), 6);
    }
}

TEST_F(Play, WithoutAGemOnOfferATreasureIsOfTheOtherKinds)
{
    // A recipe of prey alone has no gem to give, so the gem's weight must not fall to another kind.
    core::replaceFile(
        folder.path() / "GemsData.json",
        R"({"1": [{"first": {"type": "prey", "id": [1], "count": 1}, "result": {"type": "portal", "id": 2}}]})");
    setOdds(R"({"treasureChance": 1, "treasureWeights": {"pearl": 1, "gem": 3}})");
    // Twenty new devices give twenty separate draws. If the gem's weight of 3 still counted, a
    // draw would give the pearl with a chance of 1 in 4, so twenty in a row could hardly be luck.
    for (int account = 0; account < 20; ++account) {
        player.device = fmt::format("device{}", account);
        player.start();
        EXPECT_THAT(player.tick()["treasure"].toText(), testing::EndsWith("|4"));
    }
}

TEST_F(Play, WhenNoPartnerComes)
{
    setOdds(R"({"partnerChance": 1, "treasureChance": 1})");
    const auto visits = [this](const std::vector<std::string>& actions = {}, const Value::Map& marks = {}) {
        player.eat(3, 1);
        return player.tick(actions, marks);
    };
    // The same visit brings a partner to the koi of startWith(), which has 450 experience, so the
    // 300 given here is what keeps one away.
    startWith({{"fishList", Value::List{koiText(1, {}, 300)}}});
    EXPECT_FALSE(visits().has("partner"));

    startWith();
    // The koi has eaten nothing in this session, which is enough to keep a partner away.
    EXPECT_FALSE(player.tick().has("partner"));
    const Value marked = visits({}, {{"offline", ""}});
    EXPECT_FALSE(marked.has("partner") || marked.has("treasure"));
    player.start();
    // Makes the session look older than it is. The queue is emptied and a new session started
    // afterwards, so that the tick carries no session with the true start.
    player.serverStart -= 30;
    player.game.Sessions().Load({});
    player.koi().StartNewSession();
    const Value old = visits();
    EXPECT_FALSE(old.has("partner") || old.has("treasure"));

    player.start();
    EXPECT_THAT(visits()["partner"].toText(), testing::StartsWith("0~"));
    EXPECT_EQ(visits()["partner"], "PossibleMissingSpurn|1");
    // Each visit mates with the partner that is waiting, and its answer offers the next one. Seven
    // matings leave one place. The eighth fills the nest, so that visit's answer says why no
    // partner comes.
    for (int egg = 1; egg < 8; ++egg)
        visits({"MATE|1"});
    EXPECT_EQ(visits({"MATE|1"})["partner"], "EggSlotsFull|1");
    EXPECT_EQ(player.game.Eggs().EggList().size(), 8u);
}

/// How often something happened, out of the times it could have.
struct Share {
    // The bool adds 1 or 0. Both counters are doubles, so that the share is not cut to a whole
    // number.
    void count(bool happened) { hits += happened, ++trials; }
    /// Within three and a half standard deviations.
    void expect(double chance, const char* what) const
    {
        // Guards against a check that hardly ran: a few trials would make the allowed distance so
        // wide that almost any share passes. For a chance of 0.5 and 640 trials the distance is
        // about 0.07.
        EXPECT_GT(trials, 100) << what;
        EXPECT_NEAR(hits / trials, chance, 3.5 * std::sqrt(chance * (1 - chance) / trials)) << what;
    }

    double hits = 0, trials = 0;
};

TEST_F(Play, ChildrenPartnersAndTreasuresFollowTheOdds)
{
    setOdds(R"({"partnerChance": 1})");
    // The look matches the koi text below: pattern 9, base 1, spot 6.
    const KoiLook own{9, 1, 6};
    startWith({{"fishList", Value::List{"1~9~1~6~2^8^2~1^9^1~0^10^0~4^10^10~99999~100~0~1~1-0^0-0^0-0^0-0~0"}}});
    Share pattern, base, rareSpot, rarePartner, treasureOffered, pearl, gem;
    std::set<int> partnerPatterns, basesAndCaps;
    std::vector<std::string> actions;
    // The partner of the egg laid last, which is a parent of the next child to hatch.
    KoiLook partner;
    int highestCollected = own.pattern;

    // Each tick hatches the last egg, releases the last child, and mates with the last partner.
    for (int round = 0; round < 640; ++round) {
        // A session's milliseconds last only three weeks.
        if (round % 20 == 0)
            player.rebaseClock();
        // A day lets the last egg become old enough to hatch. Twenty rounds between two rebasings
        // are 1'728'000'000 ms, below an int's 2'147'483'647, which 25 rounds would pass.
        clock.advance(24 * 3600);
        player.eat(3, 1);
        // Sends what the last round gathered and leaves a new list that starts with the mating.
        // The code below adds to that list for the next round.
        const Value answer = player.tick(std::exchange(actions, {"MATE|1"}));
        ASSERT_EQ(answer["result"], "ok") << answer["reason"].toText();

        // Handled before the mating below, which replaces partner: the child in this answer comes
        // from the egg of an earlier one. Its release is also queued ahead of the next hatch,
        // which needs the slot.
        if (const auto child = player.game.FishList().back(); answer.has("EGG")) {
            const KoiLook look = child->Look();
            ASSERT_THAT(look.pattern, testing::AnyOf(own.pattern, partner.pattern));
            ASSERT_THAT(look.base, testing::AnyOf(own.base, partner.base));
            ASSERT_THAT(look.spot, testing::AnyOf(own.spot, partner.spot));
            // Counted only where the parents differ, since otherwise the child's pattern does not
            // tell which parent it came from. The base is treated the same way.
            if (partner.pattern != own.pattern)
                pattern.count(look.pattern == own.pattern);
            if (partner.base != own.base)
                base.count(look.base == own.base);
            if (!partner.IsRare())
                rareSpot.count(look.IsRare());
            const tovan::Attribute& speed = child->SpeedAttribute();
            ASSERT_EQ(speed.Value(), speed.Base());
            // Bases and caps go into one set. The check at the end expects 0 to 4 and 6 to 10 from
            // the two together, with 5 missing.
            basesAndCaps.insert({speed.Base(), speed.Cap()});
            highestCollected = std::max(highestCollected, look.pattern);
            actions.push_back("NUKE_FISH|" + child->SVR_fid());
            player.game.RemoveFishFromSlots(*child);
        }
        if (answer.has("MATE")) {
            const auto egg = player.game.Eggs().EggList().back();
            partner = egg->Partner()->Look();
            // A partner may be at most one pattern beyond the highest collected. Children raise
            // that mark, so the partners climb from 10 towards 16 as the rounds go on.
            ASSERT_LE(partner.pattern, highestCollected + 1);
            partnerPatterns.insert(partner.pattern);
            rarePartner.count(partner.IsRare());
            actions.push_back("HATCH|" + egg->SVR_egid());
        }
        // Counted in every round, while the kinds below are counted only among treasures that
        // came, so their odds are shares of those.
        treasureOffered.count(answer.has("treasure"));
        if (const Fields treasure(answer["treasure"].toText(), "|"); answer.has("treasure")) {
            // 4 is the type that an all-pearl offer ends with in the test without gems, and types
            // from 100 up are gems.
            pearl.count(treasure.Int(2) == 4);
            gem.count(treasure.Int(2) >= 100);
            actions.push_back(fmt::format("OPEN_TREASURE|1^{}^{}^0", treasure[1], treasure[2]));
        }
    }
    pattern.expect(0.5, "pattern");
    base.expect(0.5, "base");
    // Works out to 0.75, counted over partners that are not rare themselves.
    rareSpot.expect(0.25 + 0.05 * 10, "rare spot");
    rarePartner.expect(0.1, "rare partner");
    treasureOffered.expect(0.5, "treasure");
    pearl.expect(0.1, "pearl");
    gem.expect(0.2, "gem");
    EXPECT_THAT(basesAndCaps, testing::ElementsAre(0, 1, 2, 3, 4, 6, 7, 8, 9, 10));
    // Seventeen different patterns with 16 as the highest, which means that each from 0 to 16 came
    // at least once.
    EXPECT_EQ(partnerPatterns.size(), 17u);
    EXPECT_EQ(*partnerPatterns.rbegin(), 16);
}

} // namespace
} // namespace server
