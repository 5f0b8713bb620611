#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Kit.h"
#include "support/Accounts.h"
#include "support/Journey.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/shell/GameClass.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using support::Journey;

/// Plays a journey at random and compares the books now and then. The same seed gives the same actions.
class Monkey final {
public:
    Monkey(const std::string& account, unsigned seed) : _journey({.account = account, .seed = seed}), _random(seed) {}

    /// Stops at the first failure. Gives the number of actions done.
    int play(int actions)
    {
        _journey.start();
        int done = 0;
        while (done < actions && !testing::Test::HasFailure()) {
            act();
            if (++done % ACTIONS_BETWEEN_CONTEXT_LOSSES == 0)
                loseContext();
            if (done % ACTIONS_BETWEEN_AUDITS == 0)
                audit();
        }
        if (!testing::Test::HasFailure())
            leaveAlerts();
        return done;
    }

    /// The last 25 kinds of action, each run of one action told once with its count.
    std::string lastActions() const
    {
        std::vector<std::pair<std::string, int>> runs;
        for (const std::string& action : _trail)
            if (!runs.empty() && runs.back().first == action)
                ++runs.back().second;
            else
                runs.emplace_back(action, 1);
        std::string text;
        for (std::size_t i = runs.size() - std::min<std::size_t>(runs.size(), 25); i < runs.size(); ++i)
            text += runs[i].second == 1 ? runs[i].first + "\n"
                                        : fmt::format("{}  # {} times\n", runs[i].first, runs[i].second);
        return text;
    }

private:
    static constexpr int ACTIONS_BETWEEN_AUDITS = 50;
    /// Apart from the chance, so that a seed plays as it did before.
    static constexpr int ACTIONS_BETWEEN_CONTEXT_LOSSES = 37;

    int below(std::size_t limit) { return static_cast<int>(_random() % limit); }
    std::string anyOf(const std::vector<std::string>& texts) { return texts[below(texts.size())]; }

    std::string anywhere()
    {
        const int x = below(570);
        return fmt::format("{} {}", x, below(760));
    }

    /// A command may be refused, as typing is without an input.
    void run(const std::string& commands, const std::string& note = {})
    {
        _trail.push_back(commands + note);
        for (const std::string& command : core::split(commands, ";"))
            _journey.attempt(command);
    }

    void act()
    {
        const core::Value seen = _journey.look();
        const core::Value::List controls = seen["controls"].items();
        const int roll = below(100);
        if (seen["closed"].toBool() || roll == 0) {
            restart();
        } else if (roll < 55 && !controls.empty()) {
            const core::Value& control = controls[below(controls.size())];
            run(fmt::format("tap {} {}", control["x"].toNumber(), control["y"].toNumber()),
                fmt::format("  # {} on {}", control["name"].toText(), _journey.screen()));
        } else if (roll < 72) {
            run("tap " + anywhere());
        } else if (roll < 80) {
            for (const char* step : {"down ", "move ", "move "})
                run(step + anywhere());
            run("up");
        } else if (roll < 86) {
            run("key back");
        } else {
            run(anyOf({"type Bubbles", "type ~|^&\"<b>%é", "key enter", "key backspace", "resize 900x500",
                       "resize 570x760", "background;skip 90;foreground", "network off", "network on", "latency 2",
                       "latency 0", "skip 45", "skip 90000", "wait 4"}));
        }
        run(anyOf({"wait 0.02", "wait 0.2", "wait 0.6"}));
    }

    /// As when the system takes the display away: every texture must come back by the next frame.
    void loseContext()
    {
        _trail.emplace_back("# context lost");
        _journey.device().loseContext();
        _journey.device().drawFrame();
    }

    /// Each alert must go when its first button is tapped, or when it has had its time, if it has no buttons.
    void leaveAlerts()
    {
        run("network on;latency 0", "  # leaving the alerts");
        std::weak_ptr<ui::Control> last;
        for (int glance = 0; glance < 40; ++glance) {
            const auto shown = ui::Kit::current().popUps().shown();
            const auto* alert = shown.empty() ? nullptr : dynamic_cast<ui::Alert*>(shown.back().get());
            if (!alert)
                return;
            ASSERT_TRUE(last.lock() != shown.back() || alert->buttons().empty()) << "An alert that cannot be left:\n"
                                                                                 << _journey.look()["texts"].toText();
            last = shown.back();
            if (!alert->buttons().empty()) {
                const core::Rect area = alert->buttons().front()->boundsIn(nullptr);
                run(fmt::format("tap {} {}", area.x + area.width / 2, area.y + area.height / 2));
            }
            run("wait 1.5");
        }
        ADD_FAILURE() << "Alerts without end:\n" << _journey.look()["texts"].toText();
    }

    void restart()
    {
        _trail.emplace_back("# restart");
        _journey.restart();
        _journey.start();
    }

    void audit()
    {
        if (_journey.look()["closed"].toBool())
            restart();
        run("network on;latency 0;wait 3", "  # audit");
        if (_journey.game().GameData().IsLoaded())
            _journey.expectSameBooks();
    }

    Journey _journey;
    std::mt19937 _random;
    std::vector<std::string> _trail;
};

/// VESSA_MONKEY="FIRST_SEED SEEDS ACTIONS" asks for a longer run.
void letMonkeysPlay(const std::string& account)
{
    unsigned first = 4; // Its new player meets a stall that hatches the first egg while the parents still dance.
    unsigned seeds = 1;
    int actions = 100;
    if (const char* wanted = std::getenv("VESSA_MONKEY")) {
        ASSERT_EQ(std::sscanf(wanted, "%u %u %d", &first, &seeds, &actions), 3);
    }

    for (unsigned seed = first; seed < first + seeds; ++seed) {
        Monkey monkey(account, seed);
        int done = 0;
        EXPECT_NO_THROW(done = monkey.play(actions));
        fmt::print("seed {}: {} actions\n", seed, done);
        std::fflush(stdout);
        ASSERT_FALSE(testing::Test::HasFailure()) << "The last actions:\n" << monkey.lastActions();
    }
}

TEST(MonkeyPlay, NewPlayer)
{
    letMonkeysPlay("");
}

TEST(MonkeyPlay, RichPlayer)
{
    letMonkeysPlay(support::accountWith({{.id = 2}, {.id = 3}, {.id = 4}}, R"({"pc": 5000, "fishSlots": 6})"));
}

TEST(MonkeyPlay, AboutToAscend)
{
    letMonkeysPlay(support::accountWith({{.id = 2, .gems = "8-1^0-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0"}, {.id = 3}},
                                        R"({"pc": 50, "fishSlots": 4})"));
}

} // namespace
