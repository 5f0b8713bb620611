/*
 * Shows the screens, popups and local services in each toured language and looks for signs of text
 * that was not translated. touristSpeaking() supplies an account with something to show on them,
 * and expectTranslated() takes a picture and searches the screen for telltale pieces of text.
 * Screens are opened directly instead of by taps, so their context has to be set first. A last
 * test checks that a language the game does not know gives English.
 */
#include "support/Accounts.h"
#include "support/Journey.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/collections/CollectionHalf.h"
#include "tovan/screens/koi/PopupRewardsClass.h"
#include "tovan/screens/shop/GameAdsClass.h"
#include "tovan/screens/shop/PopupVideoAdWatchedClass.h"
#include "tovan/screens/social/GameSocialClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/shell/ScreenTable.h"
#include "tovan/shell/SocialHookUp.h"

namespace {

using tovan::RootClass;

support::JourneyOptions touristSpeaking(std::string_view language)
{
    const support::Koi played{};
    const support::Koi spare{.id = 3, .look = {1, 2, 0}};
    core::Value account =
        core::parseJson(support::accountWith({played, spare}, R"({"pc": 50, "fishSlots": 3, "dragons": ["0~b"]})"));
    // The egg is described by its two parents, so it is added to the parsed account instead of
    // being written into the text above.
    account.set("eggs", support::eggsOf(played, spare, {60}));
    return {.account = core::toJson(account), .width = 428, .settings = core::Value::Map{{"language", language}}};
}

/// What the screen before it would have handed over.
tovan::ScreenContext contextOfTouredScreen(std::string_view screen, tovan::GameDataClass& gameData)
{
    // The account has a single egg, with id 1, and its played koi has id 2. Screens not named here
    // are given that koi.
    if (screen == RootClass::EGG_DETAIL)
        return gameData.Eggs().GetEgg(1);
    if (screen == RootClass::COLLECTION_COLOURS)
        return tovan::ListedHalves(tovan::CollectionKind::Koi).front();
    if (screen == RootClass::DRAGONS_COLOURS)
        return tovan::ListedHalves(tovan::CollectionKind::Dragon).front();
    return gameData.GetFish(2);
}

class LanguageJourney : public testing::TestWithParam<std::string> {
protected:
    static void expectTranslated(support::Journey& journey, const std::string& sight)
    {
        journey.wait(1.5);
        journey.shot(GetParam() + "-" + sight);
        // An open brace betrays a placeholder that was not filled, a backslash with an n a line
        // break that was taken literally, and "My Koi" a label left in English.
        for (const char* fault : {"?????", "{", "\\n", "My Koi"})
            EXPECT_FALSE(journey.shows(fault)) << sight << " shows " << fault;
    }
};

TEST_P(LanguageJourney, EveryScreenIsTranslated)
{
    support::Journey journey(touristSpeaking(GetParam()));
    journey.start();
    for (const tovan::ScreenRow& row : tovan::ScreenTable()) {
        const std::string screen(row.id);
        // Must come before showScreen, so that the screen finds the egg, koi or collection it is
        // to show.
        journey.game().GameData().Context = contextOfTouredScreen(screen, journey.game().GameData());
        tovan::AppClass::Obj->RootInstance().showScreen(screen);
        expectTranslated(journey, screen);
        // Without this a screen that failed to open would pass, since the check above only looks
        // for text that must be absent.
        ASSERT_EQ(journey.screen(), screen);
    }
}

TEST_P(LanguageJourney, TheGemSheetAndTheCelebrationsAreTranslated)
{
    support::Journey journey(touristSpeaking(GetParam()));
    // The functions run only when the loop calls them, each in a freshly started game. The tap
    // position fits the width of 428 set in touristSpeaking().
    const std::pair<std::string, std::function<void()>> popups[] = {
        {"gemSheet", [&] { journey.tap(382, 714); }},
        {"videoWatched", [] { scene::make<tovan::PopupVideoAdWatchedClass>(2)->Show(); }},
        {"rewards", [] { tovan::PopupRewardsClass::ShowPopupRewardsForCollectionCompletion(false, 0, false); }},
    };
    for (const auto& [name, open] : popups) {
        journey.start();
        journey.wait(1);
        open();
        expectTranslated(journey, "with-" + name);
        // Proves that the popup did open. On a bare pond the search for faults would find nothing
        // and pass.
        EXPECT_EQ(journey.look()["popups"].items().size(), 1U) << name;
        journey.restart();
    }
}

TEST_P(LanguageJourney, TheLocalServicesSpeakThePlayersLanguage)
{
    support::Journey journey(touristSpeaking(GetParam()));
    journey.start();
    journey.wait(1);
    const std::pair<std::string, std::function<void()>> sights[] = {
        {"localStore", [&] { journey.play("press pearlBox\n wait 1.5\n tap 214 220"); }},
        {"localBanner", [] { tovan::GameAdsClass::AdBanner()->Show(); }},
        {"localScores", [] { tovan::GameSocialClass::ShowGameServiceDefaultLeaderboardsUI(); }},
        {"localLogin", [&] { journey.game().Social().LogIntoOutOfFacebook(true); }},
    };
    for (const auto& [sight, show] : sights) {
        show();
        expectTranslated(journey, sight);
        // Further English words that only these services use, beside those that expectTranslated()
        // looks for.
        for (const char* english : {"A local advert", "Local ", "on your computer", "No money moves", "Log in",
                                    "Sign in", "Best score", "Close", "Buy"})
            EXPECT_FALSE(journey.shows(english)) << sight << " shows " << english;
        // The banner is hidden by its own call, while popups are closed one by one with the back
        // key, so the next sight starts from a clear screen.
        tovan::GameAdsClass::AdBanner()->Hide();
        while (!journey.look()["popups"].items().empty())
            journey.play("key back\n wait 1");
    }
}

// Three languages are toured in every build, and a release build adds seven more.
const std::vector<std::string> TOURED_LANGUAGES = {
    "de", "ja", "th",
#ifdef VESSA_RELEASE
    "fr", "it", "es", "pt_BR", "zh_CN", "zh_TW", "ko",
#endif
};

// The language becomes part of the test's name. GoogleTest takes only letters, digits and
// underscores there, which "pt_BR" satisfies and "pt-BR" would not.
INSTANTIATE_TEST_SUITE_P(In, LanguageJourney, testing::ValuesIn(TOURED_LANGUAGES),
                         [](const auto& language) { return language.param; });

TEST(UnknownLanguageJourney, TheGameIsInEnglish)
{
    support::Journey journey(touristSpeaking("ru_RU"));
    journey.start();
    // "My Koi" is the English label that the translated tours must not show.
    journey.play("key back\n until 2 My Koi");
}

} // namespace
