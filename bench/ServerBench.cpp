// How many ticks a second the server answers over loopback, with few accounts and with many, and how much memory the
// real server takes while many connections leave their bodies unfinished.

#include "Program.h"
#include "platform/core/Form.h"
#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "server/GameServer.h"
#include "server/http/HttpServer.h"
#include "server/storage/Database.h"
#include "support/HttpConnection.h"
#include "tovan/model/protocol/ServerCommand.h"

#include <algorithm>
#include <list>
#include <thread>

namespace {

using core::Value;

constexpr int CONNECTIONS = 32;
/// The two servers take turns, so that whatever else the machine is doing slows both alike.
constexpr int TURNS = 6;
constexpr double SECONDS_PER_TURN = 1;

constexpr double TARGET_TICKS_PER_SECOND = 2000;
constexpr double TARGET_P99_MS = 100;
constexpr double TARGET_SPEED_RATIO = 0.75;

constexpr const char* SERVER = "build/release/bin/vessa-server";
constexpr int UNFINISHED_BODIES = 1'000;
constexpr double TARGET_HELD_MB = 100;
constexpr double TARGET_LEFT_MB = 10;

std::string koiText(int fid)
{
    return fmt::format("{}~0~0~2~2^8^2~1^9^1~0^10^0~3^7^3~450~100~0~1700000000~1-0^0-0^0-0^0-0~0", fid);
}

/// A server whose accounts each hold three koi and two eggs, and the figures of the ticks it has answered.
class Subject {
public:
    explicit Subject(int accounts)
        : _server({.folders = {.home = _home.path(), .data = "data"}}, _clock), _nextSeq(accounts, 1)
    {
        const Value egg = Value::Map{{"triggerFishData", koiText(1)}, {"partnerData", koiText(0)}};
        _server.putAccount("0", Value::Map{{"fishList", Value::List{koiText(1), koiText(2), koiText(3)}},
                                           {"eggs", Value::List{egg, egg}}});
        const support::HttpReply started =
            support::HttpConnection(_server.port())
                .command(tovan::ServerCommand::GET_GAME_START_DATA, Value::Map{{"var1", 0}, {"var3", "h"}, {"seq", 0}});
        _startTime = core::decodeForm(started.body)["t"].toInt();

        server::Database database(_home.path() / "accounts.sqlite");
        database.run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?)"
            " INSERT INTO accounts (device, score, body) SELECT i, score, body FROM n, accounts WHERE device = '0'",
            {accounts});
        database.run("PRAGMA wal_checkpoint(TRUNCATE)");
    }

    void takeTurn()
    {
        std::vector<std::vector<double>> latencies(CONNECTIONS);
        const double began = core::realSeconds();
        {
            std::vector<std::jthread> clients;
            clients.reserve(CONNECTIONS);
            for (int client = 0; client < CONNECTIONS; ++client)
                clients.emplace_back([&, client] { latencies[client] = play(client, began + SECONDS_PER_TURN); });
        }
        _seconds += core::realSeconds() - began;
        for (const auto& some : latencies)
            _latenciesMs.insert(_latenciesMs.end(), some.begin(), some.end());
        std::ranges::sort(_latenciesMs);
    }

    double ticksPerSecond() const { return static_cast<double>(_latenciesMs.size()) / _seconds; }
    double percentileMs(std::size_t percent) const { return _latenciesMs.at(_latenciesMs.size() * percent / 100); }
    int failures() const { return _failures; }

    void print() const
    {
        fmt::print("server, {:>6} accounts: {:5.0f} ticks/s, p50 {:.1f} ms, p99 {:.1f} ms, {} failed\n",
                   _nextSeq.size(), ticksPerSecond(), percentileMs(50), percentileMs(99), failures());
    }

private:
    /// Each client draws from its own share of the accounts, so that no two race for a sequence number. An account's
    /// sessions follow one another from its start data, as a game's do, a second each.
    std::vector<double> play(int client, double until)
    {
        const int share = (static_cast<int>(_nextSeq.size()) - client - 1) / CONNECTIONS;
        support::HttpConnection connection(_server.port());
        std::vector<double> latencies;
        for (double sent = 0; (sent = core::realSeconds()) < until;) {
            const int account = client + CONNECTIONS * core::random().integer(0, share);
            const int start = 1000 * _nextSeq[account];
            const std::string sessions = fmt::format(
                R"([{{"class PondSessionClass": {{"clientStart": {}, "start": {}, "end": {}, "fish": "{}", "countTowardsPortal": true,)"
                R"( "food": [{{"Type": 1, "Count": 2}}, {{"Type": 3, "Count": 4}}], "actions": ["SPURN|1", "CLAIM_INCENTIVISED_REWARD|freePearls"]}}}}])",
                _startTime, start, start + 1000, koiText(1));
            const auto reply = connection.command(
                tovan::ServerCommand::COMMUNICATIONS_TICK,
                Value::Map{{"var1", account}, {"var3", "h"}, {"seq", _nextSeq[account]++}, {"var4", sessions}});
            latencies.push_back((core::realSeconds() - sent) * 1000);
            _failures += !reply.body.starts_with("result=ok&");
        }
        return latencies;
    }

    core::TemporaryFolder _home;
    core::SystemClock _clock;
    server::GameServer _server;
    std::vector<int> _nextSeq;
    /// Of the start data that every account was copied from.
    int _startTime = 0;
    std::vector<double> _latenciesMs;
    double _seconds = 0;
    std::atomic<int> _failures = 0;
};

/// Each of the connections sends all of its body but the last 10 bytes. The server is the program, as an operator runs
/// it, so that its memory is its own.
void measureUnfinishedBodies()
{
    const core::TemporaryFolder home;
    bench::Program server({SERVER, "serve", "--home", home.path(), "--listen", "127.0.0.1:0"});
    const std::string listening = server.line();
    const int port = core::toInt(listening.substr(listening.rfind(':') + 1));
    const double before = server.memoryMb();
    bool met = true;
    // The largest body that the server takes, and one just under 1 MB.
    for (const std::size_t promised : {server::HttpServer::MAX_BODY_BYTES, std::size_t{1'000'010}}) {
        double held = 0;
        {
            const std::string request =
                fmt::format("POST /Tovan/ReportError.php HTTP/1.1\r\nHost: h\r\nContent-Length: {}\r\n\r\n{}", promised,
                            std::string(promised - 10, 'x'));
            std::list<support::HttpConnection> unfinished;
            for (int count = 0; count < UNFINISHED_BODIES; ++count)
                unfinished.emplace_back(port).send(request);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            held = server.memoryMb();
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double after = server.memoryMb();
        fmt::print("server, {} unfinished bodies of {} bytes: {:.1f} MB before, {:.1f} MB with them, {:.1f} MB after\n",
                   UNFINISHED_BODIES, promised, before, held, after);
        met = met && held < TARGET_HELD_MB && after < before + TARGET_LEFT_MB;
    }
    fmt::print("server, targets (under {} MB with them, within {} MB of before after): {}\n", TARGET_HELD_MB,
               TARGET_LEFT_MB, met ? "met" : "MISSED");
    server.terminate();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        fmt::print("usage: server-bench    run from the repository's root, as bench/run does\n");
        return std::string_view(argv[1]) == "--help" ? 0 : 2;
    }
    Subject small(100), large(100'000);
    for (int turn = 0; turn < TURNS; ++turn) {
        small.takeTurn();
        large.takeTurn();
    }
    small.print();
    large.print();

    const double ratio = large.ticksPerSecond() / small.ticksPerSecond();
    const auto isFast = [](const Subject& subject) {
        return subject.ticksPerSecond() >= TARGET_TICKS_PER_SECOND && subject.percentileMs(99) < TARGET_P99_MS;
    };
    const bool met = isFast(small) && isFast(large) && ratio >= TARGET_SPEED_RATIO;
    fmt::print("server, {} connections: many accounts run at {:.0f}% of the speed of few\n", CONNECTIONS, ratio * 100);
    fmt::print("server, targets ({} ticks/s, p99 under {} ms, {}%): {}\n", TARGET_TICKS_PER_SECOND, TARGET_P99_MS,
               TARGET_SPEED_RATIO * 100, met ? "met" : "MISSED");
    measureUnfinishedBodies();
    return small.failures() + large.failures() > 0;
}
