/*
 * Follows play sessions from their start through the recorded prey and actions to the report for
 * the server and its acknowledgement. The tests move elapsedMs and serverStart by hand, since a
 * session is identified by its times and its order is checked against them. What the game opens,
 * closes or refuses is read from the session queues and the error list.
 */
#include "tovan/model/ModelFixture.h"

namespace tovan {
namespace {

using Sessions = ModelFixture;

TEST_F(Sessions, AKoisPlayIsReportedAndAcknowledged)
{
    Start();
    const auto koi = game.CurrentPondFish();
    elapsedMs = 62'000;
    koi->StartNewSession();
    for (const int prey : {3, 3, 7, 3})
        game.CurrentSession()->Eat(prey);
    using namespace SessionAction;
    // Equal crafts in a row are merged into one entry with a count, CRAFT|1^3, while the two
    // matings stay separate.
    for (const Action& action :
         {Action{Craft{12}}, {Craft{1}}, {Craft{1}}, {Craft{1}}, {Craft{2}}, {Mate{1}}, {Mate{1}}})
        game.CurrentSession()->AddAction(action);
    elapsedMs = 70'500;
    koi->StopSession();

    EXPECT_THAT(told, ElementsAre("prey 3: 1", "prey 3: 2", "prey 3: 3"));
    // 70.5 seconds count as 70 whole ones. The report below still carries the koi's text with its
    // earlier update time, 50.
    EXPECT_EQ(koi->LastClientUpdate(), serverStart + 70);
    EXPECT_EQ(core::parseJson(game.Sessions().SendAll()), core::parseJson(R"([{"class PondSessionClass": {
        "clientStart": 1500000000, "start": 62000, "end": 70500, "countTowardsPortal": true,
        "food": [{"Type": 3, "Count": 3}, {"Type": 7, "Count": 1}],
        "actions": ["CRAFT|12", "CRAFT|1^3", "CRAFT|2", "MATE|1", "MATE|1"], "fish": ")" +
                                                                          KoiText(1) + "\"}}]"));
    // An acknowledgement names the client start and the session start; both must match before the
    // session leaves the sent queue.
    game.Sessions().Acknowledge("1500000000^1");
    EXPECT_EQ(game.Sessions().SentSessionQueue().size(), 1u);
    game.Sessions().Acknowledge("1500000000^62000");
    EXPECT_THAT(game.Sessions().SentSessionQueue(), IsEmpty());
}

TEST_F(Sessions, OnlyAChangeOfFlagsOpensASessionWithoutAKoi)
{
    Start();
    // Sound is already on, so nothing changes and no session opens. Starting one for the koi with
    // id -1 queues nothing either.
    game.SetFlag(true, Settings::FLAG_SOUND);
    Koi(-1)->StartNewSession();
    EXPECT_THAT(game.Sessions().SessionQueue(), IsEmpty());
    game.SetFlag(false, Settings::FLAG_SOUND);
    const auto session = game.Sessions().SessionQueue().at(0);
    EXPECT_THAT(session->SVR_actions(), ElementsAre("SET_USER_FLAGS|2"));
    EXPECT_EQ(session->SVR_fish(), "");

    elapsedMs = 10;
    game.CurrentPondFish()->StartNewSession();
    EXPECT_TRUE(session->IsCompleted());
}

TEST_F(Sessions, OrderIsCheckedAfreshAfterEachLoad)
{
    Start();
    elapsedMs = 6000;
    game.CurrentSession();
    game.Sessions().CloseLatestSession();
    // The server's clock now starts 100 seconds earlier, which is no error after a new load.
    serverStart -= 100;
    Start();
    game.CurrentSession();
    game.Sessions().CloseLatestSession();
    EXPECT_THAT(errors, IsEmpty());

    // Within one load, a start at 5000 after one at 6000 is out of order: it is reported, and the
    // queue stays empty even after an action is added.
    elapsedMs = 5000;
    game.CurrentPondFish()->StartNewSession();
    EXPECT_THAT(errors, ElementsAre(testing::StartsWith("[AddSession] Session time error.")));
    game.CurrentSession()->AddAction(SessionAction::OpenPortal{});
    EXPECT_THAT(game.Sessions().SessionQueue(), IsEmpty());
}

TEST_F(Sessions, ASecondTreasureIsAnErrorEvenAfterARestart)
{
    PondSessionClass session(*this), restored(*this);
    session.OpenTreasure(1, 77, 4);
    // The opened treasure travels with the serialised session, so the restored one refuses the
    // second and keeps only the first action.
    restored.SerialiseIn(session.SerialiseOut());
    restored.OpenTreasure(1, 78, 4);
    EXPECT_THAT(restored.SVR_actions(), ElementsAre("OPEN_TREASURE|1^77^4^1500000000"));
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
} // namespace tovan
