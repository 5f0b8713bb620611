// The game's frames, start and memory, each beside the floor's in the same run. See docs/performance.md.

#include "Program.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Geometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <csignal>

namespace {

using bench::Program;
using core::Point;
using core::Value;

// Both paths are relative, so the programs are found only from the repository's root.
constexpr const char* FLOOR = "build/release/bin/floor-bench";
constexpr const char* DRIVER = "build/release/bin/vessa-drive";
// LARGE doubles each side and so has four times the pixels. measurePond also compares its size
// with SMALL to choose what it reports.
const std::string SMALL = "570x760", LARGE = "1140x1520";

/// One koi in the eighth pond, with nothing collected for its portal.
constexpr const char* ACCOUNT = R"({"pc": 50, "currentFishID": 2, "fishList":
    ["2~0~0~2~2^8^8~1^9^8~0^10^0~3^7^3~450~100~0~1700000000~8-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0~0"]})";
constexpr double FRAMES_PER_SECOND = 60;
constexpr std::size_t FULL_POND_PREY = 50;

// The limit itself counts as met, which lets a figure with a limit of 0 pass. A miss is only
// printed and does not change the exit code.
void report(std::string_view figure, double value, double limit, std::string_view unit)
{
    fmt::print("  {:<28} {:7.2f} {:<10} at most {:<5} {}\n", figure, value, unit, limit,
               value <= limit ? "met" : "MISSED");
}

// Sorts its own copy. An even count gives the upper of the two middle values: of 24 it takes the
// 13th. An empty list throws.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

Point onCanvas(const Value& thing)
{
    return {thing["x"].toNumber(), thing["y"].toNumber()};
}

bool isInOpenPond(const Value& look)
{
    return look["screen"].toText() == "pond" && look["popups"].size() == 0;
}

/// One tap towards the nearest prey, or one try at closing whatever covers the pond. Gives what it saw.
Value hunt(Program& game)
{
    constexpr double LONGEST_REACH = 200;
    Value look = game.ask("look");
    // An error that the game does not mark as silent ends the whole bench, whichever measurement
    // is running.
    for (const Value& error : look["errors"].items())
        if (!error["silent"].toBool())
            throw std::runtime_error(error["message"].toText());
    if (!isInOpenPond(look)) {
        // An Ok button goes first, then the main menu's play button, then the back key. One call
        // takes one such step, so a pond under several pop-ups needs several calls.
        const auto isOk = [](const Value& control) { return control["name"].toText() == "Ok"; };
        if (std::ranges::any_of(look["controls"].items(), isOk))
            game.ask("press Ok");
        else
            game.ask(look["screen"].toText() == "mainMenu" && look["popups"].size() == 0 ? "press playButton"
                                                                                         : "key back");
        return look;
    }
    const Point koi = onCanvas(look["pond"]["koi"]);
    std::optional<Point> way;
    for (const Value& prey : look["pond"]["prey"].items())
        if (const Point toPrey = onCanvas(prey) - koi; !way || toPrey.length() < way->length())
            way = toPrey;
    if (way) {
        // Shortens a long way but keeps its direction: prey 500 away is scaled by 0.4 to a tap 200
        // away. Prey exactly on the koi divides by zero, and the infinity loses to 1.
        const Point target = koi + *way * std::min(1.0, LONGEST_REACH / way->length());
        game.ask(
            fmt::format("tap {:.0f} {:.0f}", std::clamp(target.x, 20.0, 550.0), std::clamp(target.y, 80.0, 640.0)));
    }
    // This look was taken before the tap, so its prey count does not show what the tap led to.
    return look;
}

void measurePond(const std::string& account, const std::string& size)
{
    /// The two take short turns, so that whatever else the machine is doing slows both alike.
    constexpr int TURNS = 24, FLOOR_FRAMES_PER_TURN = 10;
    Program floor({FLOOR, size});
    Program game({DRIVER, "--draw", "--size", size, "--account", account});
    // Ten frames outside the figures, so that the floor's first and slowest work is over before
    // timing begins.
    floor.ask("10");
    game.ask("wait 2");
    // A skip brings one prey without the cost of drawing the half second before it.
    for (int tries = 0; game.ask("look")["pond"]["prey"].size() < FULL_POND_PREY; ++tries) {
        // Gives up after 500 skips of half a second, 250 seconds of the game's time, rather than
        // waiting forever.
        if (tries == 500)
            throw std::runtime_error("the pond did not fill");
        game.ask("skip 0.5");
        game.ask("wait 0.02");
    }
    game.ask("wait 1");
    // Each answer covers the frames since the one before, as the sum in measureLongPlay relies on.
    // Dropping this one keeps the filling of the pond out of the figures.
    game.ask("stats");

    std::vector<double> floorMs, prey;
    // CPU time counts from a program's start, so these readings are taken off later to leave only
    // the turns.
    const double floorCpu = floor.cpuSeconds(), gameCpu = game.cpuSeconds();
    for (int turn = 0; turn < TURNS; ++turn) {
        const Value answer = floor.ask(std::to_string(FLOOR_FRAMES_PER_TURN));
        for (const Value& ms : answer["ms"].items())
            floorMs.push_back(ms.toNumber());
        const Value look = hunt(game);
        // A covered pond would make the frames incomparable, so the measurement fails instead of
        // closing the cover and going on.
        if (!isInOpenPond(look))
            throw std::runtime_error("something covered the pond");
        prey.push_back(static_cast<double>(look["pond"]["prey"].size()));
        game.ask("wait 0.35");
    }
    const Value stats = game.ask("stats");
    const double frames = stats["frames"].toNumber(), frameMs = stats["frameMs"]["p50"].toNumber();

    fmt::print("Busiest pond at {}: radius {}, {} prey, {} frames\n", size, game.ask("look")["pond"]["radius"].toInt(),
               median(prey), frames);
    fmt::print("  game {:.2f} ms a frame ({:.1f} of CPU), floor {:.2f} ms ({:.1f} of CPU; slowest {:.1f} ms)\n",
               frameMs, (game.cpuSeconds() - gameCpu) * 1000 / frames, median(floorMs),
               (floor.cpuSeconds() - floorCpu) * 1000 / (TURNS * FLOOR_FRAMES_PER_TURN), std::ranges::max(floorMs));
    // A ratio to the floor carries over between machines: 4.8 ms against a floor of 4 ms is 1.2
    // and meets the limit.
    report("median frame", frameMs / median(floorMs), 1.25, "x floor");
    report("p99 frame", stats["frameMs"]["p99"].toNumber() / frameMs, 2, "x median");
    if (size == SMALL)
        report("step without drawing", stats["stepMs"]["p50"].toNumber() / median(floorMs), 0.1, "x floor");
    report("most draw calls", stats["drawCalls"]["max"].toNumber(), 40, "");
    report("median allocations", stats["allocations"]["p50"].toNumber(), 0, "");
    // Peaks reach back to each program's start, so unlike the frame figures this one includes
    // loading and filling the pond.
    report("peak memory over the floor", game.peakMemoryMb() - floor.peakMemoryMb(), 150, "MB");
}

// Runs from the spawn to the first finished frame. The time is taken before the destructor waits
// for the program to exit, so the exit is not counted.
double floorStartSeconds()
{
    const double began = core::realSeconds();
    Program floor({FLOOR, SMALL});
    floor.ask("1");
    return core::realSeconds() - began;
}

/// Up to the first frame with a control that a tap would reach, stepping no faster than a window does.
double gameStartSeconds(const std::string& account)
{
    constexpr int MOST_FRAMES = 600;
    const double began = core::realSeconds();
    Program game({DRIVER, "--draw", "--account", account});
    // The driver answers as soon as a step is done, so this adds the time a 60 Hz window would
    // have waited. A frame that took 5 ms adds 11.7 ms, and one that took 30 ms adds nothing.
    double idle = 0;
    for (int frame = 0; frame < MOST_FRAMES; ++frame) {
        const double frameBegan = core::realSeconds();
        game.ask(fmt::format("wait {}", 1 / FRAMES_PER_SECOND));
        if (game.ask("look")["controls"].size() > 0)
            return core::realSeconds() - began + idle;
        idle += std::max(0.0, 1 / FRAMES_PER_SECOND - (core::realSeconds() - frameBegan));
    }
    throw std::runtime_error("the game did not open");
}

void measureStart(const std::string& account)
{
    std::vector<double> floor, game;
    // Three alternating starts each, so the median passes over one unusually slow start.
    for (int turn = 0; turn < 3; ++turn) {
        floor.push_back(floorStartSeconds());
        game.push_back(gameStartSeconds(account));
    }
    fmt::print("Start at {}: game {:.0f} ms, floor {:.0f} ms\n", SMALL, median(game) * 1000, median(floor) * 1000);
    report("first frame that takes a tap", median(game) / median(floor), 5, "x floor");
}

void measureLongPlay(const std::string& account)
{
    /// A round hunts and then makes four screen changes: to the menu, to a screen, and back twice.
    constexpr int ROUNDS = 132, EARLY_ROUNDS = ROUNDS / 12;
    // 432,000 frames over 132 rounds is about 3,273 a round, or 55 seconds. The 11 early rounds
    // therefore make up the first ten minutes.
    constexpr double ROUND_FRAMES = 2 * 3600 * FRAMES_PER_SECOND / ROUNDS;
    constexpr std::array SCREENS{"My Koi", "Eggs", "Collection", "Dragons", "Shop", "Awards", "Settings", "Help"};
    Program game({DRIVER, "--account", account});
    const core::TemporaryFolder shots;
    std::vector<double> memory, objects;
    double frames = 0;
    int changes = 0;
    for (int round = 1; round <= ROUNDS; ++round) {
        // The target is a running total, so frames spent on screen changes or beyond one round's
        // share shorten the next hunt.
        for (; frames < round * ROUND_FRAMES; frames += game.ask("stats")["frames"].toNumber()) {
            game.ask("wait 2");
            hunt(game);
        }
        // The comma lets a second pass before each look. After ten tries the round goes on
        // regardless, and a pond still covered shows up as missing screen changes.
        for (int tries = 0; tries < 10 && (game.ask("wait 1"), !isInOpenPond(game.ask("look"))); ++tries)
            hunt(game);
        for (const std::string& command :
             {std::string("key back"), fmt::format("press {}", SCREENS[round % SCREENS.size()]),
              std::string("key back"), std::string("press playButton")}) {
            const std::string before = game.ask("look")["screen"].toText();
            game.ask(command);
            game.ask("wait 1");
            // Adds 1 only when the screen's name differs, so a command that had no effect is not
            // counted.
            changes += game.ask("look")["screen"].toText() != before;
            // Some textures are made only when they are first drawn.
            if (round <= EARLY_ROUNDS || round > ROUNDS - EARLY_ROUNDS)
                game.ask("shot " + (shots.path() / "frame.png").string());
        }
        // Read at the same point of every round, after the way back to the pond, so that the
        // rounds compare like with like.
        const Value stats = game.ask("stats");
        frames += stats["frames"].toNumber();
        memory.push_back(game.memoryMb());
        objects.push_back(stats["displayObjects"].toNumber());
    }
    // 132 rounds of four changes make at most 528, so up to 28 may fail before the run is thought
    // too idle to judge.
    if (changes < 500)
        throw std::runtime_error(fmt::format("the long play made only {} screen changes", changes));
    fmt::print("Two hours and {} screen changes, against the first ten minutes\n", changes);
    const auto compare = [](std::string_view figure, const std::vector<double>& values) {
        // The last early round is set against the last round of all: 200 MB growing to 208 MB is
        // 4% more, within the 5% allowed.
        const double early = values[EARLY_ROUNDS - 1];
        report(fmt::format("{} {:.0f} to {:.0f}", figure, early, values.back()), (values.back() / early - 1) * 100, 5,
               "% more");
    };
    compare("memory, MB", memory);
    compare("objects", objects);
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc > 1) {
        fmt::print("usage: game-bench    run from the repository's root, as bench/run does\n");
        return std::string_view(argv[1]) == "--help" ? 0 : 2;
    }
    // Writing to a child that has died would otherwise kill the bench. Ignored, the write fails,
    // and Program::ask reports the command at which the child ended.
    std::signal(SIGPIPE, SIG_IGN);
    const core::TemporaryFolder folder;
    const std::string account = folder.path() / "account.json";
    core::replaceFile(account, ACCOUNT);
    measurePond(account, SMALL);
    measurePond(account, LARGE);
    measureStart(account);
    measureLongPlay(account);
} catch (const std::exception& error) {
    fmt::print(stderr, "game-bench: {}\n", error.what());
    return 1;
}
