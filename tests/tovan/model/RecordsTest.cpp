/*
 * Checks the records that are stored and sent as text or JSON: koi, eggs, inbox items and names.
 * Most tests read a text, look at the values derived from it and write it out again, so that a
 * change of format or of a limit shows up. The host collects complaints in two lists, errors and
 * silentErrors, and the tests compare these too, because a bad value is mostly reported and
 * replaced instead of thrown.
 */
#include "tovan/model/FishNamesClass.h"
#include "tovan/model/ModelFixture.h"

namespace tovan {
namespace {

using Records = ModelFixture;

constexpr std::string_view SHORT_TEXT = "5~2~6~2^8^5~1^9^1~0^10^0~3^7^3~450~100~0~1420000000~1-0^0-1^0-2^0-0";

TEST_F(Records, AKoiSurvivesEachOfItsForms)
{
    // The full form wraps the short one in a first field, the id, and a last one. A koi read from
    // the short form gets 0 for both, as the last check of this group shows.
    const std::string text = fmt::format("-2~{}~0", SHORT_TEXT);
    const auto koi = GeneticsClass::MakeFromString(*this, text);
    EXPECT_EQ(koi->ToFullString(), text);
    EXPECT_EQ(koi->ToSubString(), SHORT_TEXT);
    EXPECT_EQ(koi->Look(), (KoiLook{5, 2, 6}));
    EXPECT_EQ(koi->SpeedStat(), 117.5);
    EXPECT_EQ(koi->DisplayName(), "Akamido Sanke");
    EXPECT_EQ(GeneticsClass::MakeFromString(*this, SHORT_TEXT)->ToFullString(), fmt::format("0~{}~0", SHORT_TEXT));

    koi->SetAltName("Koi");
    core::Value object = koi->toJSON();
    EXPECT_EQ(object.size(), 16u);
    // The name chosen by the player is written in base64: "Koi" becomes "S29p".
    EXPECT_EQ(object["alt_name"], "S29p");
    EXPECT_EQ(object["colour"], "2");
    object.set("fid", -2);
    object.set("uid", "x");
    object.set("foo", 1);
    // Only foo is reported as unknown; fid and uid pass without a message. The same object throws
    // when it is read as an egg.
    EXPECT_EQ(GeneticsClass::ToModel(*this, object)->toJSON(), koi->toJSON());
    EXPECT_THAT(silentErrors,
                ElementsAre("ModelClass.ToModel() for GeneticsClass found invalid property 'foo' with value 1"));
    EXPECT_THROW(EggDataClass::ToModel(*this, object), std::runtime_error);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Records, ABadKoiTextIsReportedAndIndexesNothing)
{
    const std::string prefix = "Error GeneticsClass::InitialiseFromString ";
    // Two fields are too few and are reported, yet the pattern that is there is still taken.
    EXPECT_EQ(GeneticsClass::MakeFromString(*this, "7~3")->SkinPatternIndex(), 3);
    const auto koi = Koi(1, {100, 4, 8});
    EXPECT_THAT(errors, ElementsAre(prefix + "incorrect number of elements", prefix + "invalid skin pattern index. 100",
                                    prefix + "invalid colour base index. 4", prefix + "invalid colour spot index8"));
    // An index out of range falls back to a default look, so no table is read past its end.
    // Registering such a koi must leave both collections empty.
    EXPECT_EQ(koi->SkinPattern(), "Skin00");
    EXPECT_EQ(koi->ColourSpot(), 0xFFFFFFu);
    EXPECT_EQ(koi->DisplayName(), "Shishiro Sutato");

    Start();
    EXPECT_EQ(game.RegisterFishInCollection(*koi), GameDataClass::COLLECTION_NONE);
    game.RegisterDragonInCollection(*koi);
    EXPECT_EQ(game.FishCollection().toJSON().size() + game.DragonCollection().toJSON().size(), 0u);
}

TEST_F(Records, Names)
{
    EXPECT_EQ(FishNamesClass::Name(12, 1, 1), "Kiniro Kōyō");
    EXPECT_EQ(FishNamesClass::Name(20, 0, 4), "Shimura ???");
    for (const auto& [pattern, name] : {std::pair{16, "Kimono"}, {50, "Asagi"}, {77, "Reiya"}, {78, "???"}, {100, ""}})
        EXPECT_EQ(FishNamesClass::PatternName(*this, pattern), name);
    EXPECT_THAT(silentErrors, ElementsAre("Invalid inPatternIndex(= 100) supplied to PatternName()"));
}

TEST_F(Records, LevelsAndTheirEvents)
{
    for (const auto& [level, minXp] : {std::pair{2, 38}, {3, 163}, {4, 441}, {10, 10043}}) {
        EXPECT_EQ(GeneticsClass::MinXpFromLevel(level), minXp);
        // A level begins one point above its minimum: 38 points are still level 1, and 39 are
        // level 2.
        EXPECT_EQ(GeneticsClass::LevelFromXp(minXp), level - 1);
        EXPECT_EQ(GeneticsClass::LevelFromXp(minXp + 1), level);
    }
    const auto gain = [this](int xp, int amount) {
        const auto koi = GeneticsClass::MakeFromSkin(*this, 0, 0, 0, xp);
        Hear(*koi, {"LevelGained", "MidLevelGained", "XpGained"});
        koi->GainXp(amount);
        // The list is emptied on return, so each gain is judged by its own events.
        return std::exchange(heard, {});
    };
    EXPECT_THAT(gain(10, 8), ElementsAre("XpGained"));
    // 10 + 9 reaches 19, half of the 38 points of level 2, which adds the mid-level event. The
    // gain to 930 below passes 38, 163 and 441 at once but raises a single LevelGained, with
    // neither of the other events.
    EXPECT_THAT(gain(10, 9), ElementsAre("MidLevelGained", "XpGained"));
    EXPECT_THAT(gain(30, 900), ElementsAre("LevelGained"));
}

TEST_F(Records, AttributesPointsAndEnergy)
{
    const auto koi = Koi(1);
    // The koi's 450 points lie above the 441 of level 4, and three of its four attribute points
    // are spent.
    EXPECT_EQ(koi->UnspentAttributePoints(), 4 - 3);
    koi->GainXp(1'000'000);
    EXPECT_EQ(koi->UnspentAttributePoints(), 18 - 3);

    koi->SetSVR_energy("150");
    EXPECT_EQ(koi->SVR_energy(), "150");
    // Reading Energy() limits the stored text to 100, so the text is looked at both before and
    // after; the order of these checks matters.
    EXPECT_EQ(koi->Energy(), 100);
    EXPECT_EQ(koi->SVR_energy(), "100");

    // The last number is held to the middle one, but never falls below the first: in 3^2^9 the 9
    // drops to 2 and then rises to 3. Missing numbers count as 0.
    for (const auto& [text, read] : {std::pair{"3^2^9", "3^2^3"}, {"5", "5^0^5"}, {"1^6^9", "1^6^6"}}) {
        koi->SetSVR_intelligence(text);
        EXPECT_EQ(koi->SVR_intelligence(), read);
    }
}

TEST_F(Records, IncubationAndTheHatchNowPrice)
{
    const auto seconds = [this](int first, int second) {
        return EggDataClass(*this, 1, KoiText(1, {first}), KoiText(0, {second})).IncubationSeconds();
    };
    EXPECT_EQ(seconds(0, 0), 299);
    EXPECT_EQ(seconds(3, 4), 40500);
    EXPECT_EQ(data.PondData().IncubationHours(120), 45);
    EXPECT_EQ(data.PondData().IncubationHours(250), 100);
    EXPECT_EQ(EggDataClass(*this, -1).IncubationSeconds(), 10);
    // The price is 1 plus one for each full half hour left: 1799 seconds cost 1, 1800 cost 2 and
    // 3600 cost 3.
    for (const auto& [left, price] : {std::pair{0, 1}, {1799, 1}, {1800, 2}, {3600, 3}})
        EXPECT_EQ(Egg(1, left)->HatchNowCost(), price);

    const auto egg = Egg(12, 299);
    // 74.75 of 299 seconds are exactly a quarter. The 224.25 seconds left are rounded up to 225.
    elapsedMs = 74'750;
    EXPECT_EQ(egg->PercentageOfIncubationComplete(), 0.25);
    EXPECT_EQ(egg->ClientSecondsRemainingUntilHatch(), 225);
    EXPECT_EQ(EggDataClass::ToModel(*this, egg->toJSON())->toJSON(), egg->toJSON());

    EXPECT_THAT(errors, IsEmpty());
    // Without a partner the time falls back to three days and an error is logged. The egg with id
    // -1 above has no partner either, but takes 10 seconds and reports nothing.
    EXPECT_EQ(EggDataClass(*this, 1, KoiText(1)).IncubationSeconds(), 259200);
    EXPECT_THAT(errors, ElementsAre("get IncubationSeconds: _partner == null"));
}

TEST_F(Records, TheInboxRoundTripsAndDropsAMalformedItem)
{
    const std::string text = fmt::format("__{0}_5|u1_fb1_{0}_6", SHORT_TEXT);
    InboxClass inbox(*this);
    inbox.FromString(text);
    inbox.FromJSON(core::toJson(inbox.toJSON()));
    EXPECT_EQ(inbox.ToString(), text);
    EXPECT_EQ(inbox.ItemAt(1)->SenderFbid(), "fb1");
    EXPECT_EQ(inbox.ItemAt(2), nullptr);

    // Reading replaces the earlier items instead of adding to them, and the malformed item is left
    // out while its neighbours stay.
    inbox.FromString(text + "|a_b");
    EXPECT_EQ(inbox.ToString(), text);
    EXPECT_THAT(errors, ElementsAre("Malformed InboxItem parsed in 'fromString': a_b"));
}

} // namespace
} // namespace tovan
