/*
 * Loads game records into the model and checks what is kept, reset, paid and announced, then takes
 * the state through a snapshot and back. The fixture stands between the model and its
 * surroundings: Start loads a record, Hear collects the named events, and plain fields supply the
 * clock, timers and social platform. A test can therefore move time or connect a platform by
 * assignment before it calls the model. Many expectations are exact lists, so an extra event or
 * reward fails as surely as a missing one.
 */
#include "lib/serialisation/SerialiserClass.h"
#include "tovan/model/ModelFixture.h"

namespace tovan {
namespace {

using GameState = ModelFixture;

TEST_F(GameState, AbsentKeysKeepOrResetWhatWasThere)
{
    Hear(game, {"EventDataLoaded", "EventDragonPointsUpdate"});
    Start({{"flags", "64"}, {"dp", "9"}, {"achievements", "5"}, {"collection", R"(["3~F", "100~1"])"}});
    EXPECT_EQ(tickPeriodMs, 30000);
    // Entry 100 is dropped on loading, and the bits of the other are written back in lower-case
    // hex.
    EXPECT_EQ(core::toJson(game.FishCollection().toJSON()), R"(["3~f"])");
    Start();
    EXPECT_EQ(tickPeriodMs, 100000);
    EXPECT_EQ(game.PreferenceFlags(), 3);
    // Of the fields left out of the second record, only the dragon points survive. The flags
    // return to 3, and the achievements and collection are emptied.
    EXPECT_EQ(game.DragonPoints(), 9);
    EXPECT_EQ(game.Achievements().Unlocked(), 0);
    EXPECT_EQ(game.FishCollection()[3], 0u);
    EXPECT_THAT(heard, ElementsAre("EventDataLoaded"));
}

TEST_F(GameState, TheCurrentKoiIsChosenAmongThoseThatFit)
{
    const std::string koi = Packed({Koi(1, {}, 0), Koi(2, {}, 50), Koi(3, {}, 50), Koi(4, {}, 99)});
    // Only three koi fit, so naming koi 4 falls back to those loaded, and its own 99 does not
    // count. Koi 2 and 3 tie at 50, and the earlier one is chosen.
    for (const auto& [named, current] : {std::pair{3, 3}, {4, 2}}) {
        Start({{"fishSlots", "3"}, {"fishList", koi}, {"currentFishID", named}});
        EXPECT_EQ(game.CurrentPondFish()->Fid(), current);
    }
    EXPECT_FALSE(game.AddFishToSlots(Koi(5)));
    // The koi passed in is left out of the search, which makes 3 the answer although 2 came first
    // above.
    EXPECT_EQ(game.GetLastPlayedFish(game.GetFish(2).get())->Fid(), 3);
}

TEST_F(GameState, TheEggTimerWaitsForTheSoonestEggAndStopsWithAWipe)
{
    Start();
    Hear(game, {"EventEggReady"});
    for (const auto& egg : {Egg(1, 100), Egg(2, 40), Egg(3, -5)})
        game.Eggs().AddEggToList(egg);
    // Egg 3 is ready already, so the timer is set for egg 2 at 40 seconds and not for the smallest
    // number.
    EXPECT_EQ(game.Eggs().NextEggIdToBeReady(), 2);
    EXPECT_EQ(eggTimerMs, 40'000);

    // The clock must move before the timer is fired by hand, because readiness is judged by the
    // time and not by the timer's call.
    elapsedMs += 40'000;
    eggTimer();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(game.Eggs().NumberOfReadyEggs(), 2);
    // Egg 1 had 100 seconds to go and 40 have passed, so the timer is set again for 60.
    EXPECT_EQ(eggTimerMs, 60'000);

    game.ClearAllData();
    EXPECT_FALSE(eggTimer);
}

TEST_F(GameState, AnErrorThatWipesTheStateAbandonsTheLoad)
{
    const auto eggs = [this](const std::string& partner) {
        core::Value egg = Egg(1, 100)->toJSON();
        egg.set("partnerData", partner);
        // Both eggs are bad, so a load that went on after the first error would report two.
        return core::toJson(core::Value::List{egg, egg});
    };
    for (const core::Value::Entry& bad :
         core::Value::Map{{"eggs", eggs("junk")}, {"eggs", eggs("")}, {"inboxData", "junk"}}) {
        // A good load comes first, so that there is a state to wipe. The bad record also carries
        // currency and achievements, which must not be left behind.
        Start();
        Hear(game, {"EventDataLoaded"});
        heard.clear();
        errors.clear();
        Start({bad, {"pc", "7"}, {"achievements", "1"}});
        EXPECT_EQ(errors.size(), 1u) << bad.second.toText();
        EXPECT_FALSE(game.IsLoaded() || game.Sessions().Exists() || game.CurrentPondFish() || eggTimer);
        EXPECT_THAT(game.Eggs().EggList(), IsEmpty());
        EXPECT_EQ(game.PremiumCurrency() + game.Achievements().Unlocked(), 0);
        EXPECT_THAT(heard, IsEmpty());
    }
}

TEST_F(GameState, RegisteringKoiTellsWhatIsNew)
{
    const auto add = [this](KoiLook look) { return static_cast<int>(game.RegisterFishInCollection(*Koi(1, look))); };
    // Nothing is registered before a load: the same look counts as new afterwards.
    EXPECT_EQ(add({12, 0, 0}), 0);
    Start({{"collection", R"(["5~70f0f0f0"])"}});
    // These are the 16 colours with a last index of 0 to 3. The first one makes the pattern new,
    // 1, and the last one completes the set, 3; those between tell nothing.
    for (int colour = 0; colour < 16; ++colour)
        EXPECT_EQ(add({12, colour / 4, colour % 4}), colour == 0 ? 1 : colour == 15 ? 3 : 0);
    EXPECT_EQ(add({12, 3, 3}), 0);
    // The loaded bits lack just one of the other set, whose last index runs from 4 to 7, and this
    // koi supplies it.
    EXPECT_EQ(add({5, 3, 7}), 4);
    EXPECT_EQ(add({0, 2, 5}), 2);
    // Pattern 0 is known by now, but only from the other set, so the answer is 5 and not 1.
    EXPECT_EQ(add({0, 2, 1}), 5);
    // A colour's bit is 8 times the middle index plus the last: 2 * 8 + 5 = 21 and 2 * 8 + 1 = 17.
    EXPECT_EQ(game.FishCollection()[0], 1u << 21 | 1u << 17);
    EXPECT_THAT(told, ElementsAre("fid0_first_hatch"));
}

TEST_F(GameState, RewardsPayOnceAndUnlockCollectorsPatterns)
{
    Start({{"dp", "10"}, {"collection", R"(["65~1"])"}, {"dragons", R"(["3~70f0f0f0"])"}});
    game.RewardCompletedCollection(42, false);
    EXPECT_THAT(game.CollectorsPatternIndexRecentlyUnlocked, ElementsAre(63, 53));
    // A completed set is noted as twice the pattern, plus 1 for the set of last indices 4 to 7: 42
    // gives 84 here, and dragon 3 gives 7 below.
    EXPECT_THAT(game.CollectionsRecentlyCompleted, ElementsAre(84));

    game.RegisterDragonInCollection(*Koi(1, {3, 3, 7}));
    // The repeat must pay nothing, and neither may the unknown reward name after it. The sums
    // below hold only if each reward was paid once.
    game.RegisterDragonInCollection(*Koi(1, {3, 3, 7}));
    game.GiveRewards("unheardOf");
    EXPECT_THAT(game.DragonCollectionsRecentlyCompleted, ElementsAre(7));
    EXPECT_EQ(game.DragonPoints(), 10 + 5 + 90);
    EXPECT_EQ(game.PremiumCurrency(), 5 + 20);
}

TEST_F(GameState, AwardsArePaidAnnouncedAndMirrored)
{
    Start();
    // Bits 0 and 3 are awards. Bit 30 matches none, so it is neither paid nor announced.
    game.Achievements().AddNewlyUnlockedAchievements(0b1001 | 1 << 30);
    EXPECT_EQ(game.PremiumCurrency(), 1 + 2);
    // The platform is connected only after the awards were unlocked, so they reach it through the
    // synchronising call, while the dragon points set later are passed on at once.
    connectedPlatform = social_platform::GAME_SERVICES;
    game.Achievements().SynchroniseAchievementsToSocialPlatform(connectedPlatform);
    game.SetDragonPoints(4);
    EXPECT_THAT(told, ElementsAre("Ice", "Black Box", "vessa_award_00", "vessa_award_03", "vessa_dragon_points=4"));
}

TEST_F(GameState, FriendsTakeTheirNamesFromThePlatform)
{
    Hear(game, {"FriendDataUpdated", "FriendDataRemoved"});
    connectedPlatform = social_platform::FACEBOOK;
    // The platform's friends must be in place before the load, which looks up f1 to name u1. The
    // second friend has no PlatformId and so is missing from the platform's list.
    socialFriends = core::parseJson(R"({"f1": {"name": "Mill Pond", "picture": {"data": {"url": "mill.png"}}}})");
    Start({{"friendsProfiles", R"([{"Uid": "u1", "PlatformId": "f1", "score": 3}, {"Uid": "u2"}])"}});
    EXPECT_EQ(game.Friends().GetFriend("u1")->Name, "Mill Pond");
    EXPECT_EQ(game.Friends().GetFriend("u1")->PictureUrl, "mill.png");
    EXPECT_THAT(game.Friends().GetFriendsUids(social_platform::FACEBOOK), ElementsAre("u1"));
    game.Friends().RemoveFriendDataByUid("u1");
    // The second removal finds no friend and must not be announced.
    game.Friends().RemoveFriendDataByUid("u1");
    EXPECT_THAT(heard, ElementsAre("FriendDataUpdated", "FriendDataRemoved"));
}

TEST_F(GameState, ASnapshotRoundTripsAFullGameState)
{
    Start({{"fishList", Packed({Koi(1), Koi(2, {7, 3, 6})})},
           {"pc", "12"},
           {"dp", "3"},
           {"achievements", "9"},
           {"created", "77"},
           {"collection", R"(["0~1","42~f0f0f0f0"])"},
           {"inboxData", "u_f_" + Koi(0)->ToSubString() + "_9"},
           {"friendsProfiles", R"([{"Uid": "u", "Name": "Mill Pond"}])"}});
    game.PlayerProfile().PlatformId = "device";
    game.GetFish(2)->SetAltName("Kōyō");
    game.SetCurrentPondFish(game.GetFish(2));
    game.Eggs().AddEggToList(Egg(1, 100));
    game.Eggs().SetNewEgg(Egg(2, 200));
    // More than ten, so that positions sorted as texts would be out of order.
    for (int session = 0; session < 13; ++session) {
        game.CurrentPondFish()->StartNewSession();
        game.CurrentSession()->Eat(3);
        game.CurrentSession()->AddAction(SessionAction::Spurn{session});
        elapsedMs += 1000;
        game.CurrentPondFish()->StopSession();
        // The first of the 13 sessions is sent at once and leaves the queue, which is why the
        // snapshot holds 12.
        if (session == 0)
            game.Sessions().SendAll();
    }

    const core::TemporaryFolder home;
    // Two serialisers share one folder, so what the reader gets has been through the disk and not
    // merely through memory.
    lib::SerialiserClass writer(home.path(), "Tovan"), reader(home.path(), "Tovan");
    game.SaveDataToCache(writer.Data(), -5);
    ASSERT_TRUE(writer.SaveData());
    reader.LoadData();

    support::TestModelHost resumed;
    int difference = 0;
    // Loading from the cache hands the record to the callback, which performs the actual load, and
    // returns the saved clock difference through its second argument.
    EXPECT_TRUE(resumed.game.LoadDataFromCache(reader.Data(), difference,
                                               [&](const auto& record) { resumed.game.Load(record); }));
    core::Value saved, savedAgain;
    game.SaveDataToCache(saved, -5);
    // Saving with the difference just read, not with -5 again, makes the comparison fail if that
    // number was lost on the way.
    resumed.game.SaveDataToCache(savedAgain, difference);
    EXPECT_EQ(core::toJson(savedAgain), core::toJson(saved));
    EXPECT_EQ(saved["gameData"]["sessionQueue"].size(), 12u);
    EXPECT_EQ(saved["gameData"]["collection"], R"(["0~1","42~f0f0f0f0"])");
    EXPECT_FALSE(resumed.game.VendorIdMismatchReported());
    EXPECT_FALSE(resumed.game.PlayerProfile().Uid);
    EXPECT_THAT(resumed.errors, IsEmpty());
}

TEST_F(GameState, ASnapshotWithoutKoiIsNotResumed)
{
    game.PlayerProfile().Uid = "me";
    core::Value tree;
    game.SaveDataToCache(tree, 0);
    int difference = 0;
    // No koi was ever loaded, so the snapshot is refused without calling back. The refusal also
    // clears the Uid set above.
    EXPECT_FALSE(game.LoadDataFromCache(tree, difference, [](const auto&) { ADD_FAILURE(); }));
    EXPECT_FALSE(game.PlayerProfile().Uid);
}

} // namespace
} // namespace tovan
