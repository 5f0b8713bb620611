#include "server/ServerFixture.h"
#include "tovan/model/protocol/SessionAction.h"
#include "tovan/model/protocol/TickField.h"

#include <set>

namespace server {
namespace {

namespace Action = tovan::SessionAction;
namespace Field = tovan::TickField;

/// A player who does everything the game can write down, against the real server. Each tick must be taken.
struct Contract : ServerFixture {
    Value play(const std::vector<Action::Action>& actions = {})
    {
        for (const Action::Action& action : actions)
            player.game.CurrentSession()->AddAction(action);
        std::vector<std::string> sent;
        for (const auto& session : player.game.Sessions().SessionQueue())
            for (const std::string& text : session->SVR_actions()) {
                sent.push_back(text);
                if (const auto action = Action::Read(text))
                    written.insert(action->index());
            }
        Value answer = player.tick();
        EXPECT_EQ(answer["result"], "ok") << answer["reason"].toText() << " after " << testing::PrintToString(sent);
        answers.push_back(answer);
        return answer;
    }
    Value playKoiSeen(const std::vector<Action::Action>& actions = {})
    {
        player.eat(3, 1);
        return play(actions);
    }

    template <class Kind>
    void ExpectAnswered()
    {
        const auto answered = std::ranges::find_if(answers, [](const Value& answer) { return answer.has(Kind::KEY); });
        ASSERT_NE(answered, answers.end()) << "no answer had " << Kind::KEY;
        EXPECT_TRUE(Kind::Read((*answered)[Kind::KEY].toText())) << Kind::KEY;
    }

    std::set<std::size_t> written;
    std::vector<Value> answers;
};

TEST_F(Contract, EveryActionTheGameWritesIsTakenAndEveryFieldTheServerAnswersIsRead)
{
    setOdds(R"({"partnerChance": 1, "treasureChance": 1})");
    const KoiLook yang{3, 0, 3};
    startWith({{"pc", 500},
               {"fishSlots", 3},
               {"collection", Value::List{"0~400", "3~f0f0f07"}},
               {"fishList", Value::List{koiText(1), koiText(2)}},
               {"eggs", Value::List{eggOf(1, {}, 999), eggOf(2, {}, 5), eggOf(3, yang, 1)}}});

    const Value visit = playKoiSeen();
    const auto treasure = Field::Treasure::Read(visit["treasure"].toText());
    ASSERT_TRUE(treasure);
    EXPECT_TRUE(play({Action::Mate{1}, Action::OpenTreasure{treasure->fid, treasure->seed, treasure->type, 0}})
                    .has(Field::Mate::KEY));
    playKoiSeen();
    EXPECT_EQ(Field::Partner::Read(playKoiSeen()[Field::Partner::KEY].toText())->offer,
              Field::Partner::POSSIBLE_MISSING_SPURN);

    const int hatchNowPrice = *player.game.Eggs().GetEgg(3)->HatchNowCost();
    EXPECT_TRUE(play({Action::Spurn{1}, Action::Hatch{1}, Action::ReleaseEgg{2}, Action::BuyHatchNow{3, hatchNowPrice}})
                    .has(Field::Egg::KEY));
    player.koi().SetAltName("Mochi");
    // The second hatchling waits for the slot.
    player.game.SetFishSlotCount(4);
    EXPECT_TRUE(play({Action::Rename{1, player.koi().SVR_alt_name()}, Action::BuyItem{"SLT"}, Action::BuyItem{"BSP"},
                      Action::SetUserFlags{1}, Action::SetFacebookId{"10150"}, Action::ClaimVideoReward{"freePearls"}})
                    .has(Field::Achievements::KEY));
    play({Action::BuyRandomKoi{"NKO", 0}, Action::BuyClone{"CLC", {0, 1, 2}}});

    player.game.RemoveFishFromSlots(*player.game.GetFish(2));
    EXPECT_TRUE(play({Action::ReleaseKoi{2}, Action::ClaimInboxItem{player.game.Inbox().ItemAt(0)->ToString()},
                      Action::DeclineInboxItem{player.game.Inbox().ItemAt(1)->ToString()}})
                    .has(Field::ClaimFish::KEY));

    // Alone in the pond, the koi goes through every portal and ascends, and a new koi comes.
    std::vector<Action::Action> releases;
    for (const auto& koi : std::vector(player.game.FishList()))
        if (koi->Fid() != 1) {
            releases.push_back(Action::ReleaseKoi{koi->Fid()});
            player.game.RemoveFishFromSlots(*koi);
        }
    play(releases);
    for (int level = 1; level < 8; ++level) {
        player.craftPortal();
        player.koi().Gems().SetPortalOpened();
        EXPECT_TRUE(play({Action::OpenPortal{}}).has(Field::Gems::KEY)) << level;
    }
    player.craftPortal();
    player.game.RemoveFishFromSlots(player.koi());
    player.game.SetCurrentPondFish(nullptr);
    EXPECT_TRUE(play({Action::OpenPortal{}}).has(Field::BoughtFish::KEY));

    EXPECT_EQ(written.size(), std::variant_size_v<Action::Action>) << "an action that no tick here took";
    std::apply([this](const auto&... field) { (ExpectAnswered<std::decay_t<decltype(field)>>(), ...); }, Field::All{});
}

} // namespace
} // namespace server
