/*
 * Buys everything the shop offers, and checks what is paid, delivered and shown, also when
 * billing, the network, the server or the running game gives out halfway. The `Shop` fixture holds
 * one journey and small helpers: `Start` prepares an account, `Go` presses buttons, `Until` waits
 * for a text, and `ExpectPearls` settles the sum. Purchases pass through local billing and are
 * then verified by the server, so many tests interrupt one stage and look for a single payment in
 * the end. The tests with a width repeat a tour of the shop's screens for pictures.
 */
#include "platform/core/Form.h"
#include "platform/core/Json.h"
#include "platform/services/Services.h"
#include "platform/services/local/LocalBilling.h"
#include "platform/services/local/LocalVideoAds.h"
#include "support/Journey.h"
#include "tovan/hud/InfoPanelControllerClass.h"
#include "tovan/hud/InfoPanels.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/screens/shop/GameAdsClass.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"

#include <fmt/format.h>

namespace tovan {
namespace {

using support::Journey;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using BillingNotice = services::Billing::Notice;

constexpr int PEARLS = 200;

/// A player of an hour's standing, with pearls to spend and the first collector's pattern unlocked, in the pond.
class Shop : public testing::Test {
public:
    // The account in the options is overwritten here. A test that needs its own account calls
    // `Launch` instead.
    void Start(support::JourneyOptions options = {}, int pearls = PEARLS)
    {
        core::Value account = core::parseJson(Journey::ADULT_KOI);
        account.set("pc", pearls);
        // Two points unlock the first collector's pattern but not the one marked "required: 3", on
        // which a refusal below depends.
        account.set("dp", 2);
        options.account = core::toJson(account);
        Launch(std::move(options));
    }
    void Launch(support::JourneyOptions options)
    {
        // Destroys any earlier journey before building the new one, which lets a test start over
        // inside a loop. References taken from the old journey end with it.
        journey.emplace(std::move(options));
        journey->start();
        journey->wait(1);
    }

    /// Presses each in turn, leaving time for effects and slides.
    void Go(std::initializer_list<std::string_view> presses)
    {
        for (const std::string_view text : presses) {
            journey->press(text);
            journey->wait(1.2);
        }
    }
    void OpenShop() { Go({"mainMenuButton", "Shop"}); }
    void Until(std::string_view text, int seconds = 5)
    {
        // The extra 0.3 s gives the pop-up time to settle, so that the next press can reach its
        // buttons.
        journey->play(fmt::format("until {} {}\nwait 0.3", seconds, text));
    }

    GameDataClass& Data() { return journey->game().GameData(); }
    void ExpectPearls(int pearls)
    {
        // Compares the books first, so the sum that follows is checked on a game that agrees with
        // its server.
        journey->expectSameBooks();
        EXPECT_EQ(Data().PremiumCurrency(), pearls);
    }
    static bool HasVideoPanel()
    {
        return ScreenPondClass::Obj->InfoPanelController().GetFirstInfoPanelOfType<InfoPanelIncentivisedAdsClass>() !=
               nullptr;
    }
    void ExpectNoAlert() { EXPECT_THAT(journey->look()["popups"].toText(), testing::Not(HasSubstr("Alert"))); }
    void FailNext(BillingNotice failure)
    {
        // The cast is to a reference, so it throws if the current billing is not the local one,
        // instead of passing over the failure that was asked for.
        dynamic_cast<services::LocalBilling&>(*services::Services::current().billing).failNext(failure);
    }
    void AnswerPurchasesWith(const host::HttpResponse& response)
    {
        // The response is captured by value, as the interceptor is used long after this call
        // returns. An empty optional lets other requests through to the server.
        journey->intercept([response](const host::HttpRequest& request) {
            return request.url.ends_with("ProcessInAppPurchase.php") ? std::optional(response) : std::nullopt;
        });
    }

    // Empty until `Start` or `Launch` has run, and the helpers use it without asking, so one of
    // these must come first in a test.
    std::optional<Journey> journey;
};

TEST_F(Shop, EachBoostIsPaidOnceAndReachesTheKoi)
{
    Start();
    OpenShop();
    Go({"Boosts"});
    int pearls = PEARLS;
    for (const auto& [name, price] :
         {std::pair{"Speed Boost\n(5", 3}, {"Agility Boost\n(5", 3}, {"X-Speed", 6}, {"X-Agility", 6}}) {
        // The second and third taps come while the first one's effect plays.
        journey->attempt(std::string("press ") + name);
        journey->attempt(std::string("press ") + name);
        journey->attempt("press X-Agility");
        Until("Your new boost");
        // The balance goes from 200 to 197, 194, 188 and 182, each price being taken once.
        ExpectPearls(pearls -= price);
        // "No" keeps the shop open for the next boost. Only after the last one, when 3 + 3 + 6 + 6
        // = 18 are spent, does "Yes" lead to the pond.
        Go({pearls == PEARLS - 18 ? "Yes" : "No"});
    }
    EXPECT_EQ(journey->screen(), "pond");
    EXPECT_TRUE(ScreenPondClass::Obj->Fish()->SpeedGlowing());
    EXPECT_TRUE(ScreenPondClass::Obj->Fish()->AgilityGlowing());
}

TEST_F(Shop, ABoostIsRefusedWithoutPearlsOrWithoutThePondsKoi)
{
    Start({}, 4);
    OpenShop();
    Go({"Boosts", "X-Speed"});
    // The boost costs 6 and the player has 4.
    Until("You need 2 more pearls");
    Go({"Yes"});
    Until("Any purchase will remove ads.");
    Go({"closeButton"});

    // The next boost costs 3, which the remaining 4 pearls would cover. The refusal must therefore
    // come from the pond's koi being gone.
    Data().RemoveFishFromSlots(*Data().CurrentPondFish());
    Go({"(5 mins)"});
    Until("Boosts must be applied to a fish currently in the pond");
    EXPECT_EQ(Data().PremiumCurrency(), 4);
}

TEST_F(Shop, RandomKoiOfEachKindGoToTheInbox)
{
    Start();
    OpenShop();
    // The first "Random rare" is declined and costs nothing. What is paid is 10 for the common koi
    // and 25 for the rare one.
    Go({"Random Koi", "1/32", "Random common", "Yes", "No", "Random rare", "No", "Random rare", "Yes", "No"});
    ExpectPearls(PEARLS - 10 - 25);

    Go({"backButton", "backButton", "Collector's Koi", "required: 3"});
    Until("You do not have enough Dragon Points.");
    Go({"Ok", "Unlocked!", "Random common", "Yes", "No"});
    journey->play("network off");
    // This tick fails to reach the server, so the game knows that it is offline before the next
    // purchase.
    EXPECT_TRUE(journey->game().CommunicationsTickHandler());
    Go({"Random rare", "Yes"});
    Until("as soon as we get a connection again");
    journey->play("network on");
    // The collector's koi add 25 and 50, leaving 200 - 110 = 90.
    ExpectPearls(PEARLS - 10 - 25 - 25 - 50);

    std::vector<std::pair<int, bool>> delivered;
    for (const auto& item : Data().Inbox().Items())
        delivered.emplace_back(item->Genetics()->Look().pattern, item->Genetics()->Look().IsRare());
    // Sorted by pattern and then by rarity, with false before true, so the order of delivery does
    // not matter.
    std::ranges::sort(delivered);
    EXPECT_EQ(delivered, (decltype(delivered){{0, false}, {0, true}, {51, false}, {51, true}}));
}

TEST_F(Shop, ASlotIsBoughtFromTheAlertThatAsksForOne)
{
    Start();
    GameShopClass::AskBuyFishSlot();
    journey->wait(0.5);
    journey->shot("shop-slot");
    Go({"buySlotButton"});
    // The slot costs 20 pearls and is the fifth.
    ExpectPearls(PEARLS - 20);
    EXPECT_EQ(Data().FishSlotCount(), 5);
}

TEST_F(Shop, APurchaseWhoseTickWipesTheStateGoesNoFurther)
{
    const struct {
        std::vector<std::string_view> toTheOffer;
        std::string_view buy;
        std::string_view thanks;
    } purchases[] = {
        {{"mainMenuButton", "Shop", "Boosts"}, "(5 mins)", "Your new boost"},
        {{"mainMenuButton", "Shop", "Random Koi", "1/32", "Random common"}, "Yes", "delivered to your Inbox"},
        {{"mainMenuButton", "My Koi", "Add koi slot"}, "Yes", "You now have an additional free slot"},
    };
    for (const auto& purchase : purchases) {
        SCOPED_TRACE(purchase.thanks);
        Start();
        for (const std::string_view press : purchase.toTheOffer)
            Go({press});

        // The purchase's tick goes out inside the press, and a fault in sending it wipes the state there.
        ServerInterfaceClass& server = journey->game().ServerPhp();
        server.listen(ServerInterfaceClass::CHANGE, *journey, [&] {
            if (server.ConnectionState() == ServerInterfaceClass::COMMUNICATIONS_REFRESHING)
                GameClass::HandleError("a fault in the purchase's tick");
        });
        // Must come before the press, as the error is raised while the press is still being
        // handled.
        journey->expectError("a fault in the purchase's tick");
        journey->play(fmt::format("press {}\nuntil 2 We've encountered an error\nwait 1", purchase.buy));
        // Taken off before the reload, whose own requests would otherwise set off the error again.
        server.unlisten(ServerInterfaceClass::CHANGE, *journey);
        EXPECT_FALSE(journey->shows(purchase.thanks));
        // Only the error's alert is open: the purchase has not gone on to open its thanks over it.
        EXPECT_EQ(journey->look()["popups"].size(), 1u);

        journey->play("press Ok");
        // The koi is asked for first, since the pond has none between the wipe and the reload.
        journey->waitFor([this] { return ScreenPondClass::Obj->Fish() && Data().IsLoaded(); }, 10, "the reload");
        journey->wait(1);
        ExpectNoAlert();
        journey->expectSameBooks();
    }
}

TEST_F(Shop, TheStarterPackIsSoldOnceAndEndsTheAdverts)
{
    Start();
    EXPECT_TRUE(GameAdsClass::AdBanner());
    OpenShop();
    Go({"Pearls", "Starter Pack", "Buy"});
    Until("20 pearls have been added to your total. Your new koi will be delivered to your Inbox.");
    Go({"Ok"});
    // Once sold, the pack is no longer offered, neither here nor after the restart below.
    EXPECT_FALSE(journey->shows("Starter Pack"));
    ExpectPearls(PEARLS + 20);
    EXPECT_THAT(Data().Inbox().Items(), SizeIs(1));

    journey->press("Handful of Pearls");
    // A second tap straight after the first must not open a second purchase. The balance of 200 +
    // 20 + 20 further down confirms it.
    journey->attempt("press Handful of Pearls");
    Until("No money moves.");
    Go({"Buy"});
    Until("20 pearls have been added");
    Go({"Ok"});
    ExpectNoAlert();
    ExpectPearls(PEARLS + 40);

    journey->restart();
    journey->start();
    // The end of the adverts has to outlast the run in which the pack was bought.
    EXPECT_FALSE(GameAdsClass::AdBanner());
    Go({"pearlBox"});
    EXPECT_FALSE(journey->shows("Starter Pack"));
}

TEST_F(Shop, APurchaseThatComesToNothingPaysNothingAndLeavesTheShopOpen)
{
    Start();
    Go({"pearlBox", "Bowl of Pearls", "Cancel"});
    Until("Purchase is cancelled as requested.");
    Go({"Ok", "Bowl of Pearls"});
    // Leaving the dialog with the back key counts as a cancellation, just like its button.
    journey->play("key back");
    Until("Purchase is cancelled as requested.");

    // The stages fail in turn from here on: billing itself, then the connection, then the server's
    // verdict.
    FailNext(BillingNotice::PurchaseFailed);
    Go({"Ok", "Bowl of Pearls", "Buy"});
    Until("Transaction Failed");

    journey->play("network off");
    Go({"Ok", "Bowl of Pearls"});
    Until("Please connect to the Internet");
    journey->play("network on");

    journey->intercept([](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
        if (!request.url.ends_with("ProcessInAppPurchase.php"))
            return std::nullopt;
        // Repeats the sequence number of the request, so that the game takes this as the reply to
        // its own message.
        return host::HttpResponse{.body = "result=ok_unverified&errorCode=1&seq=" +
                                          core::decodeForm(request.body)["seq"].toText()};
    });
    Go({"Ok", "Bowl of Pearls", "Buy"});
    Until("Error Code: 1.");
    journey->shot("shop-refused");
    Go({"Ok"});
    // Sixteen seconds is also what the next test allows for the "Taking longer" notice, so a
    // purchase still thought to be pending would show itself here.
    journey->wait(16);
    ExpectNoAlert();
    EXPECT_EQ(Data().PremiumCurrency(), PEARLS);
    EXPECT_EQ(journey->account()["pc"], PEARLS);
}

TEST_F(Shop, APurchaseVerifiedLatePaysOnce)
{
    // The first pass stays in the game until the notice of a delay, the second closes it while the
    // delivery is under way.
    for (const bool closesTheGame : {false, true}) {
        SCOPED_TRACE(closesTheGame);
        Start();
        AnswerPurchasesWith({.outcome = host::HttpOutcome::IoError});
        Go({"pearlBox", "Bowl of Pearls", "Buy"});
        Until("Delivering Pearls");
        if (!closesTheGame) {
            Until("Taking longer than expected", 16);
            Go({"Ok"});
            ExpectNoAlert();
        }
        // Nothing is credited ahead of the server's verdict.
        EXPECT_EQ(Data().PremiumCurrency(), PEARLS);

        // From here the server can be reached. The running game has to ask again by itself, and
        // the restarted one after its start.
        journey->intercept({});
        if (closesTheGame) {
            journey->restart();
            journey->start();
        }
        ExpectPearls(PEARLS + 120);
        Until("120 pearls have been added");
        Go({"Ok"});
        ExpectNoAlert();
    }
}

TEST_F(Shop, AVerdictLostWithTheClosingGameIsPaidOnce)
{
    Start();
    journey->play("latency 5");
    Go({"pearlBox", "Bowl of Pearls", "Buy"});
    // The server credits the account within 4 seconds, while its answer takes 5. The restart
    // therefore falls after the payment and before the verdict arrives.
    journey->waitFor([&] { return journey->account()["pc"] == PEARLS + 120; }, 4);
    journey->restart();
    journey->start();
    Until("120 pearls have been added");
    ExpectPearls(PEARLS + 120);
}

// The verdict is on its way for 3 seconds, during which the game moves to the main menu and drops
// its data.
TEST_F(Shop, AVerdictThatFindsTheGameUnloadedIsToldAndPaidOnceByTheReload)
{
    Start();
    journey->play("latency 3");
    Go({"pearlBox", "Bowl of Pearls", "Buy"});
    Until("Delivering Pearls");
    AppClass::Obj->RootInstance().showScreen(RootClass::MAIN_MENU);
    journey->wait(0.5);
    Data().ClearAllData();

    Until("120 pearls have been added", 6);
    // The player is told, but there is no loaded account to credit, so the balance stays at 0
    // until the reload brings it from the server.
    EXPECT_EQ(Data().PremiumCurrency(), 0);
    const auto transactions = std::ranges::count_if(
        journey->outbox("analytics"), [](const core::Value& hit) { return hit["type"].toText() == "transaction"; });
    // Counted here to show that the purchase was reported once, even though the data were gone.
    EXPECT_EQ(transactions, 1);

    journey->play("latency 0");
    Go({"Ok"});
    journey->game().RequestGameRefresh();
    journey->waitFor([&] { return Data().IsLoaded(); }, 5, "the reload");
    ExpectPearls(PEARLS + 120);
}

TEST_F(Shop, WhatWasPaidForButNotConsumedIsDeliveredAtTheNextStart)
{
    Start();
    // Billing has taken the purchase, but marking it as used up fails, so it is still open at the
    // next start.
    FailNext(BillingNotice::ConsumeFailed);
    Go({"pearlBox", "Bowl of Pearls", "Buy"});
    Until("Transaction Failed");
    Go({"Ok", "Chest of Pearls"});
    journey->press("Buy");
    // Restarts straight after "Buy", so that the second purchase is cut off as well.
    journey->restart();
    journey->start();

    journey->wait(2);
    // One pop-up for each of the two recovered purchases.
    Go({"Ok", "Ok"});
    journey->wait(16);
    ExpectNoAlert();
    // 200 + 120 + 300 = 620, with one request posted for each purchase.
    ExpectPearls(PEARLS + 120 + 300);
    EXPECT_THAT(journey->posted("ProcessInAppPurchase"), SizeIs(2));
}

TEST_F(Shop, APurchaseDialogOpenAtClosingPaysNothing)
{
    Start();
    Go({"pearlBox", "Bowl of Pearls"});
    Until("No money moves.");
    journey->restart();
    journey->start();
    // Leaves time for a leftover purchase to turn up before its absence is checked.
    journey->wait(2);
    ExpectNoAlert();
    ExpectPearls(PEARLS);
    EXPECT_THAT(journey->posted("ProcessInAppPurchase"), IsEmpty());
}

TEST_F(Shop, TheTestStoreNeedsNoBilling)
{
    Start({.settings = core::Value::Map{{"store", "test"}}});
    // No "Buy" is pressed, as this store pays without showing a dialog.
    Go({"pearlBox", "Bowl of Pearls"});
    Until("120 pearls have been added");
    Go({"Ok"});
    EXPECT_THAT(journey->look()["popups"].items(), IsEmpty());
    ExpectPearls(PEARLS + 120);
}

TEST_F(Shop, PurchasesNeedNoAnalyticsProvider)
{
    Start({.settings = core::Value::Map{{"analytics", "unsupported"}}});
    // With no provider this pointer is null, so the purchase below has to get by without it.
    EXPECT_EQ(journey->game().Analytics(), nullptr);
    Go({"pearlBox", "Bowl of Pearls", "Buy"});
    Until("120 pearls have been added");
    Go({"Ok"});
    ExpectNoAlert();
    ExpectPearls(PEARLS + 120);
    EXPECT_THAT(journey->outbox("analytics"), IsEmpty());
}

TEST_F(Shop, OnlyAVideoWatchedThroughPaysAPearl)
{
    Start();
    journey->wait(5);
    Go({"pearlBox", "Earn Pearls", "Skip"});
    // The pop-up is still open after the skipped video, so the game stays paused.
    EXPECT_TRUE(journey->game().Paused());
    ExpectPearls(PEARLS);

    // The pressed row waits for the list to be built again, also once the next video is ready.
    journey->wait(5);
    Go({"Earn Pearls"});
    EXPECT_FALSE(journey->shows("Skip"));
    // Puts a koi in the shared context, so that the check after the video can show that the thanks
    // left it in place.
    Data().Context = Data().CurrentPondFish();
    // Closing and opening the pop-up builds its list again, which makes the row pressable once
    // more.
    Go({"closeButton", "pearlBox", "Earn Pearls"});
    Until("You have earned 1 pearl.", 16);
    EXPECT_TRUE(std::holds_alternative<std::shared_ptr<GeneticsClass>>(Data().Context));
    journey->wait(1);
    Go({"No", "closeButton"});
    EXPECT_FALSE(journey->game().Paused());
    EXPECT_FALSE(Data().WantToWatchAnotherVideoAd());
    ExpectPearls(PEARLS + 1);

    std::vector<double> watched;
    for (const core::Value& note : journey->outbox("ads")) {
        if (note["request"] == "video") {
            EXPECT_TRUE(note["incentivised"].toBool());
        }
        if (note["shown"] == "video")
            watched.push_back(note["seconds"].toNumber());
    }
    ASSERT_THAT(watched, SizeIs(2));
    // The first video was skipped, so it ran for less than the full length. The second must have
    // run for exactly that.
    EXPECT_LT(watched[0], services::LocalVideoAds::LENGTH_SECONDS);
    EXPECT_EQ(watched[1], services::LocalVideoAds::LENGTH_SECONDS);
}

TEST_F(Shop, ThePondOffersVideosUntilThePlayerDeclines)
{
    Start();
    Until("Earn pearls!", 6);
    Go({"Earn pearls!"});
    EXPECT_TRUE(journey->game().Paused());
    Until("You have earned 1 pearl.", 16);
    // Long enough for another video to become ready, so the panel is seen again before the player
    // declines.
    journey->wait(6);
    EXPECT_TRUE(HasVideoPanel());
    Go({"No"});
    journey->wait(2);
    EXPECT_FALSE(HasVideoPanel());
    EXPECT_FALSE(journey->game().Paused());
    ExpectPearls(PEARLS + 1);
}

TEST_F(Shop, InterstitialsComeAtEverLongerIntervals)
{
    core::Value account = core::parseJson(Journey::ADULT_KOI);
    core::Value koi = account["fishList"];
    // Copies the first koi and swaps the record's first character for a 3, which gives the account
    // a second koi.
    koi.push("3" + koi[0].toText().substr(1));
    account.set("fishList", koi);
    account.set("dp", 1);
    Launch({.account = core::toJson(account)});

    // Each wait counts from the previous advert. The first is due between about 40 and 60 seconds,
    // the second between 100 and 120, and the third is still not due after 160.
    for (const auto& [seconds, isDue] : {std::pair{40, false}, {20, true}, {100, false}, {20, true}, {160, false}}) {
        journey->play(fmt::format("skip {}\nwait 1.5", seconds));
        Go({"gemButton", "closeButton"});
        // Later steps count from the adverts before them, so one that comes at the wrong time ends
        // the test.
        ASSERT_EQ(journey->shows("A local advert"), isDue) << seconds;
        if (isDue)
            Go({"Close"});
    }
}

TEST_F(Shop, ATimedOfferCountsDownAndThenGivesWay)
{
    Start();
    Go({"pearlBox"});
    EXPECT_TRUE(journey->shows("3 d left"));
    EXPECT_TRUE(journey->shows("20% extra"));
    // While the offer runs it stands in for the ordinary pouch, which comes back once the offer is
    // over.
    EXPECT_FALSE(journey->shows("Pouch of Pearls"));
    // Three days are 72 hours, so skipping 69 leaves 3. The 4 hours skipped next go past the end,
    // and the display stops at 0.
    journey->play(fmt::format("skip {}", 69 * 3600));
    Until("3 h left!");
    journey->play(fmt::format("skip {}", 4 * 3600));
    Until("0 s left!");
    // The ended offer is still listed in the open pop-up, so it is opened again to show the
    // replacement.
    Go({"closeButton", "pearlBox"});
    EXPECT_TRUE(journey->shows("Pouch of Pearls"));
}

class ShopAtWidth : public Shop, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Shop, ShopAtWidth, testing::Values(428, 570));

TEST_P(ShopAtWidth, EveryScreenShows)
{
    const int width = GetParam();
    Start({.width = width});
    // An empty list of presses only waits for the text. The limit of 16 seconds also covers a
    // video running to its end.
    const auto visit = [&](std::initializer_list<std::string_view> presses, std::string_view text,
                           std::string_view name) {
        Go(presses);
        Until(text, 16);
        journey->wait(0.8);
        journey->shot(fmt::format("shop-{}-{}", name, width));
    };
    visit({"mainMenuButton", "Shop"}, "Welcome to the Koi Shop", "hub");
    visit({"Boosts"}, "X-Agility Boost", "boosts");
    visit({"backButton", "Random Koi"}, "1/32", "patterns");
    visit({"1/32"}, "Possible rare colours", "random");
    visit({"backButton", "backButton", "Collector's Koi"}, "required: 5", "collectors");
    visit({"backButton", "Pearls"}, "FREE!", "pearls");
    visit({"Starter Pack"}, "Local store", "dialog");
    visit({"Cancel", "Ok", "Earn Pearls"}, "Video ends in 8 s", "video");
    // The 200 pearls at the start and the one earned by the video.
    visit({}, "Current pearls: 201", "thanks");
    visit({"Yes", "backButton", "pearlBox"}, "Any purchase", "popup");

    Go({"closeButton"});
    GameAdsClass::AdBanner()->Show();
    visit({}, "A local advert", "banner");
    // Asked for twice, it is there once, so that one "Continue" closes it.
    ScreenPondClass::Obj->ShowOutOfEnergyPopup();
    ScreenPondClass::Obj->ShowOutOfEnergyPopup();
    // Hidden again before the pop-up is pictured, as the banner was shown by hand only for its own
    // picture.
    GameAdsClass::AdBanner()->Hide();
    journey->wait(1);
    visit({"Buy more energy"}, "You have run out of energy", "energy");
    GameAdsClass::AdServiceProviderBannerAd()->showPendingInterstitial();
    visit({}, "Advert", "interstitial");
    // The interstitial lies over the energy pop-up, so it is closed first.
    Go({"Close", "Continue"});
    EXPECT_THAT(journey->look()["popups"].items(), IsEmpty());

    AppClass::Obj->RootInstance().showScreen(RootClass::SHOP_SPEED_BOOST);
    visit({}, "X-Speed Boost", "speed");
    // Each of these two screens offers only its own kind of boost, unlike the shop's common list.
    EXPECT_FALSE(journey->shows("Agility"));
    AppClass::Obj->RootInstance().showScreen(RootClass::SHOP_AGILITY_BOOST);
    visit({}, "X-Agility Boost", "agility");
    EXPECT_FALSE(journey->shows("Speed"));
}

} // namespace
} // namespace tovan
