/*
 * Walks a player through the koi list and the details of a koi: naming, spending points, buying
 * slots, releasing, gifting and sharing, and the wait for a koi that the server has yet to hand
 * over. Each test describes an account, starts a Journey on it and reaches the screens through
 * openKoiList() and then openDetails(). Results are checked on the screen, in the game's data and,
 * through the expectSameBooks calls, in the account as it is kept. The helpers leave time after
 * each tap, since popups and screens need a moment to appear.
 */
#include "platform/host/ImageFile.h"
#include "support/Accounts.h"
#include "support/Journey.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"

namespace {

using support::accountWith;
using support::Journey;
using support::Koi;
using testing::Contains;
using testing::HasSubstr;

const Koi PLAYED{};
// Its speed is set apart from the default because the first test runs into the limit of it.
const Koi SPARE{.id = 3, .look = {1, 2, 0}, .speed = "2^3^2"};

std::string nameOf(Journey& journey, int id)
{
    return journey.game().GameData().GetFish(id)->DisplayName();
}

// Starts from the pond, where the back key leads to the main menu. A failed ASSERT leaves only
// this helper, and the calling test goes on.
void openKoiList(Journey& journey)
{
    journey.play("key back\n wait 0.6\n press My Koi\n wait 2");
    ASSERT_EQ(journey.screen(), "fishSlots");
}

void openDetails(Journey& journey, int id)
{
    // The list is pressed by name, looked up at this moment, so a renamed koi is still found. Koi
    // that are opened this way need names that differ.
    journey.press(nameOf(journey, id));
    journey.wait(1);
    ASSERT_EQ(journey.screen(), "fishDetail");
}

/// Presses each in turn, leaving time for its effect and for what follows.
void pressAll(Journey& journey, std::initializer_list<std::string_view> controls)
{
    for (const std::string_view control : controls) {
        journey.press(control);
        journey.wait(0.9);
    }
}

std::vector<std::string> controlsOf(Journey& journey)
{
    std::vector<std::string> names;
    const core::Value look = journey.look();
    for (const core::Value& control : look["controls"].items())
        names.push_back(control["name"].toText());
    return names;
}

TEST(KoiScreensJourney, AKoiIsNamedTrainedAndSwum)
{
    Journey journey({.account = accountWith({PLAYED, SPARE})});
    journey.start();
    openKoiList(journey);
    openDetails(journey, SPARE.id);
    const auto koi = journey.game().GameData().GetFish(SPARE.id);
    // The spare koi is offered no speed boost, while koi 2 in the last test has the button.
    EXPECT_THAT(controlsOf(journey), testing::Not(Contains("speedBoost")));

    // The bar typed in the middle does not reach the name.
    journey.play("press Click name to edit\n type Bub|ble\n key enter");
    EXPECT_EQ(koi->AltName(), "Bubble");
    // The field holds 16 characters. "Bubbles the 3rd of Ise" is cut after "3rd" and the space
    // behind it, which stays. Leaving with the back key stores the name just as enter does.
    journey.play("press Bubble\n type s the 3rd of Ise\n key back");
    EXPECT_EQ(koi->AltName(), "Bubbles the 3rd ");
    EXPECT_TRUE(journey.shows(koi->DisplayDefaultName()));

    // The reset gives the rarity point back. The first speed point then takes 2^3^2 to 2^3^3, and
    // the second is refused with a popup that has to be closed before the next taps.
    pressAll(journey, {"rarityAddPoint", "resetPoints", "speedAddPoint", "speedAddPoint"});
    EXPECT_TRUE(journey.shows("You have reached the limit"));
    pressAll(journey, {"Ok", "agilityAddPoint", "agilityAddPoint", "agilityAddPoint"});
    EXPECT_THAT(controlsOf(journey), testing::Not(Contains("rarityAddPoint")));
    // One speed and three agility points are placed and none is left to add, yet the koi itself
    // counts none as spent. They show in the account once the koi has been taken to the pond.
    EXPECT_EQ(koi->AttributePointsSpent(), 0);

    pressAll(journey, {"playButton"});
    EXPECT_EQ(journey.screen(), "pond");
    EXPECT_EQ(journey.game().Pond().PlayerKoi(), koi);
    journey.wait(2);
    journey.expectSameBooks();
    // The spare koi is second in the list. Rarity is still 0, so the point that was reset has left
    // no trace.
    EXPECT_THAT(journey.account()["fishList"].items().at(1).toText(), HasSubstr("~2^3^3~1^9^4~0^10^0~3^7^3~"));
}

TEST(KoiScreensJourney, ANameLongerThanTheFieldIsEditedAsTheFieldHoldsIt)
{
    // An account file may name a koi at more length than a player can.
    Journey journey(
        {.account = accountWith({PLAYED, SPARE}, R"({"names": {"3": "Große Karpfenkönigin aus Bayern"}})")});
    journey.start();
    openKoiList(journey);
    openDetails(journey, SPARE.id);
    journey.play("press koiName\n key enter");
    EXPECT_EQ(journey.game().GameData().GetFish(SPARE.id)->AltName(), "Große Karpfenkönigin aus Bayern")
        << "a name left as it was stays whole";
    // The full name has 31 characters, of which the field holds 16, up to "Große Karpfenkön".
    // Backspace takes the n, and what remains in the field replaces the whole name. Characters are
    // counted, not bytes, since ß and ö take two bytes each in UTF-8.
    journey.play("press koiName\n key backspace\n key enter");
    EXPECT_EQ(journey.game().GameData().GetFish(SPARE.id)->AltName(), "Große Karpfenkö");
    journey.expectSameBooks();
    EXPECT_EQ(journey.account()["names"]["3"].toText(), "Große Karpfenkö");

    // A name that the server would not take, as one that it kept from before it refused such names.
    journey.game().GameData().GetFish(SPARE.id)->SetAltName(std::string(10'000, 'a'));
    // Enter without an edit kept the long name above, but here it must cut 10,000 letters to the
    // 16 that the field holds.
    journey.play("press koiName\n key enter");
    EXPECT_EQ(journey.game().GameData().GetFish(SPARE.id)->AltName(), std::string(16, 'a'));
    journey.expectSameBooks();
}

TEST(KoiScreensJourney, SlotsAreBoughtUntilThePearlsRunOut)
{
    Journey journey({.account = accountWith({PLAYED}, R"({"pc": 0, "fishSlots": 2})")});
    journey.start();
    openKoiList(journey);
    // The first question is answered with No and must buy nothing. Only the Yes adds a slot, which
    // makes three of two.
    pressAll(journey, {"Add koi slot", "No", "Add koi slot", "Yes"});
    EXPECT_TRUE(journey.shows("You now have an additional free slot"));
    pressAll(journey, {"Ok", "Add koi slot", "Yes"});
    EXPECT_TRUE(journey.shows("You need more pearls"));
    pressAll(journey, {"No"});

    const core::Value look = journey.look();
    // Three slots less the one koi leave two that are empty. A slot wrongly added by the No or by
    // the refused purchase would make it more.
    EXPECT_EQ(std::ranges::count(look["texts"].items(), "Empty", [](auto& text) { return text["text"].toText(); }), 2);
    EXPECT_EQ(journey.game().GameData().FishSlotCount(), 3);
    journey.expectSameBooksAfterAFreshStart();
}

TEST(KoiScreensJourney, KoiAreReleasedDownToTheLast)
{
    const Koi neverPlayed{.id = 4, .look = {2, 1, 3}};
    Journey journey({.account = accountWith({PLAYED, SPARE, neverPlayed})});
    journey.start();
    const tovan::GameDataClass& gameData = journey.game().GameData();
    // With no update on record this koi has nothing to recommend it by time, and it must still be
    // put into the pond when it is the only one left.
    gameData.GetFish(neverPlayed.id)->SetLastClientUpdate(0);
    openKoiList(journey);

    // Releasing the spare koi leaves the pond as it is. Releasing the koi in the pond must move
    // the pond on to the one that remains.
    for (const auto& [released, inPond] : {std::pair{SPARE.id, PLAYED.id}, {PLAYED.id, neverPlayed.id}}) {
        openDetails(journey, released);
        pressAll(journey, {"Release", "No", "Release", "Yes"});
        EXPECT_EQ(journey.screen(), "fishSlots");
        EXPECT_FALSE(gameData.GetFish(released));
        EXPECT_EQ(gameData.CurrentPondFish(), gameData.GetFish(inPond));
        journey.expectSameBooks();
    }

    openDetails(journey, neverPlayed.id);
    pressAll(journey, {"Release"});
    EXPECT_TRUE(journey.shows("You cannot release your last koi!"));
    pressAll(journey, {"Ok", "Gift"});
    EXPECT_TRUE(journey.shows("You cannot give away your last koi!"));
    // The two back buttons lead from the details over the list to the main menu, where the play
    // button is.
    pressAll(journey, {"Ok", "backButton", "backButton", "playButton"});
    EXPECT_EQ(journey.game().Pond().PlayerKoi(), gameData.GetFish(neverPlayed.id));
    journey.wait(2);
    journey.expectSameBooksAfterAFreshStart();
}

TEST(KoiScreensJourney, SomeKoiCannotBeGifted)
{
    // Each koi meets one reason for a refusal: one gift behind it, two gifts, or too much
    // experience. The looks differ so that each can be found by its name.
    const std::pair<Koi, const char*> cases[] = {
        {{.id = 3, .look = {1, 0, 1}, .giftCount = 1}, "it was a gift!"},
        {{.id = 4, .look = {2, 0, 1}, .giftCount = 2}, "too many times"},
        {{.id = 5, .look = {3, 0, 1}, .xp = 10'100}, "Only level 9 or lower"},
    };
    Journey journey({.account = accountWith({PLAYED, cases[0].first, cases[1].first, cases[2].first})});
    journey.start();
    openKoiList(journey);
    for (const auto& [koi, refusal] : cases) {
        openDetails(journey, koi.id);
        pressAll(journey, {"Gift"});
        EXPECT_TRUE(journey.shows(refusal)) << refusal;
        pressAll(journey, {"Ok", "backButton"});
        journey.wait(1);
    }
}

TEST(KoiScreensJourney, AKoiIsSharedUnderItsDefaultName)
{
    // The koi has a name of the player's own, "Private", which must not appear in the shared text.
    Journey journey({.account = accountWith({{.look = {0, 2, 2}}}, R"({"names": {"2": "Private"}})")});
    journey.start();
    openKoiList(journey);
    openDetails(journey, PLAYED.id);
    pressAll(journey, {"Share"});
    journey.shot("koi-shared");

    const core::Value share = journey.outbox("shares").at(0);
    EXPECT_EQ(share["text"].toText(), "I have bred a Akadai Sutato Koi. #VessaGame");
    EXPECT_TRUE(journey.shows(share["picture"].toText()));
    // Keeps a copy of the picture for viewing when the variable is set. getenv returns null when
    // it is not, and the step is skipped.
    if (const char* folder = std::getenv("VESSA_SHOTS"))
        std::filesystem::copy_file(share["picture"].toText(), core::Path(folder) / "koi-share.png",
                                   std::filesystem::copy_options::overwrite_existing);
    const host::Bitmap picture = host::loadImage(share["picture"].toText());
    const host::Pixel middle = picture.pixel(picture.width() / 2, picture.height() / 2);
    // Comparing red with blue in one pixel is enough to tell the koi from the water, without tying
    // the test to an exact picture.
    EXPECT_GT(middle.r, middle.b) << "A red koi lies in the middle of the water";
}

TEST(KoiScreensJourney, TheListWaitsForAClaimWhateverComesOfIt)
{
    // The gift carries a whole koi, which the list shows as "Akashiro" once it has been claimed.
    const std::string gift = "ORV__1~2~0~2^8^2~1^9^1~0^10^0~3^7^3~0~100~0~1700000000~1-0^0-0^0-0^0-0_1700000000";
    const std::string account = accountWith({PLAYED}, fmt::format(R"({{"inboxData": "{}"}})", gift));
    {
        // Accepted in the inbox, while the server is slow to answer.
        Journey journey({.account = account});
        journey.start();
        journey.play("wait 1\n key back\n wait 1\n press Inbox\n wait 1.5\n latency 4\n press Accept\n wait 1");
        EXPECT_TRUE(journey.shows("Your new koi will added to your koi list."));
        journey.play("press Yes\n wait 1");
        EXPECT_EQ(journey.screen(), "fishSlots");
        // About two of the four seconds of latency have passed, so the claim is still open. The
        // next wait of four seconds goes beyond the answer.
        EXPECT_TRUE(journey.shows("Waiting for server..."));
        EXPECT_FALSE(journey.shows("Akashiro"));
        journey.wait(4);
        EXPECT_FALSE(journey.shows("Waiting for server..."));
        EXPECT_TRUE(journey.shows("Akashiro"));
        journey.expectSameBooksAfterAFreshStart();
        // Checked after the fresh start, so the gift is neither offered nor claimed a second time.
        EXPECT_EQ(journey.game().GameData().Inbox().length(), 0);
    }
    {
        // No tap sends a session that the list waits for and that claims nothing.
        Journey journey({.account = account});
        journey.start();
        tovan::GameDataClass& gameData = journey.game().GameData();
        journey.play("latency 4");
        // The id is taken before the tick below, so that the list waits for the session that was
        // current when the tick ran.
        const auto session = gameData.CurrentSession();
        gameData.Context = tovan::WaitingForSessionToBeProcessed{session->SessionId()};
        EXPECT_TRUE(journey.game().CommunicationsTickHandler());

        // Opening the list takes 2.6 seconds of the four, so the message still stands. The three
        // seconds after it see the answer come, and the message must go although no koi arrives.
        openKoiList(journey);
        EXPECT_TRUE(journey.shows("Waiting for server..."));
        journey.wait(3);
        EXPECT_FALSE(journey.shows("Waiting for server..."));
        EXPECT_FALSE(journey.shows("Akashiro"));
    }
}

TEST(KoiScreensJourney, ScreensAtBothWidths)
{
    std::vector<Koi> koi{{.look = {1, 0, 2}, .xp = 2'000, .gems = "6-0"}};
    // Eight more koi, ids 3 to 10, make nine in ten slots, enough to scroll through. Their
    // experience grows from 0 for id 3 to 49 * 90 = 4410 for id 10.
    for (int id = 3; id < 11; ++id)
        koi.push_back({.id = id, .look = {id * 4, id % 4, id % 8}, .xp = (id - 3) * (id - 3) * 90});

    for (const int width : {428, 570}) {
        // Sixteen times W fills the name field with a very wide letter, to show whether the
        // layouts have room for it.
        Journey journey(
            {.account = accountWith(koi, R"({"fishSlots": 10, "names": {"3": "WWWWWWWWWWWWWWWW"}})"), .width = width});
        const auto shot = [&](std::string_view name) { journey.shot(fmt::format("koi-{}-{}", name, width)); };
        journey.start();
        openKoiList(journey);
        shot("list");
        openDetails(journey, 2);
        pressAll(journey, {"agilityAddPoint"});
        shot("details");
        pressAll(journey, {"speedInfo"});
        EXPECT_TRUE(journey.shows("Allows you to swim faster"));
        shot("help");
        // The back key closes only the help, and the boost button beneath it can then be pressed.
        journey.play("key back\n wait 0.5\n press speedBoost\n wait 1");
        EXPECT_EQ(journey.screen(), "shopSpeedBoost");
        pressAll(journey, {"backButton", "backButton"});
        journey.wait(1);
        openDetails(journey, 3);
        pressAll(journey, {"Release"});
        shot("release");
        pressAll(journey, {"No", "Gift"});
        shot("gift");
        journey.play("key back\n wait 1");
        // The back key must have closed the gift popup and not the screen below it.
        EXPECT_EQ(journey.screen(), "fishDetail");
        pressAll(journey, {"koiName"});
        shot("naming");
        // Leaves the screen while the name is still being edited.
        pressAll(journey, {"backButton"});
        journey.play("wait 2\n wheel 200 400 30\n wait 1\n until 1 Add koi slot");
        shot("list-end");
    }
}

} // namespace
