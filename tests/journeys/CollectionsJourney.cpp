/*
 * Drives a whole game, from an account made up for each test, through the egg list, the koi
 * collection and the dragon list, then checks what is seen, what the account holds and which
 * textures stay loaded. The fixture's start helper must run first: it creates the journey that the
 * other helpers work on and leaves the game on the main menu. From there tests walk by pressing
 * visible texts or button names and read rows back from the top down. The last tests repeat some
 * walks at two screen widths, mostly for their pictures.
 */
#include "platform/core/Json.h"
#include "platform/host/ImageFile.h"
#include "support/Accounts.h"
#include "support/Journey.h"
#include "tovan/hud/InfoPanels.h"
#include "tovan/koi/DragonSkinTextureCreator.h"
#include "tovan/model/FishNamesClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/screens/collections/DragonTextures.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"

#include <fmt/format.h>

#include <map>
#include <regex>
#include <set>

namespace tovan {
namespace {

using core::Value;
using support::Journey;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// An age in seconds, about eleven and a half days. An egg this old is listed as "Ready!" from the
// start, while the younger ages used below still have time to run.
constexpr int LONG_RIPE = 1'000'000;

/// Eggs laid so many seconds ago, of parents that differ in everything.
Value EggsOf(std::initializer_list<int> ages)
{
    return support::eggsOf({}, {.id = 0, .look = {.pattern = 3, .base = 1, .spot = 3}}, ages);
}

/// The egg screens and the collections, entered from the main menu.
class Shelves : public testing::Test {
public:
    /// The adult koi's account, with those entries.
    void Start(const Value::Map& entries, int width = 570)
    {
        // Each entry replaces the whole value under its key, so a test that passes "eggs" or
        // "collection" decides that list alone and keeps the rest of the adult koi's account.
        Value account = core::parseJson(Journey::ADULT_KOI);
        for (const auto& [key, value] : entries)
            account.set(key, value);
        journey.emplace(support::JourneyOptions{.account = core::toJson(account), .width = width});
        journey->start();
        journey->wait(1);
        Go({"mainMenuButton"});
    }

    /// Presses each in turn, leaving time for slides and for a screenful of rows.
    void Go(std::initializer_list<std::string_view> presses)
    {
        for (const std::string_view text : presses) {
            journey->press(text);
            journey->wait(1.7);
        }
    }

    /// The visible texts of that form, from the top down.
    std::vector<std::string> Texts(const char* form)
    {
        // A text counts only if the expression fits all of it: `\d+/16` finds "1/16" but no
        // sentence that holds it. Texts at the same height keep the order in which the journey
        // reported them.
        Value::List seen = journey->look()["texts"].items();
        std::ranges::stable_sort(seen, {}, [](const Value& text) { return text["y"].toNumber(); });
        std::vector<std::string> texts;
        for (const Value& text : seen)
            if (std::regex_match(text["text"].toText(), std::regex(form)))
                texts.push_back(text["text"].toText());
        return texts;
    }

    // Drags from x 380 to x 40 in three moves, which turns a colour page to the next one, then
    // waits for the page to settle.
    void Swipe() { journey->play("down 380 400\nmove 300 400\nmove 180 400\nmove 40 400\nup\nwait 1.2"); }
    void ExpectBaby()
    {
        // The baby appears only after the hatching has played out, hence a wait with a limit
        // instead of a fixed pause. The two fish are the adult koi and the new one.
        journey->waitFor([] { return !ScreenPondClass::Obj->Breeding().hatchery.BabyFish().empty(); }, 15);
        EXPECT_THAT(Data().FishList(), SizeIs(2));
        journey->expectSameBooksAfterAFreshStart();
    }
    GameDataClass& Data() { return journey->game().GameData(); }

    // Empty until Start has run, because the account and the width are known only then. The other
    // helpers use it unchecked, so none of them may be called earlier.
    std::optional<Journey> journey;
};

TEST_F(Shelves, AnEggHatchesEarlyForThePriceShown)
{
    Start({{"eggs", EggsOf({60, LONG_RIPE})}});
    Go({"Eggs", "Hatch in"});
    // The price and the pearls are read before the button is pressed: the price is part of the
    // button's text, and the pearls left are compared with this earlier sum.
    const int price = Data().Eggs().GetEgg(1)->HatchNowCost().value();
    const int pearls = Data().PremiumCurrency();
    Go({fmt::format("Hatch now for {}", price)});
    EXPECT_EQ(journey->screen(), "pond");
    EXPECT_EQ(Data().PremiumCurrency(), pearls - price);
    ExpectBaby();
    // Of the two eggs only the bought one is used up; the ripe one stays in the list.
    EXPECT_THAT(Data().Eggs().EggList(), SizeIs(1));
}

TEST_F(Shelves, AnEggRipensInTheListAndWaitsForAFreeSlot)
{
    // The adult koi takes the only slot, so the ripe egg has nowhere to go until a second slot is
    // bought.
    Start({{"eggs", EggsOf({60})}, {"fishSlots", 1}});
    Go({"Eggs"});
    // Skips to one second before hatching, so that the change from "Hatch in 1 s" to "Ready!"
    // takes place while the list is open and its row has to follow by itself.
    journey->play(fmt::format("skip {}\nwait 0.05", Data().Eggs().GetEgg(1)->ClientSecondsRemainingUntilHatch() - 1));
    journey->play("until 2 Hatch in 1 s\nuntil 1.1 Ready!");
    EXPECT_FALSE(journey->shows("Hatch in"));

    Go({"Ready!"});
    EXPECT_FALSE(ScreenPondClass::Obj->InfoPanelController().GetFirstInfoPanelOfType<InfoPanelEggReadyClass>());
    // The first press on hatch leads to the offer of a slot. Buying the slot does not hatch the
    // egg, which is still listed afterwards; a second press is needed.
    Go({"hatchKoiButton", "buySlotButton"});
    EXPECT_THAT(Data().Eggs().EggList(), SizeIs(1));
    Go({"hatchKoiButton"});
    ExpectBaby();
}

TEST_F(Shelves, AReleasedEggIsGoneFromTheListAndTheServer)
{
    Start({{"eggs", EggsOf({60, LONG_RIPE})}});
    // "No" must leave the egg where it was, since the same button is pressed again right after it.
    // Only the "Yes" releases it.
    Go({"Eggs", "Empty", "Ready!", "Release Egg", "No", "Release Egg", "Yes"});
    EXPECT_THAT(Texts(R"(\d/8|Ready!|\[[12]\.)"), ElementsAre("1/8", "[2."));
    journey->expectSameBooksAfterAFreshStart();
    EXPECT_THAT(journey->account()["eggs"].items(), SizeIs(1));
}

TEST_F(Shelves, ClonesArePaidByRarityAndComeToTheInbox)
{
    // The number after the tilde is hexadecimal, one bit for each colour, eight to a base: 24 sets
    // bits 2 and 5. In each group of eight the lower four are common and the upper four rare, so
    // this pattern has one common and one rare koi to clone, the looks {0, 0, 2} and {0, 0, 5}
    // expected below.
    Start({{"collection", Value::List{"0~24"}}, {"pc", 6}});
    const int pearls = Data().PremiumCurrency();
    Go({"Collection", "common", "Clone"});
    EXPECT_TRUE(journey->shows("You already have a Koi of this pattern"));
    Go({"Yes", "No"});
    EXPECT_EQ(Data().PremiumCurrency(), pearls - 1);

    Go({"backButton", "rare", "Clone"});
    EXPECT_TRUE(journey->shows("Clone rare Koi"));
    // The rare clone is bought without a network and the screen is left before the network
    // returns, so the purchase has to be settled with the server later. Both clones must still be
    // in the inbox after a fresh start.
    journey->play("network off");
    Go({"Yes"});
    journey->play("key back\nwait 1\nnetwork on");
    journey->expectSameBooksAfterAFreshStart();
    ASSERT_EQ(Data().Inbox().length(), 2);
    EXPECT_THAT(
        (std::array{Data().Inbox().ItemAt(0)->Genetics()->Look(), Data().Inbox().ItemAt(1)->Genetics()->Look()}),
        testing::UnorderedElementsAre(KoiLook{0, 0, 2}, KoiLook{0, 0, 5}));
    // One pearl for the common clone and five for the rare one, which uses up the six given at the
    // start.
    EXPECT_EQ(Data().PremiumCurrency(), pearls - 6);

    Data().SetPremiumCurrency(0);
    journey->wait(1);
    Go({"mainMenuButton", "Collection", "rare", "Clone", "Yes"});
    EXPECT_TRUE(journey->shows("You need 5 more pearls"));
}

TEST_F(Shelves, ACompletedHalfIsNewsUntilItIsOpened)
{
    // f0f0f0f1 has the upper four bits set in each of its four bytes, which makes 16 rare colours,
    // and a single lower bit, which makes one common. The value 4 is one common colour and no rare
    // one. Hence the row texts 1/16, 0/16, 1/16 and 16/16.
    Start({{"collection", Value::List{"0~4", "99~f0f0f0f1"}}});
    Data().CollectionsRecentlyCompleted = {GameDataClass::CompletionCode(99, true)};
    InfoPanelControllerClass& panels = ScreenPondClass::Obj->InfoPanelController();
    // Spot 0 belongs to the common half of pattern 99, spots 4 and 5 to its rare half. Opening the
    // rare half must take away the last two alerts and leave the first, which is checked at the
    // end.
    for (const int spot : {0, 4, 5})
        panels.AddInfoPanel(scene::make<InfoPanelCollectionAlertClass>(
            panels, GameDataClass::COLLECTION_FIRST_HATCH_INTO_COLLECTION, 99, spot, 0));

    Go({"Collection"});
    EXPECT_THAT(Texts(R"(\d+/16)"), ElementsAre("1/16", "0/16", "1/16", "16/16"));
    EXPECT_TRUE(journey->shows("!"));
    Go({"16/16", "backButton"});
    EXPECT_FALSE(journey->shows("!"));
    const auto alerts = panels.GetAllInfoPanelsOfType<InfoPanelCollectionAlertClass>();
    ASSERT_THAT(alerts, SizeIs(1));
    EXPECT_FALSE(alerts[0]->Rare());
}

TEST_F(Shelves, ColoursWithoutAHandedOverHalfHaveNoRows)
{
    Start({});
    Go({"playButton"});
    // The colour screen is opened by its event and not by a row, with an emptied context, so it
    // finds no chosen half. It must come up without rows and without an error.
    Data().Context = {};
    ScreenPondClass::Obj->dispatch("showCollectionColours");
    journey->wait(1.5);
    EXPECT_EQ(journey->screen(), "collectionColours");
    EXPECT_THAT(Texts("Shi.*"), IsEmpty());
    EXPECT_THAT(journey->silentErrors(), IsEmpty());
}

TEST_F(Shelves, OnlyACollectedDragonIsSharedAndItsPicturesAreFreed)
{
    Start({{"dragons", Value::List{"3~200", "57~1", "99~10"}}});
    Go({"Dragons"});
    EXPECT_THAT(Texts(R"(\d+/16)"), ElementsAre("1/16", "0/16", "1/16", "0/16"));
    // Weak pointers, so that the test itself keeps no texture alive. At the end each of them must
    // have expired, which shows that leaving the dragon screens released the pictures.
    std::vector<std::weak_ptr<const scene::Texture>> loaded;
    for (const int pattern : {3, 57, 99})
        for (const std::string& name : DragonSkinTextureCreator::SourceNames(pattern))
            ASSERT_FALSE(loaded.emplace_back(AssetManagerClass::Obj->getTexture(name)).expired()) << name;

    // The tap opens the common half of pattern 3. Its 200 is bit 9, base 1 and spot 1. With four
    // common spots to a base that is page 1 * 4 + 1 = 5 counted from zero, so five pages without
    // "Share" come first.
    journey->play("tap 300 150\nwait 2.6");
    for (int page = 0; page < 5; ++page) {
        EXPECT_FALSE(journey->shows("Share")) << page;
        Swipe();
    }
    journey->press("Share");
    journey->waitFor([&] { return !journey->outbox("shares").empty(); }, 2);
    const Value share = journey->outbox("shares").at(0);
    EXPECT_THAT(share["text"].toText(), testing::MatchesRegex("I have collected a Kiniro .* dragon. #VessaGame"));
    const host::Bitmap picture = host::loadImage(share["picture"].toText());
    EXPECT_EQ(picture.width(), picture.height());
    // Counts pixels down the middle column whose red exceeds their blue by more than 50. More than
    // a twentieth of the height must be such pixels, so a blank or uncoloured dragon fails.
    int golden = 0;
    for (int y = 0; y < picture.height(); ++y)
        golden += picture.pixel(picture.width() / 2, y).r > picture.pixel(picture.width() / 2, y).b + 50;
    EXPECT_GT(golden, picture.height() / 20);
    EXPECT_FALSE(AssetManagerClass::Obj->hasBitmap(DragonSkinTextureCreator::MASK_NAME));
    if (const char* folder = std::getenv("VESSA_SHOTS"))
        std::filesystem::copy_file(share["picture"].toText(), core::Path(folder) / "dragon-share.png",
                                   std::filesystem::copy_options::overwrite_existing);

    journey->play("wait 0.5\nkey back\nwait 1");
    Swipe();
    EXPECT_EQ(journey->screen(), "dragonsColours");
    EXPECT_FALSE(journey->shows("Share"));

    // The second list is left before it reaches the last pattern.
    journey->play("key back\nwait 0.55\nkey back\nwait 1");
    EXPECT_EQ(journey->screen(), "mainMenu");
    EXPECT_EQ(std::ranges::count_if(loaded, [](const auto& texture) { return !texture.expired(); }), 0);
}

TEST_F(Shelves, ADragonOnItsWayIsNotTakenForLostWhenAnotherPictureArrives)
{
    Start({});
    // The list holds pattern 5 alone. Show takes a position in that list, here 0, while the
    // question whether textures are loaded takes the pattern's own number, 5.
    DragonTextures textures({5});
    core::Object row;
    // Sweep is called for each texture announced, whoever asked for it, so it also hears of
    // pictures that do not belong to this list.
    AssetManagerClass::Obj->listen(AssetManagerClass::EVENT_ON_DEMAND_TEXTURE_LOADED, row,
                                   [&](const core::Event& event) { textures.Sweep(event.data<std::string>()); });
    textures.Show(row, 0);
    // Another screen's picture, which was there already, is announced while the list's first texture is on its way.
    ASSERT_TRUE(AssetManagerClass::Obj->getTexture("glow"));
    AssetManagerClass::Obj->getOnDemandTexture("glow");
    journey->wait(2);
    EXPECT_TRUE(textures.IsRequiredDragonTexturesLoaded(5));
    // Scrolled away, the pattern is given back; scrolled to again, it must be asked for again.
    textures.Forget(row);
    EXPECT_FALSE(textures.IsRequiredDragonTexturesLoaded(5));
    textures.Show(row, 0);
    journey->wait(2);
    EXPECT_TRUE(textures.IsRequiredDragonTexturesLoaded(5));
    textures.DisposeDragonTextures({});
}

TEST_F(Shelves, AHundredDragonPatternsKeepOnlyThoseNearTheScreenLoaded)
{
    Value::List dragons;
    for (int pattern = 0; pattern < KoiLook::PATTERNS; ++pattern)
        dragons.push_back(fmt::format("{}~7", pattern));
    Start({{"dragons", dragons}});
    // Asks for textures by name without loading them, so looking does not change what is loaded.
    const auto loadedPatterns = [] {
        std::set<std::string> names;
        for (int pattern = 0; pattern < KoiLook::PATTERNS; ++pattern)
            if (AssetManagerClass::Obj->getTexture(DragonSkinTextureCreator::PatternName(pattern)))
                names.insert(DragonSkinTextureCreator::PatternName(pattern));
        return names;
    };
    // Each screenful has a few patterns, and a few more are loaded on either side of it.
    constexpr std::size_t MOST_LOADED = 10;

    // Those without a name of their own are not told apart.
    std::map<std::string, int> patternsByName;
    std::set<std::string> shared;
    // A name that is already in the map belongs to an earlier pattern too. Both are dropped below,
    // since a name seen on the screen could not tell which pattern's texture has to be there.
    for (int pattern = 0; pattern < KoiLook::PATTERNS; ++pattern)
        if (const auto name = FishNamesClass::PatternName(GameClass::Obj->Host(), pattern);
            !patternsByName.emplace(name, pattern).second)
            shared.insert(name);
    std::erase_if(patternsByName, [&](const auto& entry) { return shared.contains(entry.first); });
    ASSERT_GT(patternsByName.size(), 40U);

    Go({"Dragons"});
    // Long enough for a list that went on loading in the background to pass the limit.
    journey->wait(20);
    EXPECT_LE(loadedPatterns().size(), MOST_LOADED);
    const std::string last =
        std::ranges::max_element(patternsByName, {}, [](const auto& entry) { return entry.second; })->first;
    // Scrolls in small steps and checks after each one, so that a row which comes into sight
    // before its texture is caught. The step limit ends the loop if the last name never shows.
    for (int step = 0; step < 400 && !journey->shows(last); ++step) {
        journey->play("wheel 200 400 4\nwait 0.1");
        const std::set<std::string> loaded = loadedPatterns();
        ASSERT_LE(loaded.size(), MOST_LOADED) << step;
        // A row in sight never waits for its dragon.
        const std::vector<std::string> shown = Texts(".+");
        for (const auto& [name, pattern] : patternsByName) {
            if (std::ranges::find(shown, name) != shown.end()) {
                ASSERT_TRUE(loaded.contains(DragonSkinTextureCreator::PatternName(pattern)))
                    << name << " at step " << step;
            }
        }
    }
    ASSERT_TRUE(journey->shows(last));
    journey->play("wheel 200 400 1000\nwait 1");
    journey->shot("dragons-100-end");

    // The colour pages keep the pattern tapped, and only that.
    Go({"0/16"});
    EXPECT_EQ(journey->screen(), "dragonsColours");
    EXPECT_THAT(loadedPatterns(), SizeIs(1));
    EXPECT_TRUE(AssetManagerClass::Obj->getTexture(DragonSkinTextureCreator::MASK_NAME));
    Go({"backButton", "backButton"});
    EXPECT_EQ(journey->screen(), "mainMenu");
    EXPECT_THAT(loadedPatterns(), IsEmpty());
    EXPECT_FALSE(AssetManagerClass::Obj->getTexture(DragonSkinTextureCreator::MASK_NAME));
}

class ShelvesAtWidth : public Shelves, public testing::WithParamInterface<int> {
public:
    void Shot(std::string_view name) { journey->shot(fmt::format("{}-{}", name, GetParam())); }
};

TEST_P(ShelvesAtWidth, Empty)
{
    Start({}, GetParam());
    Go({"Eggs"});
    EXPECT_THAT(Texts("Empty"), SizeIs(8));
    Shot("eggs-empty");
    Go({"backButton", "Dragons"});
    EXPECT_TRUE(journey->shows("You do not have any Dragons yet."));
    EXPECT_FALSE(AssetManagerClass::Obj->getTexture(DragonSkinTextureCreator::MASK_NAME));
    Shot("dragons-empty");
    Go({"backButton", "Collection"});
    Shot("patterns-empty");
    Go({"common"});
    Shot("colours-empty");
}

TEST_P(ShelvesAtWidth, FullOfEggs)
{
    Start({{"eggs", EggsOf({LONG_RIPE, 10, 600, 1200, 1800, 2400, 3000, 3400})}}, GetParam());
    Go({"Eggs"});
    // Ten texts: "FULL", "8/8" and one for each of the eight eggs.
    EXPECT_THAT(Texts("FULL|8/8|Ready!|Hatch in.*"), SizeIs(10));
    Shot("eggs-full");
    Go({"Hatch in"});
    journey->wait(0.5);
    Shot("egg-incubating");
    Go({"backButton", "Ready!"});
    journey->wait(0.5);
    Shot("egg-ready");
}

TEST_P(ShelvesAtWidth, FullOfKoiAndDragons)
{
    Value::List all;
    // ffffffff completes both halves. f0f0f1d has 15 lower bits and one upper bit, so it shows
    // 15/16 and 1/16. The dragons' f0f0f1f below completes the common half, which gives the
    // "16/16" row pressed later.
    for (int pattern = 0; pattern < KoiLook::PATTERNS; ++pattern)
        all.push_back(fmt::format("{}~{}", pattern, pattern % 3 == 0 ? "ffffffff" : "f0f0f1d"));
    Start({{"collection", all}, {"dragons", Value::List{"0~f0f0f1f", "7~1"}}}, GetParam());
    Data().CollectionsRecentlyCompleted = {1};
    Go({"Collection"});
    Shot("patterns-full");
    journey->play("wait 20\nwheel 200 400 1000\nwait 1");
    EXPECT_EQ(Texts(R"(\d+/16)").back(), "16/16");
    Shot("patterns-end");
    Go({"16/16"});
    Shot("colours-full");
    journey->play("wait 1\nwheel 200 400 1000\nuntil 1 Kuao");

    Go({"backButton", "backButton", "Dragons"});
    Shot("dragons-full");
    Go({"16/16"});
    Shot("dragon-page");
    Go({"backButton"});
    journey->play("tap 300 360\nwait 1.7");
    Swipe();
    Shot("dragon-silhouette");
}

INSTANTIATE_TEST_SUITE_P(NarrowAndWide, ShelvesAtWidth, testing::Values(428, 570));

} // namespace
} // namespace tovan
