/*
 * Plays one long scripted game against the real server and checks that what the client writes and
 * what the server keeps agree. Books puts the account's stored JSON into terms that can be
 * compared, Contract sends actions through the game's own session queue and records the kinds of
 * action sent and the answers received, and the single test compares Books taken before and after
 * a tick. The steps build on each other: the koi, eggs, slots and inbox items that one tick leaves
 * are what the next acts on. The two records are checked last, so a new action or field needs a
 * step here.
 */
#include "platform/core/Text.h"
#include "server/ServerFixture.h"
#include "tovan/model/protocol/SessionAction.h"
#include "tovan/model/protocol/TickField.h"

#include <set>

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
namespace Action = tovan::SessionAction;
namespace Field = tovan::TickField;

/// The account as the server keeps it, in the terms that the actions change.
struct Books {
    // Holds the account as it was when read. It does not follow later ticks, so a test takes new
    // Books after a tick and compares them with the ones from before.
    explicit Books(Value file) : file(std::move(file)) {}

    int pearls() const { return file["pc"].toInt(); }
    std::vector<int> koi() const
    {
        std::vector<int> ids;
        // A stored koi is one text of fields joined by "~", with its id first: "1~0~1~2~..." gives
        // 1.
        for (const Value& text : file["fishList"].items())
            ids.push_back(Fields(text.toText(), "~").Int(0));
        return ids;
    }
    std::vector<int> eggs() const
    {
        std::vector<int> ids;
        for (const Value& egg : file["eggs"].items())
            ids.push_back(egg["egid"].toInt());
        return ids;
    }
    /// The looks of the koi, as "pattern~base~spot".
    std::vector<std::string> looks() const
    {
        std::vector<std::string> looks;
        // The look starts at field 1 here, since field 0 is the koi's id.
        for (const Value& text : file["fishList"].items())
            looks.push_back(lookOf(Fields(text.toText(), "~"), 1));
        return looks;
    }
    std::vector<std::string> inboxLooks() const
    {
        std::vector<std::string> looks;
        // An item's fields are joined by "_", and the third holds the genetics, whose look starts
        // at field 0 because no id comes before it. Empty pieces are skipped, so an empty inbox
        // gives no looks.
        for (const std::string& item : core::split(file["inboxData"].toText(), "|"))
            if (!item.empty())
                looks.push_back(lookOf(Fields(Fields(item, "_")[2], "~"), 0));
        return looks;
    }
    /// The level that the koi's gem progress is at.
    int gemLevel(int fid) const
    {
        // Field 12 holds the gem progress, and its first number is the level: "2-0^0-0^..." gives
        // 2. A koi that is not in the list gives 0, which matches none of the levels expected
        // here.
        for (const Value& text : file["fishList"].items())
            if (const Fields koi(text.toText(), "~"); koi.Int(0) == fid)
                return Fields(Fields(koi[12], "^")[0], "-").Int(0);
        return 0;
    }

    // The index of the pattern is passed as first; base and spot are the two fields after it.
    static std::string lookOf(const Fields& koi, std::size_t first)
    {
        return fmt::format("{}~{}~{}", koi[first], koi[first + 1], koi[first + 2]);
    }

    Value file;
};

/// A player who does everything the game can write down, against the real server. Each tick must be taken, and each
/// action must show in the server's books as what it asks for, so that an action taken for another koi or egg, or let
/// drop, fails here.
struct Contract : ServerFixture {
    Books books() { return Books(account()); }
    int price(std::string_view item) { return player.data.ItemData().FindItem(item)->price; }

    Value play(const std::vector<Action::Action>& actions = {})
    {
        // The actions join the session that is already open, so they reach the server in the order
        // given, together with what the koi has eaten in it.
        for (const Action::Action& action : actions)
            player.game.CurrentSession()->AddAction(action);
        // The texts are gathered before the tick, while their sessions are queued. A text that
        // Action::Read cannot parse is not counted as written, so the size check at the end of the
        // test would miss its kind.
        std::vector<std::string> sent;
        for (const auto& session : player.game.Sessions().SessionQueue())
            for (const std::string& text : session->SVR_actions()) {
                sent.push_back(text);
                if (const auto action = Action::Read(text))
                    written.insert(action->index());
            }
        Value answer = player.tick();
        // An EXPECT, because the ASSERT macros return without a value and this method has one to
        // return.
        EXPECT_EQ(answer["result"], "ok") << answer["reason"].toText() << " after " << testing::PrintToString(sent);
        answers.push_back(answer);
        return answer;
    }
    // Feeds the koi before the tick, because a session without food brings no partner even when
    // the partner chance is 1.
    Value playKoiSeen(const std::vector<Action::Action>& actions = {})
    {
        player.eat(3, 1);
        return play(actions);
    }

    template <class Kind>
    void ExpectAnswered()
    {
        // Looks for the first answer with this field and parses that one. The ASSERT below keeps
        // end() from being dereferenced, and it leaves only this call, so the remaining fields are
        // still checked.
        const auto answered = std::ranges::find_if(answers, [](const Value& answer) { return answer.has(Kind::KEY); });
        ASSERT_NE(answered, answers.end()) << "no answer had " << Kind::KEY;
        EXPECT_TRUE(Kind::Read((*answered)[Kind::KEY].toText())) << Kind::KEY;
    }

    // Indexes into the Action variant. Repeated actions collapse in the set, so its size is the
    // number of different kinds sent.
    std::set<std::size_t> written;
    std::vector<Value> answers;
};

TEST_F(Contract, EveryActionTheGameWritesIsTakenAndEveryFieldTheServerAnswersIsRead)
{
    // Each treasure a pearl, so that its opening shows in the books.
    setOdds(R"({"partnerChance": 1, "treasureChance": 1,
                "treasureWeights": {"speed": 0, "agility": 0, "pearl": 1, "gem": 0}})");
    const KoiLook yang{3, 0, 3};
    // Two koi in three slots leave room for one hatchling. Egg 1 can hatch at once, while egg 3 is
    // still young enough to have a hatch-now price.
    startWith({{"pc", 500},
               {"fishSlots", 3},
               {"collection", Value::List{"0~400", "3~f0f0f07"}},
               {"fishList", Value::List{koiText(1), koiText(2)}},
               {"eggs", Value::List{eggOf(1, {}, 999), eggOf(2, {}, 5), eggOf(3, yang, 1)}}});

    const Value visit = playKoiSeen();
    const auto treasure = Field::Treasure::Read(visit["treasure"].toText());
    ASSERT_TRUE(treasure);
    ASSERT_EQ(treasure->type, Field::Treasure::PEARL);
    Books before = books();
    EXPECT_TRUE(play({Action::Mate{1}, Action::OpenTreasure{treasure->fid, treasure->seed, treasure->type, 0}})
                    .has(Field::Mate::KEY));
    Books after = books();
    EXPECT_EQ(after.pearls(), before.pearls() + 1) << "the pearl of the treasure";
    // Stops the test when the new egg is missing, since the next line reads the fourth entry.
    ASSERT_THAT(after.eggs(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Fields(after.file["eggs"][3]["triggerFishData"].toText(), "~").Int(0), 1) << "the egg of koi 1";

    // The first visit brings a partner; the second finds it neither mated with nor spurned, and
    // says so.
    playKoiSeen();
    EXPECT_EQ(Field::Partner::Read(playKoiSeen()[Field::Partner::KEY].toText())->offer,
              Field::Partner::POSSIBLE_MISSING_SPURN);

    EXPECT_TRUE(play({Action::Spurn{1}, Action::Hatch{1}, Action::ReleaseEgg{2}}).has(Field::Egg::KEY));
    after = books();
    EXPECT_THAT(after.eggs(), ElementsAre(3, 4)) << "egg 1 hatched and egg 2 released";
    EXPECT_THAT(after.looks(), ElementsAre("0~1~2", "0~1~2", "0~0~0")) << "egg 1's hatchling";
    // Its hatchling waits for a slot, and so does its award.
    const int hatchNowPrice = *player.game.Eggs().GetEgg(3)->HatchNowCost();
    before = books();
    play({Action::BuyHatchNow{3, hatchNowPrice}});
    after = books();
    EXPECT_THAT(after.eggs(), ElementsAre(4));
    EXPECT_EQ(after.pearls(), before.pearls() - hatchNowPrice);

    // The second hatchling waits for the slot. With food, a partner comes in place of the spurned one.
    player.game.GetFish(2)->SetAltName("Mochi");
    // The client raises its own slot count along with the purchase, so that both sides have a
    // fourth slot for the hatchling.
    player.game.SetFishSlotCount(4);
    const Value named = playKoiSeen({Action::Rename{2, player.game.GetFish(2)->SVR_alt_name()}, Action::BuyItem{"SLT"},
                                     Action::SetUserFlags{1}, Action::SetFacebookId{"10150"}});
    EXPECT_TRUE(named.has(Field::Achievements::KEY));
    EXPECT_NE(Field::Partner::Read(named[Field::Partner::KEY].toText())->offer, Field::Partner::POSSIBLE_MISSING_SPURN)
        << "the spurned partner still waits";
    after = books();
    EXPECT_EQ(after.file["names"], Value(Value::Map{{"2", "Mochi"}}));
    EXPECT_EQ(after.file["fishSlots"], 4);
    EXPECT_THAT(after.looks(), ElementsAre("0~1~2", "0~1~2", "0~0~0", "3~0~3")) << "egg 3's hatchling, in the slot";
    EXPECT_EQ(after.file["flags"], 1);
    EXPECT_EQ(after.file["socialId"], "10150");

    before = books();
    play({Action::BuyItem{"BSP"}, Action::ClaimVideoReward{"freePearls"}, Action::BuyRandomKoi{"NKO", 0},
          Action::BuyClone{"CLC", {0, 1, 2}}});
    after = books();
    const int videoReward = player.data.ItemData().FindVideoOffer("freePearls")->quantity;
    EXPECT_EQ(after.pearls(), before.pearls() - price("BSP") + videoReward - price("NKO") - price("CLC"));
    ASSERT_EQ(after.inboxLooks().size(), 2u);
    EXPECT_THAT(after.inboxLooks(), Contains("0~1~2")) << "the clone";
    EXPECT_THAT(after.inboxLooks(), Contains(StartsWith("0~"))) << "the random koi of pattern 0";

    // Noted before the claim empties the inbox, to show that the koi that arrives is this item's.
    const std::string claimed = after.inboxLooks()[0];
    player.game.RemoveFishFromSlots(*player.game.GetFish(2));
    // The release goes first because the four slots are full: a claim ahead of it would find no
    // room.
    EXPECT_TRUE(play({Action::ReleaseKoi{2}, Action::ClaimInboxItem{player.game.Inbox().ItemAt(0)->ToString()},
                      Action::DeclineInboxItem{player.game.Inbox().ItemAt(1)->ToString()}})
                    .has(Field::ClaimFish::KEY));
    after = books();
    EXPECT_THAT(after.koi(), Not(Contains(2)));
    EXPECT_THAT(after.looks(), ElementsAre("0~1~2", "0~0~0", "3~0~3", claimed)) << "the first item claimed";
    EXPECT_THAT(after.inboxLooks(), IsEmpty()) << "the second declined";

    // Alone in the pond, the koi goes through every portal and ascends, and a new koi comes.
    std::vector<Action::Action> releases;
    // Walks a copy of the list, because the loop removes koi from the original.
    for (const auto& koi : std::vector(player.game.FishList()))
        if (koi->Fid() != 1) {
            releases.push_back(Action::ReleaseKoi{koi->Fid()});
            player.game.RemoveFishFromSlots(*koi);
        }
    play(releases);
    EXPECT_THAT(books().koi(), ElementsAre(1));
    // Seven portals take the koi from level 1 to level 8. The eighth, after the loop, makes it
    // ascend.
    for (int level = 1; level < 8; ++level) {
        player.craftPortal();
        player.koi().Gems().SetPortalOpened();
        EXPECT_TRUE(play({Action::OpenPortal{}}).has(Field::Gems::KEY)) << level;
        EXPECT_EQ(books().gemLevel(1), level + 1);
    }
    player.craftPortal();
    player.game.RemoveFishFromSlots(player.koi());
    player.game.SetCurrentPondFish(nullptr);
    EXPECT_TRUE(play({Action::OpenPortal{}}).has(Field::BoughtFish::KEY));
    after = books();
    EXPECT_THAT(after.koi(), Not(Contains(1))) << "koi 1 ascended";
    EXPECT_THAT(after.file["dragons"].items(), ElementsAre("0~400"));

    EXPECT_EQ(written.size(), std::variant_size_v<Action::Action>) << "an action that no tick here took";
    // Field::All is used for its element types: the fold calls ExpectAnswered once for each of
    // them, and the values are ignored.
    std::apply([this](const auto&... field) { (ExpectAnswered<std::decay_t<decltype(field)>>(), ...); }, Field::All{});
}

} // namespace
} // namespace server
