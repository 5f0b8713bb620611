/*
 * Feeds made-up server tick answers to the game and checks what each field does to the game data,
 * the session's actions and the pond. The fixture attaches a noting pond in place of the real one;
 * answers are dispatched as server events, so no request is needed. What the pond is told lands in
 * its notes, and a single flag decides whether it accepts what it is offered. Tests change that
 * flag between answers and then compare notes, data and reported errors.
 */
#include "platform/core/Form.h"
#include "platform/host/Device.h"
#include "support/Journey.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"

#include <fmt/format.h>

namespace tovan {
namespace {

using namespace testing;

/// Notes what it is told, and takes partners and eggs or not.
struct NotingPond final : PondLink {
    std::shared_ptr<GeneticsClass> PlayerKoi() const override { return GameClass::Obj->GameData().CurrentPondFish(); }
    // Follows the same flag as the offers but leaves no note, so a query does not show up in the
    // expected lists.
    bool HasPartnerFish() const override { return accepts; }
    bool AddPartnerFish(std::string_view, int) override { return Note("partner"); }
    void DoNotAddPartnerFish(std::string_view reason) override { Note(reason); }
    bool SpawnEggs(const std::shared_ptr<EggDataClass>&) override { return Note("egg"); }
    bool HatchEgg(const std::shared_ptr<GeneticsClass>&, int) override { return Note("hatch"); }
    void OfferTreasure(const TickField::Treasure&) override { Note("treasure"); }
    void GemDataReinitialised() override { Note("gems"); }
    void AddCollectionPanel(int, int, int, int) override { Note("collection"); }
    void AddAchievementPanel(int, const Achievement&) override { Note("award"); }
    void AddNewGiftPanel() override { Note("gift"); }
    // Reading spends the flag: the first call gives true and later ones false.
    bool TakeFid0NeverSpurnedOrMated() override { return std::exchange(fid0NeverSpurnedOrMated, false); }

    // Notes the offer before answering, so a refused partner, egg or hatching is recorded too.
    bool Note(std::string_view what)
    {
        notes.emplace_back(what);
        return accepts;
    }

    bool accepts = false;
    bool fid0NeverSpurnedOrMated = true;
    std::vector<std::string> notes;
};

// Needs a running game, since the koi is made with the game's host.
std::string ShortKoi(int pattern, int base = 0, int spot = 1)
{
    return GeneticsClass::MakeFromSkin(GameClass::Obj->Host(), pattern, base, spot)->ToSubString();
}

// Koi(6, 4) gives "6~", the short form of pattern 4, then "~0".
std::string Koi(int fid, int pattern, int base = 0, int spot = 1)
{
    return fmt::format("{}~{}~0", fid, ShortKoi(pattern, base, spot));
}

/// A new player's game, held at the notice so that the real pond is not made.
struct TickAnswerTest : Test {
    TickAnswerTest()
    {
        journey.play("until 5 In-App Purchases");
        auto link = std::make_unique<NotingPond>();
        // Taken before the move: the game owns the pond afterwards, and this pointer is good only
        // while the game keeps it.
        pond = link.get();
        journey.game().AttachPond(std::move(link));
    }

    // The result goes in front of the fields, so "GEMS=1" is decoded from "result=ok&GEMS=1".
    void Answer(std::string_view fields, std::string_view result = "ok")
    {
        ServerResponseEvent event(ServerResponseEvent::COMMUNICATIONS_TICK,
                                  core::decodeForm(fmt::format("result={}&{}", result, fields)));
        journey.device().scheduler().guard([&] { journey.game().ServerPhp().dispatch(event); });
    }

    support::Journey journey{{.account = R"({"fishSlots": 4})"}};
    GameDataClass& data = journey.game().GameData();
    NotingPond* pond;
};

TEST_F(TickAnswerTest, SpurnsEveryPartnerThatThePondDoesNotKeep)
{
    // The number after the bar is the koi that gets spurned. A kept partner causes no spurn and a
    // refused one does; with 7 the pond is not even asked. PossibleMissingSpurn spurns only when
    // the pond has no partner, and a reason without a number does nothing.
    const struct {
        std::string partner;
        bool accepts;
        std::vector<std::string> notes, actions;
    } cases[] = {
        {Koi(0, 1) + "|1", true, {"partner"}, {}}, {Koi(0, 1) + "|1", false, {"partner"}, {"SPURN|1"}},
        {Koi(0, 1) + "|7", true, {}, {"SPURN|7"}}, {"EggSlotsFull|1", true, {"EggSlotsFull"}, {"SPURN|1"}},
        {"PossibleMissingSpurn|1", true, {}, {}},  {"PossibleMissingSpurn|1", false, {}, {"SPURN|1"}},
        {"EggSlotsFull", false, {}, {}},
    };
    for (const auto& expected : cases) {
        journey.wait(0.1);
        // Each case then reads its actions from a session of its own, without those of the case
        // before.
        data.Sessions().CloseLatestSession();
        pond->accepts = expected.accepts;
        Answer("partner=" + expected.partner);
        EXPECT_EQ(std::exchange(pond->notes, {}), expected.notes) << expected.partner;
        EXPECT_EQ(data.CurrentSession()->SVR_actions(), expected.actions) << expected.partner;
    }
}

TEST_F(TickAnswerTest, OnlyTheFirstSpurnOfKoiZeroIsAMilestone)
{
    const auto milestones = [&] {
        return std::ranges::count_if(journey.outbox("analytics"), [](const core::Value& hit) {
            return hit["name"].toText() == "FTUE_fid0_SpurnOrMate";
        });
    };
    Answer("partner=EggSlotsFull|1");
    EXPECT_TRUE(pond->fid0NeverSpurnedOrMated) << "another koi's spurn leaves it for koi 0";
    // The first round takes the pond's flag and sends the milestone; the second finds the flag
    // already spent.
    for (int spurn = 0; spurn < 2; ++spurn)
        Answer("partner=EggSlotsFull|0");
    EXPECT_FALSE(pond->fid0NeverSpurnedOrMated);
    EXPECT_EQ(milestones(), 1);
}

TEST_F(TickAnswerTest, AnEggThatNoDanceTakesGoesToTheListWhileThereIsRoom)
{
    const auto mate = [&](int egid) { Answer(fmt::format("MATE=1|1717243200|{}|{}|{}", egid, Koi(1, 0), Koi(0, 1))); };
    pond->accepts = true;
    // The pond takes this egg, so it stays the new egg and the list remains empty.
    mate(1);
    EXPECT_EQ(data.Eggs().NewEgg()->Egid(), 1);
    EXPECT_THAT(data.Eggs().EggList(), IsEmpty());

    pond->accepts = false;
    // These nine eggs are refused and go to the list, which holds eight. The ninth is dropped with
    // a silent error and does not stay behind as the new egg.
    for (int egid = 2; egid <= 10; ++egid)
        mate(egid);
    EXPECT_EQ(data.Eggs().NewEgg(), nullptr);
    EXPECT_THAT(data.Eggs().EggList(), SizeIs(8));
    EXPECT_THAT(journey.silentErrors(), ElementsAre(HasSubstr("egg won't fit in list")));
}

TEST_F(TickAnswerTest, ACollectionCompletedByAHatchingIsPaidOnceWithOrWithoutABaby)
{
    for (const bool babyHatches : {false, true}) {
        // Adds 0 or 1, so the rounds use patterns 7 and 8 and the collection finished in the first
        // cannot affect the second.
        const int pattern = 7 + babyHatches;
        // Registers the base and spot pairs from 0 to 3 except 0 and 0; 6, for instance, gives
        // base 1 and spot 2. The missing pair is the koi that hatches below and completes the
        // collection.
        for (int colours = 1; colours < 16; ++colours)
            data.RegisterFishInCollection(
                *GeneticsClass::MakeFromSkin(journey.game().Host(), pattern, colours / 4, colours % 4));
        // The sum of both currencies rises whichever of them the reward is paid in.
        const auto wealth = [&] { return data.PremiumCurrency() + data.DragonPoints(); };
        const int before = wealth();

        pond->accepts = babyHatches;
        Answer("EGG=1|" + Koi(pattern, pattern, 0, 0));
        const int paid = wealth();
        EXPECT_GT(paid, before);
        EXPECT_THAT(data.CollectionsRecentlyCompleted, Contains(pattern * 2));

        // The reward was paid while the answer was handled, so showing the event must not pay it
        // again.
        journey.game().DisplayFishCollectionEvent(GameDataClass::COLLECTION_PATTERN_COMMON_COMPLETE, pattern, 0, 0);
        EXPECT_EQ(wealth(), paid);
    }
}

TEST_F(TickAnswerTest, DeliversEachFieldInItsOrderAndOnlyWhenOk)
{
    // The text's order differs from the expected notes: inboxData comes last here, yet its gift is
    // noted first. The order of handling therefore does not come from the answer.
    const std::string fields =
        fmt::format("achievements=1&CLAIM_FISH=SLOTS|{}&GEMS=1|2-0&BOUGHT_FISH=SLOTS|{}&treasure=1|5|2&flags=4&"
                    "inboxData={}",
                    Koi(6, 4), Koi(5, 3), "friend_77_" + ShortKoi(2) + "_1717243200");
    // A result that merely begins with "ok" delivers nothing.
    Answer(fields, "ok_waitForServer");
    EXPECT_THAT(pond->notes, IsEmpty());

    Answer(fields);
    EXPECT_THAT(pond->notes, ElementsAre("gift", "treasure", "collection", "gems", "collection", "award"));
    EXPECT_THAT(data.FishList(), SizeIs(3));
    EXPECT_EQ(data.GetFish(1)->PortalLevel(), 2);
    EXPECT_TRUE(data.NewGift());
    EXPECT_TRUE(journey.game().FlagNewSupportMessages());

    pond->notes.clear();
    // Fields that lack their parts are passed over without an error: the gem level stays at 2 and
    // no treasure is offered. A koi bought into the inbox adds no collection panel, and a failed
    // claim only shows its message.
    Answer("GEMS=1&treasure=1&EGG=3&BOUGHT_FISH=INBOX|" + Koi(9, 9) + "&CLAIM_FISH=failed");
    EXPECT_THAT(pond->notes, IsEmpty());
    EXPECT_EQ(data.GetFish(1)->PortalLevel(), 2);
    EXPECT_TRUE(journey.shows("There was a problem processing the gift."));
}

TEST_F(TickAnswerTest, AMalformedFieldWipesTheStateAndEndsTheAnswer)
{
    const std::pair<std::string, std::string> cases[] = {
        {"MATE=1|2|3", "malformed MATE action"},
        {"MATE=2|2|3|a|b", "more than 1 egg"},
        {"MATE=a&MATE=b", "more than one MATE action"},
        {"EGG=a&EGG=b", "unknown Object type returned for EGG"},
        {"EGG=1|", "no fish data"},
        {"CLAIM_FISH=INBOX|x", "no room in the SLOTS"},
        {"BOUGHT_FISH=SLOTS|" + Koi(5, 3), "the server thinks we have room"},
        {"BOUGHT_FISH=SLOTS|", "incorrect number of elements"},
        {"CLAIM_FISH=SLOTS|" + Koi(5, 3) + "|more", "the server thinks we have room"},
    };
    // Each case wipes the data, so the next one has to load it again from this copy.
    const core::Value startData = data.ToStartData();
    for (const auto& [fields, error] : cases) {
        data.Load(startData);
        // Set after Load(), which would replace it. With a single slot, already taken, the koi
        // sent to SLOTS in the cases find no room.
        data.SetFishSlotCount(1);
        journey.expectError(error);
        // In a sound answer this last field puts "award" in the notes, so empty notes show that
        // handling stopped at the malformed one.
        Answer(fields + "&achievements=1");
        EXPECT_FALSE(data.IsLoaded()) << fields;
        EXPECT_THAT(pond->notes, IsEmpty()) << fields;
    }
}

} // namespace
} // namespace tovan
