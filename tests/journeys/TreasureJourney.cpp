/*
 * Lets a koi find and open treasures in the pond's flowers, then checks the effect on the fish,
 * the header and the account. TreasureHunt changes the server's rules so that one kind of treasure
 * is certain, and offers the steps of a hunt, which go in the order AwaitOffer, Find, Open. All
 * swimming is done by taps on the pond, as a player would do it. After most hunts the game and the
 * server are compared for the same books.
 */
#include "platform/core/Json.h"
#include "support/Journey.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/pond/FlowerTreasureClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/pond/TreasureManagerClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {
namespace {

using lib::Vector2;

/// A player whose server offers a treasure of one kind in every tick.
class TreasureHunt {
public:
    // The rules are made from the parameter, not from _kind: journey is declared first and so is
    // built before _kind has a value.
    explicit TreasureHunt(const std::string& kind, const std::string& account = support::Journey::ADULT_KOI)
        : journey({.account = account, .dataFiles = {{"ServerData.json", RulesOffering(kind)}}}), _kind(kind)
    {
        journey.start();
        // Flowers bear nothing until they have faded in.
        journey.wait(4);
    }

    // Valid once the pond has its fish. With a new player that takes a while, so such a test waits
    // for Fish() first.
    static PlayerFishClass& Koi() { return *ScreenPondClass::Obj->Fish(); }
    static TreasureManagerClass& Treasures() { return *TreasureManagerClass::Obj; }

    void AwaitOffer()
    {
        // The tick is sent by hand, so the test need not wait for the game's own rhythm.
        EXPECT_TRUE(journey.game().CommunicationsTickHandler());
        journey.waitFor([] { return Treasures().UnclaimedTreasure().has_value(); }, 2, "an offer");
    }

    void Find()
    {
        // The goal is asked for anew before each tap. A flower that opens empty is no longer
        // closed, and the koi turns to the next nearest.
        SwimUntil([] { return Treasures().ShownObject() != nullptr; }, NearestClosedFlower);
        journey.shot("treasure-" + _kind);
    }

    void OpenAnotherFlower()
    {
        // The flower is chosen once and held, since the swim must end when this very one opens.
        const auto* flower = NearestClosedFlower();
        SwimUntil([&] { return !flower->IsClosed(); }, [&] { return flower; });
        journey.wait(0.5);
    }

    // With no treasure shown the swim is over before it begins, and this just waits a second and
    // takes the picture.
    void Open()
    {
        SwimUntil([] { return !Treasures().ShownObject(); }, [] { return Treasures().ShownObject(); });
        journey.wait(1);
        journey.shot("treasure-" + _kind + "-opened");
    }

    support::Journey journey;

private:
    // Static because it runs while the first member is still being built. The file's other rules
    // stay as they are; the map of weights is replaced whole, so no other kind keeps a weight.
    static std::string RulesOffering(const std::string& kind)
    {
        core::Value rules = core::parseJson(core::readFile("data/ServerData.json"));
        rules.set("partnerChance", 0);
        rules.set("treasureChance", 1);
        rules.set("treasureWeights", core::Value::Map{{kind, 1}});
        return core::toJson(rules);
    }

    static const FlowerTreasureClass* NearestClosedFlower()
    {
        // Flowers that are open or beyond the koi's reach count as infinitely far, so any usable
        // one wins over them.
        const auto effort = [](const auto& flower) {
            const Vector2 place = Vector2::MakeFromPoint(flower->position());
            const bool isOfUse = flower->IsClosed() && place.length() < ScreenPondClass::Obj->WorldMoveLimit();
            return isOfUse ? Vector2::Distance(place, Koi().Position()) : INFINITY;
        };
        const auto& flowers = ScreenPondClass::Obj->DecorationManager()->FlowerTreasureList();
        // An empty list must be caught first, as min needs at least one element. It returns a copy
        // of the smart pointer, and the plain pointer stays good for as long as the list holds the
        // flower.
        return flowers.empty() ? nullptr : std::ranges::min(flowers, {}, effort).get();
    }

    // Taps towards the goal up to 100 times, each time for at most 30 frames or half a second, so
    // a hunt ends after 50 seconds at the latest. It throws then, or when there is no goal,
    // instead of hanging.
    void SwimUntil(const std::function<bool()>& isDone, const std::function<const scene::DisplayObject*()>& goal)
    {
        for (int taps = 0; !isDone(); ++taps) {
            if (taps == 100 || !goal())
                throw std::runtime_error("The koi did not get there");
            const Vector2 way = Vector2::MakeFromPoint(goal()->position()) - Koi().Position();
            // A tap lies at most 150 from the koi. A goal 400 away is reached by steps of 150, 150
            // and 100 if the koi completes each.
            const Vector2 next = Koi().Position() + way.Normalized() * std::min(way.length(), 150.0);
            // The step is reckoned in the pond's coordinates, but a tap needs those of the screen.
            const core::Point touch = ScreenPondClass::Obj->Environment().localToGlobal(Vector2::CreatePoint(next));
            journey.tap(touch.x, touch.y);
            // Waiting by single frames stops the swim in the frame in which the condition comes
            // true.
            for (int frame = 0; frame < 30 && !isDone(); ++frame)
                journey.wait(1.0 / 60);
        }
    }

    std::string _kind;
};

TEST(TreasureJourney, ABoostLastsHalfAMinute)
{
    for (const bool speed : {true, false}) {
        TreasureHunt hunt(speed ? "speed" : "agility");
        hunt.AwaitOffer();
        hunt.Find();
        hunt.Open();
        EXPECT_EQ(hunt.Koi().SpeedGlowing(), speed);
        EXPECT_EQ(hunt.Koi().AgilityGlowing(), !speed);
        hunt.journey.expectSameBooks();
        if (speed) {
            // Open has already waited 1 second, so the glow is seen at about 26 seconds and must
            // be gone at about 31.
            hunt.journey.wait(25);
            EXPECT_TRUE(hunt.Koi().SpeedGlowing());
            hunt.journey.wait(5);
            EXPECT_FALSE(hunt.Koi().SpeedGlowing());
        }
    }
}

TEST(TreasureJourney, APearlIsToldAtOnceAndCountedWhenItReachesTheHeader)
{
    TreasureHunt hunt("pearl");
    hunt.AwaitOffer();
    hunt.Find();
    hunt.Open();
    // The server's account has the pearl already while the header still shows 50; it follows once
    // the pearl has flown there.
    EXPECT_EQ(hunt.journey.account()["pc"].toInt(), 51);
    EXPECT_EQ(hunt.journey.look()["pearls"].toInt(), 50);
    hunt.journey.wait(3);
    EXPECT_EQ(hunt.journey.look()["pearls"].toInt(), 51);
    hunt.journey.expectSameBooks();
}

TEST(TreasureJourney, ALostAnswerThatIsRepeatedDoesNotOfferAnOpenedTreasureAgain)
{
    TreasureHunt hunt("pearl");
    hunt.AwaitOffer();
    // The seed is noted now because the offer is gone once a flower takes the treasure.
    const int opened = hunt.Treasures().UnclaimedTreasure()->seed;
    // The tick leaves under a latency of 5 and the network goes off a second later, so its answer
    // is lost on the way.
    hunt.journey.play("latency 5");
    EXPECT_TRUE(hunt.journey.game().CommunicationsTickHandler());
    hunt.journey.play("wait 1\n network off");
    hunt.Find();
    hunt.Open();
    hunt.journey.wait(3);

    hunt.journey.restart();
    // The game starts offline once more, so the opening has to outlast the restart before the
    // server can hear of it.
    hunt.journey.play("network off");
    hunt.journey.start();
    hunt.journey.play("wait 4\n network on");
    hunt.journey.expectSameBooks();
    const auto& offer = hunt.Treasures().UnclaimedTreasure();
    // The rules bring new treasures all the time, so an offer is fine as long as it has another
    // seed.
    EXPECT_FALSE(offer && offer->seed == opened);
}

TEST(TreasureJourney, AGemCountsTowardsThePortal)
{
    TreasureHunt hunt("gem");
    hunt.AwaitOffer();
    hunt.Find();
    // Reads the account afresh at each call, which gives the states before and after the opening.
    const auto gems = [&] { return hunt.journey.account()["fishList"][0].toText(); };
    const std::string before = gems();
    hunt.Open();
    hunt.journey.expectSameBooks();
    EXPECT_NE(gems(), before);
}

TEST(TreasureJourney, ANewPlayersBoostWaitsForHalfAMinuteOfPlay)
{
    for (const bool early : {true, false}) {
        TreasureHunt hunt("starting", "");
        hunt.journey.waitFor([] { return ScreenPondClass::Obj->Fish(); }, 20);
        // The game's time is in milliseconds.
        const auto isTime = [&] { return hunt.journey.game().GetCurrentTime() >= 30000; };
        if (!early)
            hunt.journey.waitFor(isTime, 30);
        hunt.OpenAnotherFlower();
        // The swim takes time as well. This makes sure that the early case did not slip past the
        // half minute.
        ASSERT_EQ(isTime(), !early);
        // Early on the flower opens empty and the treasure stays unclaimed. Open then finds
        // nothing to swim to, and the koi does not glow.
        EXPECT_EQ(hunt.Treasures().UnclaimedTreasure().has_value(), early);
        hunt.Open();
        EXPECT_EQ(hunt.Koi().SpeedGlowing(), !early);
        hunt.journey.expectSameBooks();
    }
}

TEST(TreasureJourney, AnOddOrLostTreasureBlocksNoOther)
{
    TreasureHunt hunt("odd");
    TreasureManagerClass& treasures = hunt.Treasures();
    // The offers are put in by hand here, without AwaitOffer. Both of these are refused at once
    // and must not occupy the single place.
    for (const TickField::Treasure& offer : {TickField::Treasure{2, 7, 1}, {2, 8, 55}}) {
        treasures.SetUnclaimedTreasure(offer);
        EXPECT_FALSE(treasures.UnclaimedTreasure()) << offer.Value().toText();
    }

    const TickField::Treasure gemOfNoKnownColour{2, 9, 299};
    treasures.SetUnclaimedTreasure(gemOfNoKnownColour);
    hunt.Find();
    // A gem of unknown colour must still be drawn at a size that can be seen.
    EXPECT_GT(treasures.ShownObject()->width(), 30);
    treasures.SetUnclaimedTreasure({2, 10, 2});
    EXPECT_FALSE(treasures.UnclaimedTreasure()) << "one at a time";

    // Taking the item out of its flower loses the treasure without opening it.
    for (const auto& flower : ScreenPondClass::Obj->DecorationManager()->FlowerTreasureList())
        if (flower->HasItem())
            flower->RemoveItem();
    EXPECT_FALSE(treasures.ShownObject());
    // The same offer is accepted a second time, so a lost treasure neither blocks the place nor
    // counts as opened.
    treasures.SetUnclaimedTreasure(gemOfNoKnownColour);
    EXPECT_TRUE(treasures.UnclaimedTreasure());
}

} // namespace
} // namespace tovan
