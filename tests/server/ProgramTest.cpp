// The program `vessa-server`, run as a process.

#include "server/Office.h"
#include "server/ServerFixture.h"
#include "server/http/HttpServer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <list>
#include <thread>

namespace server {
namespace {

using testing::HasSubstr;

/// Killed when it goes, unless it has ended.
class Process {
public:
    // Starts the program with both its outputs joined in one pipe, which `read` drains. A failure
    // to start is reported as a failed expectation and not thrown.
    explicit Process(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), SERVER_PROGRAM);
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        // These pointers go into the strings themselves, so `arguments` must not change between
        // here and the spawn. The null that ends the list takes the extra place reserved above.
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        // Close-on-exec keeps both ends out of the child, apart from the copies that adddup2 makes
        // as its outputs.
        EXPECT_EQ(pipe2(_pipe, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int output : {STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_adddup2(&actions, _pipe[1], output);
        EXPECT_EQ(posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The output ends when its last writer closes, so with this end still open here `read`
        // would wait for ever.
        close(_pipe[1]);
    }
    ~Process()
    {
        stop(SIGKILL);
        close(_pipe[0]);
    }

    // Reads until the program closes its output, normally by ending, or just one line, whose
    // newline is dropped. It takes a byte at a time so that nothing after that line is swallowed.
    std::string read(bool oneLine = false)
    {
        std::string text;
        for (char byte = 0; ::read(_pipe[0], &byte, 1) == 1 && (!oneLine || byte != '\n');)
            text += byte;
        return text;
    }
    int port()
    {
        const std::string line = read(true);
        EXPECT_THAT(line, testing::StartsWith("listening on http://127.0.0.1:"));
        return Fields(line, ":").Int(2);
    }
    /// Its resident memory, or with "VmHWM" the most that it has had.
    double megabytes(std::string_view figure = "VmRSS") const
    {
        const std::string status = core::readFile(fmt::format("/proc/{}/status", _pid));
        const std::size_t at = status.find(fmt::format("{}:", figure));
        // The kernel writes the figure in kB, so "VmRSS: 10240 kB" gives 10. The 1 skips the
        // colon, and a figure that is not listed counts as 0.
        return at == std::string::npos ? 0 : core::parseInt(status.substr(at + figure.size() + 1), 10) / 1024;
    }
    /// Signal 0 just waits. Gives the exit code, or -1 after a death by signal.
    int stop(int signal)
    {
        int status = -1;
        // Taking the pid out makes a second stop, such as the destructor's, do nothing: `kill`
        // with pid 0 would signal the test's own process group. The status then stays -1, which
        // does not read as an exit, so the result is -1 again.
        if (const pid_t pid = std::exchange(_pid, 0)) {
            kill(pid, signal);
            waitpid(pid, &status, 0);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = 0;
    // The end for reading, then the end for writing, which the constructor closes once the child
    // has its copies.
    int _pipe[2] = {};
};

struct Program : testing::Test {
    // Puts the folders between the command's name and its own arguments, so that a server and the
    // commands run beside it work on the same accounts.
    std::vector<std::string> command(const std::string& name, std::vector<std::string> more) const
    {
        more.insert(more.begin(), {name, "--home", folder.path() / "home", "--data", folder.path()});
        return more;
    }
    // Runs a command to its end and gives all that it printed. The output is read before the wait,
    // because a program that has filled the pipe could not end until somebody empties it.
    std::string run(const std::string& name, std::vector<std::string> more, int exitCode = 0) const
    {
        Process process(command(name, std::move(more)));
        std::string output = process.read();
        EXPECT_EQ(process.stop(0), exitCode) << output;
        return output;
    }

    core::TemporaryFolder folder;
};

TEST_F(Program, TheOperatorsCommandsWorkWhileItServes)
{
    Process serving(command("serve", {"--listen", "127.0.0.1:0"}));
    const int port = serving.port();
    core::replaceFile(folder.path() / "account.json", R"({"pc": 50})");
    run("put", {"d", folder.path() / "account.json"});

    // The server process runs on the system's clock, so the player's clock has to begin at the
    // same time.
    core::ManualClock clock(core::SystemClock().unixSeconds());
    Player player(port, clock, "d");
    EXPECT_EQ(player.start()["pc"], "50");
    // Printed raw, the escape sequence would clear the operator's terminal. The listing below has
    // to show its first byte as a space.
    player.post("SendSupportMessage", {{"var5", lib::Base64::encode("Hello\x1b[2J", true)}});
    run("support", {"d", "Hello to you"});
    EXPECT_THAT(run("support", {}),
                testing::AllOf(HasSubstr("d\tplayer\tHello [2J\n"), HasSubstr("operator\tHello to you")));
    run("prize", {"d", koiText(9, {70, 1, 5})});
    // Each of these is refused with exit code 1, so the inbox below begins with the one good
    // prize. The last is that same good koi with separators after it.
    for (const std::string& malformed :
         {std::string("<b>~0~0"), std::string("1~1~1|x_y"), std::string("1~1~1_5"), koiText(9, {70, 1, 5}) + "_x|y"})
        EXPECT_THAT(run("prize", {"d", malformed}, 1), HasSubstr("is not a koi")) << malformed;
    EXPECT_THAT(player.buy(3, "BSP")["inboxData"].toText(), testing::StartsWith("ORV__70~1~5~"));
    // The 50 pearls from the file less the 3 just spent, as another process sees them while the
    // server still runs.
    EXPECT_EQ(core::parseJson(run("get", {"d"}))["pc"], 47);

    // A command that fails ends with 1, and one that is called wrongly ends with 2.
    EXPECT_EQ(run("get", {"nobody"}, 1), "vessa-server: there is no account for the device nobody\n");
    EXPECT_THAT(run("serve", {"--listen", fmt::format("127.0.0.1:{}", port)}, 1), HasSubstr("cannot listen"));
    EXPECT_THAT(run("serve", {"--frobnicate"}, 2), HasSubstr("try --help"));
    EXPECT_EQ(serving.stop(SIGTERM), 0);
}

TEST_F(Program, OnePeerCannotHoldEveryConnection)
{
    constexpr rlim_t FLOOD = 10'050;
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    // Raises the soft limit as far as the hard one lets it, with 100 descriptors to spare. The
    // server is started after this, so it inherits the limit.
    descriptors.rlim_cur = std::max(descriptors.rlim_cur, std::min(descriptors.rlim_max, FLOOD + 100));
    setrlimit(RLIMIT_NOFILE, &descriptors);

    Process serving(command("serve", {"--listen", "127.0.0.1:0"}));
    const int port = serving.port();
    // A connection can be neither copied nor moved, and a list builds it in place and leaves it
    // there.
    std::list<support::HttpConnection> flood;
    // The requests lack the blank line that ends their headers, so they stay unfinished. Under a
    // hard limit of 4,096 the flood shrinks to 3,996 connections.
    for (rlim_t count = 0; count < std::min(FLOOD, descriptors.rlim_cur - 100); ++count)
        flood.emplace_back(port, "127.0.0.2").send("POST /Tovan/UpTest.php HTTP/1.1\r\n");

    const double began = core::realSeconds();
    EXPECT_EQ(support::HttpConnection(port).request("POST", "/Tovan/UpTest.php?v=1&p=Android").body, "ok");
    EXPECT_LT(core::realSeconds() - began, 1);
}

TEST_F(Program, UnfinishedBodiesAreHeldToABudgetAndTheirMemoryGoesWithThem)
{
    // The figures that docs/server.md gives.
    constexpr double MOST_MEGABYTES = 100;
    constexpr double BACK_WITHIN_MEGABYTES = 10;
#ifdef VESSA_RELEASE
    constexpr bool IS_MEASURED = true;
#else
    // A sanitizer's allocator keeps what is freed for a while, and pads and shadows what is not.
    constexpr bool IS_MEASURED = false;
#endif

    Process serving(command("serve", {"--listen", "127.0.0.1:0"}));
    const int port = serving.port();
    core::ManualClock clock(core::SystemClock().unixSeconds());
    Player player(port, clock, "d");
    player.start();
    // Measured after a player has started, so that what the server sets up for its first player is
    // not blamed on the bodies.
    const double before = serving.megabytes();

    // As large as a body may be, and over that.
    for (const std::size_t promised : {HttpServer::MAX_BODY_BYTES, std::size_t{1'000'010}}) {
        std::list<support::HttpConnection> unfinished;
        const std::string head =
            fmt::format("POST /Tovan/ReportError.php HTTP/1.1\r\nHost: h\r\nContent-Length: {}\r\n\r\n", promised);
        // Ten bytes short of the promise, so the server has to go on waiting. In the second round
        // a thousand bodies of 1,000,000 bytes come to about 1 GB, ten times what it may hold.
        const std::string body(promised - 10, 'x');
        for (int count = 0; count < 1'000; ++count)
            unfinished.emplace_back(port).send(head + body);
        // A player must still be served while those bodies are pending.
        player.reconnect(port);
        EXPECT_EQ(player.tick()["result"], "ok");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // This is the peak since the process started and does not fall again, so the second
        // round's figure includes the first round's.
        const double held = serving.megabytes("VmHWM");
        EXPECT_TRUE(!IS_MEASURED || held < MOST_MEGABYTES) << promised << " bytes promised: " << held << " MB";

        // Closes all the connections, after which the server has three seconds to give the memory
        // back.
        unfinished.clear();
        double after = held;
        for (const double deadline = core::realSeconds() + 3;
             after > before + BACK_WITHIN_MEGABYTES && core::realSeconds() < deadline; after = serving.megabytes())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(!IS_MEASURED || after < before + BACK_WITHIN_MEGABYTES)
            << promised << " bytes promised: " << after << " MB after, " << before << " MB before";
        fmt::print("{} bytes promised: {:.1f} MB before, {:.1f} MB held, {:.1f} MB after\n", promised, before, held,
                   after);
    }
}

/// Two accounts that pass one koi back and forth. Each claim goes with a meal and a video, so that a tick changes three
/// things at once. Like the game, it keeps a command until that is answered.
class Rally {
public:
    static constexpr KoiLook BALL{0, 3, 6};

    Rally(Office& office, int number)
        : _office(office), _devices{fmt::format("a{}", number), fmt::format("b{}", number)}
    {
        // The first account holds the ball as koi 2 and the second has just its own koi 1, so
        // between them there is one ball to follow.
        office.putAccount(_devices[0], Value::Map{{"pc", 0},
                                                  {"socialId", _devices[0]},
                                                  {"friendsProfiles", friendOf(_devices[1])},
                                                  {"fishList", Value::List{koiText(1), koiText(2, BALL)}}});
        office.putAccount(_devices[1], Value::Map{{"pc", 0},
                                                  {"socialId", _devices[1]},
                                                  {"friendsProfiles", friendOf(_devices[0])},
                                                  {"fishList", Value::List{koiText(1)}}});
    }

    // Each answer moves the rally on by a step. When the connection fails the step stays where it
    // was, and the next call sends it again to the next server.
    void playUntilTheServerDies(int port)
    {
        support::HttpConnection connection(port);
        while (step(connection))
            ++_answered;
    }

    // Reads both accounts from their folder once the server is dead and checks them against the
    // number of answered commands.
    void expectNothingLostOrHalfDone() const
    {
        int pearls = 0, meals = 0, inSlots = 0, inInboxes = 0;
        for (const std::string& device : _devices) {
            const Value account = _office.getAccount(device);
            pearls += account["pc"].toInt();
            // Field 8 is the koi's xp, which starts at 450 and gains 18 with a meal, so 486 means
            // two meals.
            meals += (Fields(account["fishList"][0].toText(), "~").Int(8) - 450) / 18;
            inSlots += static_cast<int>(account["fishList"].size()) - 1;
            // One gift in the inbox text has three underscores.
            inInboxes += static_cast<int>(std::ranges::count(account["inboxData"].toText(), '_')) / 3;
        }
        // The ball is either in a pond or in an inbox: a sum of 0 means that it was lost, and 2
        // that it was doubled.
        EXPECT_EQ(inSlots + inInboxes, 1);
        EXPECT_EQ(meals, pearls);
        // The command that went unanswered may or may not have been carried out.
        const auto changesIn = [](int commands) { return commands / 3 + (commands + 2) / 3; };
        EXPECT_THAT(2 * pearls + inInboxes, testing::AnyOf(changesIn(played()), changesIn(played() + 1)));
    }

    // The two answers with start data come before play and do not count.
    int played() const { return std::max(_answered - 2, 0); }

private:
    /// As an account file lists friends.
    static Value friendOf(const std::string& socialId)
    {
        return Value::List{Value::Map{{"Uid", "u" + socialId}, {"PlatformId", socialId}}};
    }

    /// After both start data, in turn: a gift, a tick that fetches the inbox, a tick that claims.
    bool step(support::HttpConnection& connection)
    {
        // The sides swap after each round of three: commands 0 to 2 have side 0 as the giver, and
        // 3 to 5 side 1.
        const int giver = played() / 3 % 2;
        if (_answered < 2) {
            const auto answer = post(connection, _answered, "GetGameStartData", "", "");
            if (answer)
                _startTimes[_answered] = (*answer)["t"].toInt();
            return answer.has_value();
        }
        if (played() % 3 == 0)
            return post(connection, giver, "SendGiftRequest", _devices[1 - giver], _fid).has_value();

        const bool claims = played() % 3 == 2;
        const auto answer =
            post(connection, 1 - giver, "CommunicationsTick", claims ? claimingTick(1 - giver) : "[]", "");
        // The claimed koi gets its id from the server, and the next gift has to name it. From
        // "x|9~0~3~6" this takes "9".
        if (answer && claims)
            _fid = Fields(Fields((*answer)["CLAIM_FISH"].toText(), "|")[1], "~")[0];
        else if (answer)
            _item = (*answer)["inboxData"].toText();
        return answer.has_value();
    }

    /// Its session follows the last one that the side sent, as a game's do, and is the same when the step is repeated.
    std::string claimingTick(int side) const
    {
        return fmt::format(R"([{{"class PondSessionClass": {{"clientStart": {}, "start": {}, "end": {}, "fish": "{}",
            "food": [{{"Type": 3, "Count": 1}}], "actions": ["CLAIM_INCENTIVISED_REWARD|freePearls", "CLAIM_INBOX_ITEM|{}"]}}}}])",
                           _startTimes[side], played() * 9000, played() * 9000 + 9000, koiText(1), _item);
    }

    std::optional<Value> post(support::HttpConnection& connection, int side, const char* name, const std::string& var4,
                              const std::string& var5)
    {
        const auto reply = connection.command(
            name,
            Value::Map{{"var1", _devices[side]}, {"var3", "h"}, {"seq", _seqs[side]}, {"var4", var4}, {"var5", var5}});
        if (reply.status == 0)
            return std::nullopt;
        // The number moves on just when a reply has come, so a repeated command bears the number
        // of the one that may already have been carried out.
        ++_seqs[side];
        const Value answer = core::decodeForm(reply.body);
        EXPECT_EQ(answer["result"], "ok") << reply.body;
        return answer["result"] == "ok" ? std::optional(answer) : std::nullopt;
    }

    Office& _office;
    std::string _devices[2];
    int _seqs[2] = {};
    int _startTimes[2] = {};
    int _answered = 0;
    std::string _fid = "2";
    std::string _item;
};

TEST_F(Program, KilledUnderLoadItLosesNothingAndDoesNothingByHalf)
{
    Value pond = core::parseJson(core::readFile("data/PondData.json"));
    // The ball is given again and again, which the usual limit on gifts would stop.
    pond.set("maxTimesFishCanBeGifted", 1'000'000);
    core::replaceFile(folder.path() / "PondData.json", core::toJson(pond));
    const core::SystemClock clock;
    Office office({.home = folder.path() / "home", .data = "data"}, clock, 1);
    constexpr int RALLIES = 4;
    std::vector<Rally> rallies;
    rallies.reserve(RALLIES);
    for (int number = 0; number < RALLIES; ++number)
        rallies.emplace_back(office, number);

    // The fixed seed gives the same series of delays in each run.
    core::Random random(5);
    const auto hasPlayedEnough = [](const Rally& rally) { return rally.played() >= 30; };
    // Goes on for at least 15 kills and until every rally has played 30 commands, which is ten
    // rounds. It stops at the first failure, and the limit of 200 keeps it from running for ever.
    for (int kills = 0; !HasFailure() && (kills < 15 || !std::ranges::all_of(rallies, hasPlayedEnough)); ++kills) {
        ASSERT_LT(kills, 200);
        Process serving(command("serve", {"--listen", "127.0.0.1:0"}));
        const int port = serving.port();
        std::vector<std::jthread> clients;
        clients.reserve(rallies.size());
        for (Rally& rally : rallies)
            clients.emplace_back(&Rally::playUntilTheServerDies, &rally, port);
        std::this_thread::sleep_for(std::chrono::microseconds(random.integer(10'000, 150'000)));
        // SIGKILL leaves the server no chance to finish or save anything.
        serving.stop(SIGKILL);
        // Clearing joins the threads, which end once their connections fail. It has to come before
        // the checks, which read what the threads write.
        clients.clear();
        for (const Rally& rally : rallies)
            rally.expectNothingLostOrHalfDone();
    }
}

} // namespace
} // namespace server
