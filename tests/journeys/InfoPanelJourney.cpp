/*
 * Checks how the pond's info panels peek one after another, how the info button unrolls them into
 * a stack and folds it again, and where a tap on a panel leads. The tests act on the screen
 * through a Journey and change the panels directly through panels(). Panels that are added peek in
 * turn, while listUnseen() ends the peeking, so a test calls it before it presses infoButton to
 * open the stack. Positions are compared by a control's y, which grows downwards, and neighbours
 * in the stack stand 65 apart.
 */
#include "support/HudSteps.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/PondLink.h"
#include "tovan/shell/RootClass.h"

namespace {

using namespace support;
using namespace tovan;

// Each title serves both as the text to look for and as the name of the control to press or
// measure.
constexpr const char* GIFT = "New gift!";
constexpr const char* FULL = "Egg slots full!";
constexpr const char* LEVEL = "Level up";
constexpr const char* FEEDBACK = "Feedback";
// 6.3 s, after which an ordinary peek has given way to the next. The very first peek may last much
// longer, as the first test shows.
constexpr double PEEK_SECONDS = 1.5 + 4.5 + 0.3;

// The comma fold adds the kinds from left to right. That order decides which peeks first and which
// lies lowest in the stack.
template <class... Kinds>
void add()
{
    (panels().AddUniqueInfoPanel<Kinds>(), ...);
}

/// As if each had peeked.
void listUnseen()
{
    panels().Reset(false);
}

class InfoPanels : public testing::Test {
protected:
    void SetUp() override
    {
        startQuietly(journey);
        // Panels move on real time, and a still pond adds none of its own.
        journey.game().SetPaused(true);
    }

    // GoogleTest builds the fixture anew for each test, so no panel is carried over from one test
    // to the next.
    Journey journey{{.account = Journey::ADULT_KOI}};
};

TEST_F(InfoPanels, PeekOneAfterTheOtherAndOnlyTheFirstPeekIsLong)
{
    // The level-up panel is added on both sides of the gift. Its long first peek still stands at
    // 26.3 s, the gift shows at 28.3 s, the level-up is back at 34.6 s and gone by 39.9 s. The
    // info button cannot be tapped until the peeks are over.
    panels().AddUniqueInfoPanel<InfoPanelLevelUpClass>(166);
    add<InfoPanelNewGiftClass, InfoPanelLevelUpClass>();
    journey.wait(1.5 + 24.9 - 0.1);
    EXPECT_TRUE(journey.shows(LEVEL));
    EXPECT_FALSE(journey.shows(GIFT));
    EXPECT_FALSE(canTap(journey, "infoButton"));

    journey.wait(2);
    EXPECT_TRUE(journey.shows(GIFT));
    EXPECT_FALSE(journey.shows(LEVEL));

    journey.wait(PEEK_SECONDS);
    EXPECT_TRUE(canTap(journey, LEVEL)) << "a second peek is not clipped away";
    journey.wait(PEEK_SECONDS - 1);
    EXPECT_FALSE(journey.shows(LEVEL));
    EXPECT_TRUE(canTap(journey, "infoButton"));
}

TEST_F(InfoPanels, AResetDuringAPeekKeepsTheButtonWorkingAndDropsWhatConcernsTheKoi)
{
    add<InfoPanelNewGiftClass, InfoPanelLevelUpClass, InfoPanelExpandPondClass, InfoPanelEggsListFullClass>();
    // After two seconds the gift is in the middle of its peek, so the reset meets one panel that
    // is moving and three that wait.
    journey.wait(2);
    panels().Reset(false);
    EXPECT_FALSE(journey.shows(GIFT));

    journey.play("press infoButton\n wait 1");
    // A distance of exactly one row shows that nothing is left between the two, although two
    // panels were added between them.
    EXPECT_EQ(control(journey, GIFT)["y"].toInt() - control(journey, FULL)["y"].toInt(), 65);
    EXPECT_FALSE(journey.shows(LEVEL));
    EXPECT_FALSE(journey.shows("Expand pond"));
}

TEST_F(InfoPanels, RemovalLetsTheNextPeekAndNeverMovesOneThatIsPeeking)
{
    add<InfoPanelNewGiftClass, InfoPanelLevelUpClass, InfoPanelEggsListFullClass, InfoPanelPlayerFeedbackClass>();
    journey.wait(2);
    const int bottom = control(journey, GIFT)["y"].toInt();
    // One removal takes a panel that still waits for its turn, the other the one that is peeking.
    // The egg panel must then peek at the height that the gift had.
    panels().RemoveUniqueInfoPanel<InfoPanelLevelUpClass>();
    panels().RemoveUniqueInfoPanel<InfoPanelNewGiftClass>();
    journey.wait(2);
    EXPECT_EQ(control(journey, FULL)["y"].toInt(), bottom);

    journey.wait(PEEK_SECONDS);
    // By now the feedback panel peeks above an egg panel that has had its turn. Taking that one
    // away must not pull the peeking one down.
    panels().RemoveUniqueInfoPanel<InfoPanelEggsListFullClass>();
    journey.wait(1);
    EXPECT_EQ(control(journey, FEEDBACK)["y"].toInt(), bottom);
}

TEST_F(InfoPanels, TheStackTakesNewcomersOnTopClosesGapsAndFoldsWhenEmpty)
{
    add<InfoPanelNewGiftClass, InfoPanelEggsListFullClass>();
    listUnseen();
    // At 0.2 s the stack is still unrolling, so the newcomer and the removal both fall into the
    // movement.
    journey.play("press infoButton\n wait 0.2");
    add<InfoPanelLevelUpClass>();
    // The last one to unroll goes before it has finished.
    panels().RemoveUniqueInfoPanel<InfoPanelEggsListFullClass>();
    journey.wait(PEEK_SECONDS + 2);
    const int bottom = control(journey, GIFT)["y"].toInt();
    EXPECT_EQ(control(journey, LEVEL)["y"].toInt(), bottom - 65);

    panels().RemoveUniqueInfoPanel<InfoPanelNewGiftClass>();
    journey.wait(1);
    // The level-up panel drops by one row into the gap that the gift left.
    EXPECT_EQ(control(journey, LEVEL)["y"].toInt(), bottom);
    journey.play("press infoButton\n wait 0.5");
    EXPECT_FALSE(journey.shows(LEVEL));

    journey.play("press infoButton\n wait 1");
    panels().RemoveUniqueInfoPanel<InfoPanelLevelUpClass>();
    // Removing the last panel has folded the open stack, so this one peeks and goes away. In a
    // stack that was still open it would stay.
    add<InfoPanelNewGiftClass>();
    journey.wait(2);
    EXPECT_TRUE(journey.shows(GIFT));
    journey.wait(PEEK_SECONDS);
    EXPECT_FALSE(journey.shows(GIFT)) << "it only peeked";
}

TEST_F(InfoPanels, TapsOnAMovingPanelActOnceWhenItComesToRest)
{
    add<InfoPanelPlayerFeedbackClass>();
    listUnseen();
    // Both taps fall while the panel moves. No popup may open yet, and a second later there must
    // be one, not two.
    journey.play("press infoButton\n wait 0.2\n press Feedback\n press Feedback");
    EXPECT_EQ(journey.look()["popups"].size(), 0u);
    journey.wait(1);
    EXPECT_EQ(journey.look()["popups"].size(), 1u);
    EXPECT_TRUE(journey.shows("Please give us your feedback"));
    EXPECT_FALSE(journey.shows("Like this game?"));
}

TEST(InfoPanelKinds, AllNineShowAndLeadWhereTheySay)
{
    for (const int width : {428, 570}) {
        Journey journey({.account = Journey::ADULT_KOI, .width = width});
        startQuietly(journey);
        GameClass& game = journey.game();
        game.SetPaused(true);
        game.Pond().AddNewGiftPanel();
        journey.wait(2);
        journey.shot(fmt::format("panel-peek-{}", width));
        game.DisplayFishCollectionEvent(GameDataClass::COLLECTION_FIRST_FOR_PATTERN_RARE, 3, 5, 1);
        game.Pond().AddAchievementPanel(0, game.GameServicesData().achievements.at(0));
        game.Pond().AddFeedbackPanel();
        add<InfoPanelIncentivisedAdsClass, InfoPanelEggReadyClass, InfoPanelEggsListFullClass>();
        listUnseen();
        journey.play("press infoButton\n wait 2");
        // These two are added only now, because the reset in listUnseen() would have dropped them.
        add<InfoPanelLevelUpClass, InfoPanelExpandPondClass>();
        journey.wait(1.5);
        journey.shot(fmt::format("panels-{}", width));

        const std::pair<const char*, const char*> WAYS[]{
            {GIFT, "showInbox"}, {"New Award!", "showAchievements"}, {"Egg hatched!", "showEggs"},
            {FULL, "showEggs"},  {LEVEL, "showFishDetail"},          {"Collection", "showCollectionColours"}};
        for (const auto& [title, event] : WAYS) {
            // Counting starts anew for each panel and before its tap, so a request left from the
            // panel before cannot pass for this one.
            ScreenRequests requests(event);
            journey.play(fmt::format("press {}\n wait 2", title));
            EXPECT_EQ(requests.count, 1) << event;
            EXPECT_FALSE(journey.shows(title));
        }
        // The collection panel is the last in WAYS, so the context is the one its tap left. The 3
        // given to DisplayFishCollectionEvent comes back as the index, and std::get throws if the
        // context holds another type.
        const auto& context = std::get<CollectionContext>(game.GameData().Context);
        EXPECT_EQ(context.index, 3);
        EXPECT_TRUE(context.rare);
        EXPECT_THAT(AppClass::Obj->RootInstance().ScreenStack(),
                    testing::ElementsAre("mainMenu", "collectionPatterns"));

        // The game has to run again here, or the check for a pause at the end would hold without
        // any video.
        game.SetPaused(false);
        journey.play("press Expand pond\n wait 1");
        EXPECT_FALSE(journey.shows("Expand pond"));
        journey.play("press Earn pearls!\n wait 1");
        EXPECT_TRUE(game.Paused()) << "the video plays";
    }
}

TEST(InfoPanelKinds, OneEggPanelLeadsToTheEggThatBecameReadyLast)
{
    const std::string parent = koiText(2, 450, "1-0^0-0^0-0^0-0");
    // The age becomes a negative creation time, so 30 gives -30. Egg 7 is thus 20 seconds ahead of
    // egg 8.
    const auto egg = [&](int id, int age) {
        return fmt::format(R"({{"egid": {0}, "triggerFishData": "{1}", "partnerData": "{1}", "created": -{2}}})", id,
                           parent, age);
    };
    Journey journey({.account = accountWith(2, 450, "1-0^0-0^0-0^0-0",
                                            fmt::format(R"(, "eggs": [{}, {}])", egg(7, 30), egg(8, 10)))});
    startQuietly(journey);
    GameDataClass& gameData = journey.game().GameData();
    journey.game().SetPaused(true);
    // This leaves two seconds for egg 7 and about 22 for egg 8. The wait of 21 seconds after the
    // first panel therefore takes in the second egg too: two sounds, but still one panel.
    journey.play(fmt::format("skip {}", gameData.Eggs().GetEgg(7)->ClientSecondsRemainingUntilHatch() - 2));
    journey.play("until 5 Egg hatched!\n wait 21");
    EXPECT_EQ(timesHeard(journey, "Qor_UI_NewEgg"), 2);
    EXPECT_EQ(panels().GetAllInfoPanelsOfType<InfoPanelEggReadyClass>().size(), 1u);

    ScreenRequests requests("showEggDetail");
    journey.press("Egg hatched!");
    EXPECT_EQ(requests.count, 1);
    EXPECT_EQ(std::get<Nest::Egg>(gameData.Context)->Egid(), 8);
}

} // namespace
