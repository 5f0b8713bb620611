/*
 * Plays the social side of the game against a server: logging in, adding and ranking friends,
 * giving koi away, the inbox and the awards. A small player class wraps the journey; creating one
 * starts the game and opens the main menu, from where its steps press their way on. Many tests are
 * about timing, with the network slowed, cut or answered by the test, or the game closed while a
 * gift is under way. They check that a koi is either given or kept, then compare the game's books
 * with the server's.
 */
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "server/GameServer.h"
#include "server/Office.h"
#include "support/Accounts.h"
#include "support/Journey.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"

#include <regex>

namespace friends_journey {
namespace {

using core::Value;
using support::accountWith;
using support::Journey;
using support::Koi;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The default koi stands first in the accounts below, which makes it the player's koi in the pond.
// The other two have ids and looks of their own, so a test can tell which one was given.
const Koi IN_POND{};
const Koi OTHER{.id = 3, .look = {1, 2, 0}};
const Koi THIRD{.id = 4, .look = {2, 1, 3}};
// Puts the friend into the account from the start, so that a test can give a koi without logging
// in and adding anyone first.
constexpr const char* HERON_IS_A_FRIEND =
    R"({"friendsProfiles": [{"Uid": "f1001", "PlatformId": "1001", "Name": "Heron Pond", "SocialPlatform": 0}]})";

std::string inboxItem(std::string_view senderUid, std::string_view senderId, tovan::KoiLook look)
{
    // A koi's text has fields parted by tildes, and an inbox item takes them without the first and
    // the last: from "a~b~c~d" it keeps "b~c". Empty sender fields are written as well, so the
    // underscores stay in place.
    const std::string text = Koi{.look = look}.text();
    const std::size_t afterId = text.find('~') + 1;
    return fmt::format("{}_{}_{}_1700000000", senderUid, senderId, text.substr(afterId, text.rfind('~') - afterId));
}

/// A game, and the steps of a player among its social screens.
class Player {
public:
    /// `beforeStart` may set the journey up before the game asks for anything.
    explicit Player(support::JourneyOptions options, const std::function<void(Journey&)>& beforeStart = {})
        : journey(std::move(options))
    {
        // Has to come before the menu is opened, because starting the game already sends requests
        // that the setup may want to answer.
        if (beforeStart)
            beforeStart(journey);
        openMenu();
    }

    // Also needed after a restart, which leaves the game closed. Starting ends in the pond, and
    // the back key leads from there to the main menu.
    void openMenu()
    {
        journey.start();
        journey.play("key back\n wait 1");
    }

    /// Presses each in turn, leaving time for slides and for a screenful of rows.
    void go(std::initializer_list<std::string_view> presses)
    {
        for (const std::string_view text : presses) {
            journey.press(text);
            journey.wait(1.4);
        }
    }

    // Picks the button in the row of that text, for lists in which each row has a button of the
    // same name.
    void pressBeside(std::string_view text, std::string_view button) { journey.pressBeside(text, button); }

    /// The visible texts of that form, from the top down.
    std::vector<std::string> texts(const char* form)
    {
        Value::List seen = journey.look()["texts"].items();
        std::ranges::stable_sort(seen, {}, [](const Value& text) { return text["y"].toNumber(); });
        std::vector<std::string> found;
        for (const Value& text : seen)
            if (std::regex_match(text["text"].toText(), std::regex(form)))
                found.push_back(text["text"].toText());
        return found;
    }

    void logIn() { go({"socialNetworkSwitch", "Log in"}); }
    /// From the add-friends pop-up.
    void add(std::string_view name)
    {
        // Leaves the add-friends pop-up open beneath the message, so several friends can be added
        // in a row.
        pressBeside(name, "Add");
        EXPECT_TRUE(journey.shows("You have added"));
        go({"Ok"});
    }
    /// From the koi list.
    void offer(const Koi& koi) { go({data().GetFish(koi.id)->DisplayName(), "Gift"}); }
    tovan::GameDataClass& data() { return journey.game().GameData(); }

    Journey journey;
};

class AmongNeighbours : public testing::TestWithParam<int> {
protected:
    void shot(Player& player, std::string_view name) { player.journey.shot(fmt::format("{}-{}", name, GetParam())); }
};

INSTANTIATE_TEST_SUITE_P(Friends, AmongNeighbours, testing::Values(428, 570), testing::PrintToStringParamName());

TEST_P(AmongNeighbours, APlayerLogsInAddsRanksGiftsAndIsGifted)
{
    // The 20 points place the player between the two neighbours added later, who have 64 and 12,
    // so the ranking shows whether the player's own row is sorted among the others.
    Player player({.account = accountWith({IN_POND, OTHER}, R"({"dp": 20})"), .width = GetParam()});
    Journey& journey = player.journey;
    constexpr const char* NAMES = "You|Add a friend *|.* (Pond|Basin)";
    player.go({"Ranking"});
    // Before the login there is only the player's row and the one that offers to add a friend.
    EXPECT_THAT(player.texts(NAMES), SizeIs(2));

    // Asked twice, the pop-up still opens once.
    player.go({"Add", "Yes", "Cancel", "Add", "Yes", "Log in"});
    EXPECT_THAT(journey.look()["popups"].items(), SizeIs(1));
    shot(player, "addFriends");
    // The picture's address must have been completed with the game's root, so the request is
    // looked up by its ending and then compared as a whole.
    const auto picture = std::ranges::find_if(
        journey.requests(), [](const host::HttpRequest& request) { return request.url.ends_with("heron.png"); });
    ASSERT_NE(picture, journey.requests().end());
    EXPECT_EQ(picture->url, journey.game().RootURL() + "pictures/heron.png");
    player.go({"Invite", "Send"});
    player.add("Moon Basin");
    player.go({"Add"});
    EXPECT_THAT(player.texts("Moon Basin"), SizeIs(1)) << "Only the ranking beneath has it now";
    journey.wait(1);
    player.add("Heron Pond");
    EXPECT_THAT(player.texts(NAMES), ElementsAre("Heron Pond", "You", "Moon Basin", testing::StartsWith("Add")));
    EXPECT_THAT(player.texts("\\d\\d"), ElementsAre("64", "20", "12"));
    shot(player, "ranking");
    player.go({"leaderboardsButton", "Sign in"});
    journey.play("until 1 Best score\n key back\n wait 1");

    player.go({"backButton", "My Koi"});
    // The koi given away is the one in the pond, the harder case: another koi has to take its
    // place there, which is checked at the end.
    player.offer(IN_POND);
    shot(player, "gift");
    player.pressBeside("Moon Basin", "deleteButton");
    player.go({"Yes"});
    EXPECT_FALSE(journey.shows("Moon Basin"));
    player.pressBeside("Heron Pond", "Gift");
    EXPECT_TRUE(journey.shows("successfully delivered"));
    player.go({"Ok"});
    // The details of the given koi have nothing left to show, so closing the message leads back to
    // the koi list.
    EXPECT_EQ(journey.screen(), "fishSlots");
    EXPECT_THAT(player.data().FishList(), SizeIs(1));

    player.go({"backButton", "Inbox"});
    // The neighbour's own gift takes a while to come, hence the long limit; the wait ends as soon
    // as the text is seen.
    journey.play("until 210 has sent you a koi\n wait 0.5");
    EXPECT_TRUE(journey.shows("Heron Pond"));
    player.go({"Accept", "Yes"});
    EXPECT_THAT(player.data().FishList(), SizeIs(2));
    player.go({"backButton", "playButton"});
    EXPECT_EQ(journey.game().Pond().PlayerKoi()->Fid(), OTHER.id);
    journey.expectSameBooks();
}

TEST_P(AmongNeighbours, TheInboxNamesEachSenderAndKeepsItsRowsStraight)
{
    // Eight items fill the inbox, which gives "FULL". They mix senders with a known name, senders
    // without one and items without any sender, so each kind of row has to find its own title.
    const std::string items[] = {inboxItem("ORV", "", {51, 0, 2}), inboxItem("ORV", "", {50, 2, 0}),
                                 inboxItem("", "", {1, 1, 3}),     inboxItem("f1002", "1002", {2, 3, 1}),
                                 inboxItem("f9", "9", {3, 2, 5}),  inboxItem("", "", {4, 0, 3}),
                                 inboxItem("", "", {5, 1, 2}),     inboxItem("", "", {6, 3, 0})};
    const Value others = Value::Map{{"fishSlots", 3}, {"inboxData", fmt::format("{}", fmt::join(items, "|"))}};
    Player player({.account = accountWith({IN_POND}, core::toJson(others)), .width = GetParam()});
    Journey& journey = player.journey;
    player.logIn();
    player.go({"Inbox"});
    shot(player, "inbox");
    EXPECT_THAT(player.texts("FULL|Orvane.*|Special.*|.* Pool|A friend"),
                ElementsAre("FULL", "Orvane Games", testing::StartsWith("Special"), "Orvane Games", "Lantern Pool",
                            "A friend"));

    // The first is accepted while the rows are still coming.
    player.go({"backButton"});
    // Accept is pressed as soon as the "Special" row shows. The koi taken must be the first item,
    // pattern 51, which is checked at the end.
    journey.play("press Inbox\n until 2 Special\n press Accept\n wait 1.5");
    player.go({"No"});
    EXPECT_THAT(player.texts("Accept"), SizeIs(7));

    // The server's answer has replaced the records behind the rows by now, and they change again under the question.
    player.pressBeside("A friend", "deleteButton");
    // A prize is sent while the question about "A friend" is still open. Of eight items one was
    // accepted, the prize makes eight again and the removal seven. The removal has to hit the item
    // asked about, although its place in the list may have changed.
    server::Office({.home = journey.home(), .data = "data"}, journey.device().scheduler().clock(), 1)
        .sendPrize(journey.deviceId(), "52~1~2");
    journey.play("until 110 Special\n wait 1");
    player.go({"Yes"});
    EXPECT_FALSE(journey.shows("A friend"));
    EXPECT_EQ(player.data().Inbox().length(), 7);

    // This koi fills the third and last slot, after the pond's koi and the one of pattern 51. The
    // next Accept therefore meets the message about slots and leaves the six items as they are.
    player.pressBeside("Lantern Pool", "Accept");
    player.go({"No", "Accept"});
    EXPECT_TRUE(journey.shows("slot"));
    EXPECT_EQ(player.data().Inbox().length(), 6);
    EXPECT_EQ(player.data().FishList().at(1)->SkinPatternIndex(), 51);
    journey.expectSameBooks();
}

TEST(Inbox, ARemovalAskedOfAnItemThatHasLeftMeetsNothing)
{
    const Value others = Value::Map{{"inboxData", inboxItem("", "", {1, 1, 3})}};
    Player player({.account = accountWith({IN_POND}, core::toJson(others))});
    Journey& journey = player.journey;
    player.go({"Inbox", "deleteButton"});
    // As a server's inbox text without it would, while the question is open.
    player.data().Inbox().RemoveAllItems();
    player.go({"Yes"});
    // The item was gone before the "Yes", so no removal may be queued for the server, which would
    // be asked to delete something that the game no longer has.
    EXPECT_THAT(player.data().CurrentSession()->SVR_actions(),
                testing::Not(testing::Contains(testing::StartsWith("NUKE_INBOX_ITEM|"))));
    EXPECT_TRUE(journey.shows("Your purchased Koi")) << "the row waits for the next rebuild";
}

TEST_P(AmongNeighbours, AnAwardIsWonAndMarkedOnce)
{
    const std::string parent = Koi{.look = {1, 0, 3}}.text();
    // The negative creation time makes the egg ripe at once. Both parents are the same koi, so the
    // look of the hatched one does not depend on which parent it takes after.
    const Value egg = Value::Map{{"triggerFishData", parent}, {"partnerData", parent}, {"created", -1'000'000}};
    const Value others = Value::Map{{"achievements", 1}, {"eggs", Value::List{egg}}};
    Player player({.account = accountWith({IN_POND}, core::toJson(others)), .width = GetParam()});
    Journey& journey = player.journey;
    player.go({"Inbox"});
    EXPECT_TRUE(journey.shows("Your inbox is empty"));
    shot(player, "inbox-empty");

    player.go({"backButton", "Eggs", "Ready!", "hatchKoiButton"});
    journey.wait(20);
    player.go({"infoButton", "New Award!"});
    journey.wait(1);
    shot(player, "awards");
    // One mark in the whole list, for the award just won. It must be gone on the second visit
    // below, because opening the screen counts as having seen it.
    EXPECT_THAT(player.texts("!|Ming|Black Box"), ElementsAre("Ming", "!", "Black Box"));
    journey.play("wait 1\n wheel 200 400 60\n until 2 Zebra");
    player.go({"achievementsButton", "Sign in"});
    EXPECT_TRUE(journey.shows("Black Box"));

    journey.play("key back\n wait 1");
    player.go({"backButton", "mainMenuButton", "Awards"});
    EXPECT_THAT(player.texts("!"), IsEmpty());
    journey.expectSameBooks();
}

TEST(Friends, EachRefusalOfAGiftIsToldAndTheKoiStaysInThePond)
{
    // The koi's details hold back a koi given too often or grown too old, by the limits of the pond data that the game
    // fetched. Looser ones than the server's let the server refuse such koi itself.
    const Koi givenOnce{.id = 5, .look = {1, 2, 0}, .giftCount = 1};
    const Koi grown{.id = 6, .look = {2, 1, 3}, .xp = 12'000};
    const auto loosenLimits = [](Journey& journey) {
        Value pond = core::parseJson(core::readFile(core::Path("data") / "PondData.json"));
        pond.set("maxTimesFishCanBeGifted", 100);
        pond.set("maxLevelFishCanBeGifted", 100);
        // Answers the pond data alone. For other requests the empty optional lets the journey's
        // own server reply, so the refusals below are the server's.
        journey.intercept([loose = core::toJson(pond)](const host::HttpRequest& request) {
            return core::contains(request.url, "/PondData.json")
                       ? std::optional(host::HttpResponse{.status = 200, .body = loose})
                       : std::nullopt;
        });
    };
    Player player({.account = accountWith({IN_POND, OTHER, givenOnce, grown}, HERON_IS_A_FRIEND)}, loosenLimits);
    Journey& journey = player.journey;
    // Expects the details of a koi to be open and returns to them, so calls can follow one
    // another. A refused gift must also leave the koi in the pond unchanged.
    const auto expectRefusal = [&](std::string_view text) {
        player.go({"Gift"});
        player.pressBeside("Heron Pond", "Gift");
        EXPECT_TRUE(journey.shows(text)) << text;
        player.go({"Ok"});
        EXPECT_EQ(journey.screen(), "fishDetail");
        EXPECT_EQ(player.data().CurrentPondFish(), player.data().GetFish(IN_POND.id));
    };
    player.go({"My Koi", player.data().GetFish(IN_POND.id)->DisplayName()});

    const std::vector full(8, inboxItem("", "", {}));
    // One account for each refusal by the receiver's side: an inbox with eight items, a collection
    // without the koi's pattern, and a network id that no longer matches the friend's.
    const std::pair<Value::Map, const char*> friendsAccounts[] = {
        {{{"socialId", "1001"}, {"inboxData", fmt::format("{}", fmt::join(full, "|"))}}, "inbox is full"},
        {{{"socialId", "1001"}, {"collection", Value::List()}}, "has not unlocked this pattern"},
        {{{"socialId", "moved"}}, "Inbox was not found"},
    };
    for (const auto& [account, text] : friendsAccounts) {
        journey.server().putAccount("neighbour:1001", account);
        expectRefusal(text);
    }

    // An account that gives no reason to refuse, so the next two refusals can come only from the
    // koi itself, given too often or grown too far.
    journey.server().putAccount("neighbour:1001", Value::Map{{"socialId", "1001"}});
    for (const auto& [koi, text] : {std::pair(givenOnce, "too many times"), std::pair(grown, "now too high")}) {
        player.go({"backButton", player.data().GetFish(koi.id)->DisplayName()});
        expectRefusal(text);
        EXPECT_TRUE(player.data().GetFish(koi.id)) << text;
    }
    // No refused gift may have reached the friend's inbox on the way.
    EXPECT_THAT(journey.server().getAccount("neighbour:1001")["inboxData"].toText(), IsEmpty());
    player.go({"playButton"});
    EXPECT_EQ(journey.screen(), "pond");
}

TEST(Friends, AGiftMadeOfflineIsSettledLaterAndItsAnswerTakesNoOtherKoi)
{
    Value others = core::parseJson(HERON_IS_A_FRIEND);
    // The second friend is known to the player but has no account on the server, so a gift there
    // is answered with "Inbox was not found".
    others.set("friendsProfiles", Value::List{others["friendsProfiles"][0],
                                              Value::Map{{"Uid", "f9"}, {"PlatformId", "9"}, {"Name", "Dry Ditch"}}});
    Player player({.account = accountWith({IN_POND, OTHER, THIRD}, core::toJson(others))});
    Journey& journey = player.journey;
    player.go({"My Koi"});
    player.offer(OTHER);
    journey.play("network off");
    player.pressBeside("Heron Pond", "Gift");
    // The game waits between 12 and 14 seconds for an answer. Until then the koi is still counted;
    // once the player has been told of being offline, it counts as given.
    journey.play("wait 12");
    EXPECT_THAT(player.data().FishList(), SizeIs(3));
    journey.play("until 2 You may be offline");
    player.go({"Ok"});
    EXPECT_THAT(player.data().FishList(), SizeIs(2));

    // The first gift's "ok" comes while the second waits.
    player.offer(THIRD);
    journey.play("latency 0.5\n network on");
    player.pressBeside("Dry Ditch", "Gift");
    // Two answers arrive here, and each may settle only its own gift. The refusal keeps the third
    // koi, while the "ok" for the first one must not remove another, so two remain.
    journey.play("until 10 Inbox was not found\n latency 0");
    player.go({"Ok"});
    EXPECT_THAT(player.data().FishList(), SizeIs(2));

    // A gift that goes out as an offline one is released when refused, however soon the answer comes.
    player.go({"Gift"});
    // With each request failing, the removal of a friend cannot be delivered, and the game takes
    // itself for offline. The replies are restored before the gift is made, so its refusal comes
    // quickly though it was sent as an offline gift.
    journey.intercept([](const host::HttpRequest&) { return host::HttpResponse{host::HttpOutcome::IoError}; });
    player.pressBeside("Heron Pond", "deleteButton");
    player.go({"Yes"});
    journey.intercept({});
    player.pressBeside("Dry Ditch", "Gift");
    EXPECT_TRUE(journey.shows("it will be released"));
    player.go({"Ok"});
    EXPECT_THAT(player.data().FishList(), SizeIs(1));
    journey.expectSameBooks();
}

TEST(Friends, AGiftRefusedAfterTheGameGaveUpWaitingGivesTheKoiBack)
{
    Value oneSlotFree = core::parseJson(HERON_IS_A_FRIEND);
    // Three slots for two koi. The free one shows later whether the returned koi took back its own
    // slot and no other.
    oneSlotFree.set("fishSlots", 3);
    Player player({.account = accountWith({IN_POND, OTHER}, core::toJson(oneSlotFree))});
    Journey& journey = player.journey;
    const std::vector full(8, inboxItem("", "", {}));
    journey.server().putAccount(
        "neighbour:1001", Value::Map{{"socialId", "1001"}, {"inboxData", fmt::format("{}", fmt::join(full, "|"))}});
    player.go({"My Koi"});
    player.offer(OTHER);
    // The answer takes longer than the game is willing to wait, so the koi is first written off
    // and the refusal comes only afterwards.
    journey.play("latency 20");
    player.pressBeside("Heron Pond", "Gift");
    journey.play("until 16 You may be offline");
    player.go({"Ok"});
    EXPECT_THAT(player.data().FishList(), SizeIs(1));

    journey.play("until 30 inbox is full\n latency 0");
    player.go({"Ok"});
    // The koi is back in its slot: two koi and one empty slot in the game, and two koi in the
    // server's account as well.
    EXPECT_THAT(player.texts("Empty"), SizeIs(1));
    EXPECT_THAT(player.data().FishList(), SizeIs(2));
    EXPECT_THAT(journey.server().getAccount(journey.deviceId())["fishList"].items(), SizeIs(2));

    // The one slot free is free on both sides.
    server::Office({.home = journey.home(), .data = "data"}, journey.device().scheduler().clock(), 1)
        .sendPrize(journey.deviceId(), "1~1~2");
    player.go({"backButton", "Inbox"});
    journey.play("until 110 Accept");
    player.go({"Accept", "Yes"});
    EXPECT_FALSE(journey.shows("There was a problem"));
    // The prize fits into the last slot without a complaint from the server, which it would raise
    // if it counted the slots differently from the game.
    EXPECT_THAT(player.data().FishList(), SizeIs(3));
    journey.expectSameBooks();
}

TEST(Friends, ABackPressOvertakenByAGiftIsDroppedOnceAnAlertCoversIt)
{
    Player player({.account = accountWith({IN_POND, OTHER}, HERON_IS_A_FRIEND)});
    Journey& journey = player.journey;
    player.go({"My Koi"});
    player.offer(OTHER);
    // No time is left for the screen to change before the gift is pressed, so both presses are
    // under way together. The game must end on the koi list, where a delivered gift leads, and not
    // one screen further back.
    journey.press("backButton");
    player.pressBeside("Heron Pond", "Gift");
    EXPECT_TRUE(journey.shows("successfully delivered"));
    player.go({"Ok"});
    EXPECT_EQ(journey.screen(), "fishSlots");
    EXPECT_THAT(player.data().FishList(), SizeIs(1));
    journey.expectSameBooks();
}

TEST(Friends, AKoiWhoseGiftWasUnderWayAtClosingDoesNotComeBack)
{
    Player player({.account = accountWith({IN_POND, OTHER}, HERON_IS_A_FRIEND)});
    Journey& journey = player.journey;
    player.go({"My Koi"});
    player.offer(IN_POND);
    journey.play("network off");
    player.pressBeside("Heron Pond", "Gift");

    // The game closes before it has learnt what became of the gift. On the next start the given
    // koi must stay away, and the other one has to take its place in the pond.
    journey.restart();
    journey.start();
    journey.wait(2);
    EXPECT_THAT(player.data().FishList(), SizeIs(1));
    EXPECT_EQ(journey.game().Pond().PlayerKoi()->Fid(), OTHER.id);
    journey.expectSameBooks();
}

TEST(Friends, AKoiWhoseGiftWasRefusedWhileTheGameWasClosedComesBack)
{
    Player player({.account = accountWith({IN_POND, OTHER}, HERON_IS_A_FRIEND)});
    Journey& journey = player.journey;
    // The empty collection makes the server refuse the gift, since the friend has not unlocked the
    // koi's pattern.
    journey.server().putAccount("neighbour:1001", Value::Map{{"socialId", "1001"}, {"collection", Value::List()}});
    player.go({"My Koi"});
    player.offer(OTHER);
    // The gift goes out once the tick before it is answered, and the server refuses it before the game closes.
    journey.play("latency 3");
    player.pressBeside("Heron Pond", "Gift");
    journey.play("wait 4.5");
    // Makes sure of the case under test: the request was sent once, and the server has refused it
    // and kept both koi. Without these checks the test could pass on a gift that never went out.
    ASSERT_THAT(journey.server().getAccount(journey.deviceId())["fishList"].items(), SizeIs(2));
    ASSERT_THAT(journey.posted("SendGiftRequest"), SizeIs(1));

    journey.restart();
    journey.start();
    journey.play("until 10 has not unlocked this pattern");
    player.go({"Ok"});
    EXPECT_THAT(player.data().FishList(), SizeIs(2));
    journey.expectSameBooks();
}

TEST(Friends, TwoGamesOnOneServerAddEachOtherAndExchangeAKoi)
{
    // Both games use this one server, with its own folder and a clock that moves only when told
    // to, so what one player does is there for the other to find.
    const core::TemporaryFolder serverHome;
    core::ManualClock clock(1'717'243'200);
    server::GameServer server({.folders = {.home = serverHome.path(), .data = "data"}}, clock);
    const auto gameOf = [&](const char* id, const char* friendId, const char* friendName, int points) {
        // Each account has two koi and a third slot, which leaves room for the one to be received.
        // The network of each player lists the other as a friend.
        server.putAccount(id, core::parseJson(accountWith({IN_POND, {.id = 3, .look = {0, 2, 1}}},
                                                          fmt::format(R"({{"fishSlots": 3, "dp": {}}})", points))));
        const Value friends = Value::List{Value::Map{{"id", friendId}, {"name", friendName}}};
        return support::JourneyOptions{
            .settings = Value::Map{{"deviceId", id}, {"socialId", id}, {"socialFriends", friends}}, .server = &server};
    };

    Player north(gameOf("71", "72", "South Lake", 30));
    north.logIn();
    north.journey.expectSameBooks();
    // The southern player's whole visit takes place while the northern game is closed, so north
    // can learn of the gift only from the server after it opens again.
    north.journey.restart(10, [&] {
        Player south(gameOf("72", "71", "North Lake", 40));
        south.logIn();
        south.go({"My Koi"});
        south.offer({.id = 3});
        south.go({"Add"});
        south.add("North Lake");
        south.pressBeside("North Lake", "Gift");
        EXPECT_TRUE(south.journey.shows("successfully delivered"));
        south.go({"Ok", "backButton", "Ranking"});
        // 40 points against 30: south stands first in its own ranking here, and north sees the
        // same order below with the names exchanged.
        EXPECT_THAT(south.texts("You|North Lake"), ElementsAre("You", "North Lake"));
        south.journey.expectSameBooks();
    });

    north.openMenu();
    north.go({"Ranking", "Add"});
    north.add("South Lake");
    EXPECT_THAT(north.texts("You|South Lake"), ElementsAre("South Lake", "You"));
    north.go({"backButton", "Inbox"});
    north.journey.play("until 210 South Lake\n wait 0.5");
    north.go({"Accept", "Yes"});
    // Two koi of its own and the received one. Its look must be that of the koi south gave, which
    // shows that it passed through the inbox unchanged.
    ASSERT_THAT(north.data().FishList(), SizeIs(3));
    EXPECT_EQ(north.data().FishList().back()->Look(), (tovan::KoiLook{0, 2, 1}));
    north.journey.expectSameBooks();
}

TEST(Friends, ThousandsInAnyScriptScrollAndFilterAndAHostileNameIsOnlyText)
{
    // Holds tags, an entity and two kinds of format placeholder. The name is looked for below
    // exactly as written, so a step that parsed or formatted it would make the test fail.
    const std::string hostile = "<font size='90'><a href='file:///x'>&amp; {0:x} %s</a>";
    const char* ponds[] = {"Étang", "Пруд", "池", "연못", "บ่อน้ำ", "Λίμνη", "A pool whose name goes on and on and on"};
    Value friends = Value::List{Value::Map{{"id", "666"}, {"name", hostile}}};
    // The seven names take turns, so the script of a row follows from its number: 4999 % 7 is 1,
    // which makes the last row "Пруд 4999".
    for (int number = 0; number < 5000; ++number)
        friends.push(Value::Map{{"id", 10'000 + number}, {"name", fmt::format("{} {}", ponds[number % 7], number)}});
    Player player({.account = Journey::ADULT_KOI, .width = 428, .settings = Value::Map{{"socialFriends", friends}}});
    Journey& journey = player.journey;
    journey.server().putAccount("hostile", Value::Map{{"socialId", "666"}, {"dp", 12'345}});
    player.go({"Ranking", "Add", "Yes", "Log in"});
    journey.play("until 5 Heron Pond\n wait 1\n wheel 200 400 8\n wait 1");
    journey.shot("addFriends-scripts");

    journey.play("wait 85\n stats\n wheel 200 400 9000\n until 5 Пруд 4999");
    RecordProperty("scrolling", core::toJson(journey.play("stats")["stepMs"]));
    journey.play("press friendSearch\n type ПРУД 499\n wait 0.1");
    RecordProperty("filtering", core::toJson(journey.play("stats")["stepMs"]));
    // The first text is what was typed into the search field. Of the numbers that begin with 499
    // only 4992 and 4999 leave 1 when divided by 7, so these two rows remain, and capitals have to
    // match small letters in Cyrillic too.
    EXPECT_THAT(player.texts(".* \\d+"), ElementsAre("ПРУД 499", "Пруд 4992", "Пруд 4999"));

    // One press for each of the eight characters typed, so a press has to remove a whole letter
    // and not a single byte of it.
    for (int letter = 0; letter < 8; ++letter)
        journey.play("key backspace");
    // Found by a word inside its tag, which shows that the search treats the markup as plain
    // letters, again whatever their case.
    journey.play("type HREF\n wait 0.5");
    player.add(hostile);
    EXPECT_TRUE(journey.shows(hostile));
    EXPECT_TRUE(journey.shows("12,345"));
    journey.shot("ranking-hostile");
}

} // namespace
} // namespace friends_journey
