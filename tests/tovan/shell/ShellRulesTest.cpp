/*
 * Checks three small shell rules without starting the game: whether a server answer makes the
 * client's version too old, how game time runs under pausing and deactivation, and when an
 * interstitial may be shown. Each rule is fed a table of inputs with the expected results, and the
 * clock and pacing tables depend on their order because one object carries its state through them.
 */
#include "platform/core/Scheduler.h"
#include "tovan/shell/ClientVersion.h"
#include "tovan/shell/GameClock.h"
#include "tovan/shell/InterstitialPacing.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tovan {

TEST(ClientVersion, ComparesUpToFourNumbers)
{
    // Parts compare as numbers, so 1.10 is newer than 1.9, and a missing part counts as 0, so 1.2
    // equals 1.2.0. A fifth part is ignored: 1.2.3.4.9 does not outdate 1.2.3.4.5.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"ok", "1.0", false},
        {"ok&minversion=", "1.0", false},
        {"ok minversion=1.9&x=1", "1.10", false},
        {"ok&minversion=1.10", "1.9", true},
        {"ok&minversion=1.2", "1.2.0", false},
        {"ok&minversion=1.2.3.1", "1.2.3", true},
        {"ok&minversion=1.2.3.1", "1.3", false},
        {"ok&minversion=1.2.3.4.9", "1.2.3.4.5", false},
        {"ok&minversion=x.1", "0.1", false},
    };
    for (const auto& [answer, version, outdated] : cases)
        EXPECT_EQ(IsClientOutdated(answer, version), outdated) << answer << " for " << version;
}

TEST(GameClock, CountsTimeBothPausedAndInTheBackgroundOnce)
{
    core::ManualClock time(5000);
    core::Scheduler scheduler(time);
    GameClock clock;
    // Time runs only when neither flag is set, which is so in three of the ten steps, hence 3000
    // at the end. Steps three to five put a pause inside a spell in the background, and seven to
    // nine the reverse; taking both off separately would lose time twice.
    const struct {
        bool paused, deactivated;
        int msAfterASecond;
    } steps[] = {{true, false, 0},    {false, false, 1000}, {false, true, 1000}, {true, true, 1000},
                 {false, true, 1000}, {false, false, 2000}, {true, false, 2000}, {true, true, 2000},
                 {true, false, 2000}, {false, false, 3000}};
    for (const auto& step : steps) {
        clock.SetPaused(step.paused);
        clock.SetDeactivated(step.deactivated);
        scheduler.advance(1);
        EXPECT_EQ(clock.GetCurrentTime(), step.msAfterASecond);
    }

    clock.Synchronise(4000);
    // The 600 ms between Synchronise() and Resume() are added to the server's 4000.
    time.advance(600);
    clock.Resume();
    EXPECT_EQ(clock.ServerTimeAtGameStart(), 4600);
}

TEST(InterstitialPacing, WalksItsIntervalsAndRepeatsTheLast)
{
    const double intervals[] = {60, 120};
    InterstitialPacing pacing;
    EXPECT_FALSE(pacing.Allow(1000, {}));
    // An ask must come later than the interval, not just reach it. After the showing at 61, 181 is
    // exactly 120 on and refused, while 182 is allowed. From there the last interval repeats: 300
    // is 118 on, 303 is 121.
    const std::pair<double, bool> asks[] = {{59, false}, {61, true},   {62, false}, {181, false},
                                            {182, true}, {300, false}, {303, true}};
    for (const auto& [seconds, allowed] : asks)
        EXPECT_EQ(pacing.Allow(seconds, intervals), allowed) << seconds;
}

} // namespace tovan
