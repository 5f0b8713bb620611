// An errand that mates, hatches, buys and gifts, played again and again with one request or one answer lost, with the
// server restarted under a request, and with the game closed between its steps. Nothing may be lost or doubled.

#include "platform/core/Form.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "server/GameServer.h"
#include "support/Accounts.h"
#include "support/HttpConnection.h"
#include "support/Hunter.h"
#include "support/Journey.h"
#include "tovan/koi/PartnerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/GameClass.h"

#include <atomic>
#include <cmath>
#include <regex>
#include <set>

namespace {

using core::Value;
using support::Hunter;
using support::Journey;
using support::Koi;

enum class Fault { None, LoseRequest, LoseAnswer, RestartServer, ReopenGame };

tovan::PondBreeding& breeding()
{
    return tovan::ScreenPondClass::Obj->Breeding();
}

tovan::Nest& eggs()
{
    return tovan::GameClass::Obj->GameData().Eggs();
}

const Koi WOOER{.xp = static_cast<int>(std::ceil(tovan::GeneticsClass::MidLevelXp(4))) - 1};
const Koi PRESENT{.id = 3, .look = {1, 2, 0}};

std::string errandAccount()
{
    return support::accountWith({WOOER, PRESENT}, R"({"pc": 50, "fishSlots": 4, "achievements": 2147483647,
        "friendsProfiles": [{"Uid": "f1001", "PlatformId": "1001", "Name": "Heron Pond", "SocialPlatform": 0}]})");
}

/// The embedded server follows the game's clock; so does this one, which a test can stop and start on the same port. It
/// starts again in the same place, so that a journey's pointer to it holds.
class RestartableServer final {
public:
    RestartableServer() { start(); }

    void restart()
    {
        _server.reset();
        start();
    }
    server::GameServer& get() { return *_server; }
    void follow(const core::Clock* clock) { _clock.followed = clock; }

private:
    struct FollowingClock final : core::Clock {
        double unixSeconds() const override
        {
            const core::Clock* clock = followed;
            return clock ? clock->unixSeconds() : 1'717'243'200;
        }
        std::atomic<const core::Clock*> followed = nullptr;
    };

    void start()
    {
        _server.emplace(server::GameServerOptions{.folders = {.home = _home.path(), .data = "data"},
                                                  .seed = 1,
                                                  .port = _port,
                                                  .testPurchases = true,
                                                  .neighbours = true},
                        _clock);
        _port = _server->port();
    }

    core::TemporaryFolder _home;
    FollowingClock _clock;
    int _port = 0;
    std::optional<server::GameServer> _server;
};

/// What must come out the same however the errand went: the player's koi, eggs, inbox and pearls, and the friend's
/// inbox.
struct Outcome {
    /// Eggs laid and no longer waiting. A partner that comes by again while the errand passes through the pond can
    /// be wooed once more, which lays another egg and is no fault.
    std::size_t koi = 0, eggsGone = 0, inbox = 0, giftsReceived = 0;
    int pearls = 0;
    bool operator==(const Outcome&) const = default;
};

std::string describe(const Outcome& outcome)
{
    return fmt::format("{} koi, {} eggs gone, {} in the inbox, {} pearls, {} gifts received", outcome.koi,
                       outcome.eggsGone, outcome.inbox, outcome.pearls, outcome.giftsReceived);
}

std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
{
    return out << describe(outcome);
}

std::size_t itemsIn(const Value& inbox)
{
    return inbox.toText().empty() ? 0 : core::split(inbox.toText(), "|").size();
}

class Errand final {
public:
    Errand(Fault fault, int at) : _fault(fault), _at(at)
    {
        if (fault == Fault::RestartServer) {
            _server.emplace();
            _server->get().putAccount("journey", core::parseJson(errandAccount()));
        }
        _journey.emplace(support::JourneyOptions{.account = _server ? "" : errandAccount(),
                                                 .server = _server ? &_server->get() : nullptr});
        follow();
        _journey->intercept([this](const host::HttpRequest& request) { return meddle(request); });
    }

    ~Errand()
    {
        if (_server)
            _server->follow(nullptr);
    }

    /// Gives the number of commands posted after the start.
    int play()
    {
        Journey& journey = *_journey;
        journey.start();
        _counting = true;

        Hunter(journey).huntUntil([] { return breeding().PartnerFish(); }, 900);
        Hunter(journey).wooUntil([] { return breeding().IsMating(); });
        step(1);
        // A dance whose answer is lost lays its egg in the list later, so the egg is always hatched from there.
        journey.waitFor([&] { return journey.shows("You have a new egg") || journey.shows("Connection Lost"); }, 40,
                        "the egg");
        journey.wait(2);
        go({journey.shows("Connection Lost") ? "Ok" : "Add to Egg list"});
        journey.waitFor([] { return !eggs().EggList().empty(); }, 120, "the egg in the list");
        hatch();
        journey.waitFor([] { return !breeding().hatchery.BabyFish().empty(); }, 400, "the child");
        journey.wait(3);
        step(2);

        go({"mainMenuButton", "Shop", "Random Koi", "1/32", "Random common", "Yes", "No"});
        step(3);

        // The shop sells nothing offline, as a player would find; a lost command leaves the game so until the next.
        journey.waitFor([&] { return !journey.game().ServerPhp().ServerIsOffline(); }, 400, "the connection");
        // A purchase whose verdict is lost is paid when it is asked again.
        go({"pearlBox", "Bowl of Pearls", "Buy"});
        journey.waitFor(
            [&] { return journey.shows("120 pearls have been added") || journey.shows("Taking longer than expected"); },
            30, "the purchase's verdict");
        journey.wait(0.5);
        go({"Ok"});
        step(4);

        if (journey.screen() == "pond")
            go({"mainMenuButton"});
        while (!journey.shows("My Koi"))
            go({"backButton"});
        go({"My Koi", journey.game().GameData().GetFish(PRESENT.id)->DisplayName(), "Gift"});
        journey.pressBeside("Heron Pond", "Gift");
        // A gift whose answer is lost is told as one that may yet be delivered.
        journey.waitFor([&] { return journey.shows("successfully delivered") || journey.shows("You may be offline"); },
                        30, "the gift's answer");
        journey.wait(0.5);
        go({"Ok"});
        step(5);
        // Back in the pond, where ticks go out again and bring the inbox that the neighbour's answer changed.
        toPond();

        // A lost command goes again only with the next one, and the audit's own commands are left alone.
        journey.waitFor([&] { return journey.game().ServerPhp().QueuedMessagesCount() == 0; }, 400, "the queue");
        _counting = false;
        journey.expectSameBooks();
        return _commands;
    }

    Outcome outcome()
    {
        const Value account = _journey->account();
        const Value heron = (_server ? _server->get() : _journey->server()).getAccount("neighbour:1001");
        return {.koi = account["fishList"].size(),
                .eggsGone = _matings.size() - account["eggs"].size(),
                .inbox = itemsIn(account["inboxData"]),
                .giftsReceived = itemsIn(heron["inboxData"]),
                .pearls = account["pc"].toInt()};
    }

private:
    void follow()
    {
        if (_server)
            _server->follow(&_journey->device().scheduler().clock());
    }

    /// From the pond. A partner that came by meanwhile, as one can after a late egg, is left behind first.
    void hatch()
    {
        Journey& journey = *_journey;
        go({"mainMenuButton", "Eggs"});
        go({journey.shows("Ready!") ? "Ready!" : "Hatch in"});
        journey.play(fmt::format("skip {}\nwait 1\nuntil 5 ready to hatch",
                                 std::max(eggs().EggList().at(0)->ClientSecondsRemainingUntilHatch() + 5, 0)));
        go({"hatchKoiButton"});
        if (!journey.shows("while a potential mate is in the pond"))
            return;
        go({"Ok"});
        toPond();
        Hunter(journey).wooUntil([] { return breeding().PartnerFish()->State() == tovan::PartnerFishClass::eFLEE; });
        Hunter(journey).shunPartnerUntil([] { return !breeding().PartnerFish(); });
        journey.wait(2);
        hatch();
    }

    /// Through the menus, closing what a late answer brings up.
    void toPond()
    {
        for (int step = 0; _journey->screen() != "pond"; ++step) {
            if (step == 30)
                throw std::runtime_error("The pond could not be reached from " + _journey->screen());
            const bool closed = _journey->attempt("press Ok")["ok"].toBool();
            _journey->attempt(closed                             ? "wait 1"
                              : _journey->screen() == "mainMenu" ? "press playButton"
                                                                 : "press backButton");
            _journey->wait(1.3);
        }
    }

    /// Presses each in turn. An alert that a lost answer brings is closed, and the press tried again.
    void go(std::initializer_list<std::string_view> presses)
    {
        for (const std::string_view text : presses) {
            for (int attempt = 0;; ++attempt) {
                if (_journey->attempt(fmt::format("press {}", text))["ok"].toBool())
                    break;
                if (attempt == 20)
                    _journey->press(text);
                _journey->attempt("press Ok");
                _journey->wait(1);
            }
            _journey->wait(1.3);
        }
    }

    /// The end of a step, at which the game may be closed and opened again; at the first, during the dance.
    void step(int number)
    {
        if (_fault != Fault::ReopenGame || number != _at)
            return;
        _journey->restart();
        follow();
        _journey->start();
    }

    std::optional<host::HttpResponse> meddle(const host::HttpRequest& request)
    {
        if (_counting && request.url.ends_with("/CommunicationsTick.php"))
            noteMatings(request);
        if (!_counting || !request.url.ends_with(".php") || ++_commands != _at)
            return std::nullopt;
        switch (_fault) {
        case Fault::LoseRequest:
            return host::HttpResponse{.outcome = host::HttpOutcome::IoError, .error = "lost on the way"};
        case Fault::LoseAnswer:
        case Fault::RestartServer: {
            std::smatch parts;
            const bool local = std::regex_match(request.url, parts, std::regex(R"(http://[^/]+:(\d+)(/.*))"));
            EXPECT_TRUE(local) << request.url;
            support::HttpConnection(core::toInt(parts.str(1))).request("POST", parts.str(2), request.body);
            // The command was carried out; the server that must recognise it when it comes again is a new one.
            if (_server)
                _server->restart();
            return host::HttpResponse{.outcome = host::HttpOutcome::IoError, .error = "lost on the way back"};
        }
        default:
            return std::nullopt;
        }
    }

    /// A session sent again keeps its start, so each mating is counted once however often it was sent.
    void noteMatings(const host::HttpRequest& request)
    {
        const Value sessions = core::parseJson(core::decodeForm(request.body)["var4"].toText());
        for (const Value& wrapped : sessions.items())
            for (const auto& [kind, session] : wrapped.entries())
                for (const Value& action : session["actions"].items())
                    if (action.toText().starts_with("MATE|"))
                        _matings.insert(session["start"].toNumber());
    }

    Fault _fault;
    int _at;
    std::set<double> _matings;
    std::optional<RestartableServer> _server;
    std::optional<Journey> _journey;
    bool _counting = false;
    int _commands = 0;
};

#ifdef VESSA_RELEASE
constexpr int FAULT_STRIDE = 1;
#else
// Under the sanitizers every other command is enough, and takes minutes.
constexpr int FAULT_STRIDE = 2;
#endif

/// VESSA_FAULTS="FIRST LAST" narrows the faults down to those commands, for finding one.
std::pair<int, int> wantedRange(int commands)
{
    int first = 1, last = commands;
    if (const char* wanted = std::getenv("VESSA_FAULTS")) {
        EXPECT_EQ(std::sscanf(wanted, "%d %d", &first, &last), 2);
    }
    return {first, std::min(last, commands)};
}

class NetworkFaults : public testing::TestWithParam<Fault> {};

TEST_P(NetworkFaults, NothingIsLostOrDoubled)
{
    int commands = 0;
    Outcome expected;
    {
        Errand honest(Fault::None, 0);
        commands = honest.play();
        expected = honest.outcome();
    }
    ASSERT_GT(commands, 3);
    const auto [first, last] = wantedRange(GetParam() == Fault::ReopenGame ? 5 : commands);
    for (int at = first; at <= last && !HasFailure(); at += FAULT_STRIDE) {
        Errand errand(GetParam(), at);
        EXPECT_NO_THROW(errand.play()) << "with the fault at " << at;
        EXPECT_EQ(errand.outcome(), expected) << "with the fault at " << at;
    }
    fmt::print("{} commands, faults from {} to {}; {}\n", commands, first, last, describe(expected));
}

std::string faultName(const testing::TestParamInfo<Fault>& info)
{
    constexpr const char* NAMES[] = {"None", "LoseRequest", "LoseAnswer", "RestartServer", "ReopenGame"};
    return NAMES[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Survival, NetworkFaults,
                         testing::Values(Fault::LoseRequest, Fault::LoseAnswer, Fault::RestartServer,
                                         Fault::ReopenGame),
                         faultName);

} // namespace
