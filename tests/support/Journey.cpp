/*
 * Runs one game against its server for a test, plays it and compares what both sides hold. Each
 * launch builds a new driver with the game in it, then hooks the request recorder and the error
 * listeners to it. Player actions go to the driver as text commands, while waits for a condition
 * step the device's frames directly. The home folder, the options, the recorded requests and the
 * expected errors belong to the journey and last through a restart, but references to the game,
 * the device or an embedded server do not. Call `start` after construction and after `restart`,
 * before playing.
 */
#include "support/Journey.h"

#include "driven/DrivenGame.h"
#include "driver/Driver.h"
#include "driver/Survey.h"
#include "lib/platforms/PlatformInterfaceClass.h"
#include "platform/core/Form.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Kit.h"
#include "server/GameServer.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace support {

using core::Value;
using tovan::GameClass;

namespace {

tovan::RootClass& root()
{
    return tovan::AppClass::Obj->RootInstance();
}

/// What both sides must agree on. Surplus prey counts, energy and spent points are left out: they may lag.
/// What the server has not yet heard of a koi: the experience it had then, and whether a new name waits.
struct Unheard {
    // Empty when no unsent session began with this koi; its present experience is then what
    // counts.
    std::optional<int> xp;
    // When set, both sides print the same placeholder, so the name drops out of the comparison.
    bool renamed = false;
};

// Puts a koi into one line of text, so that client and server stock can be compared as strings and
// a mismatch reads plainly. With 480 experience now but 450 in `unheard`, the line says "xp 450".
std::string bookEntry(const tovan::GeneticsClass& koi, const Unheard& unheard = {})
{
    return fmt::format("id {} look {}/{}/{} xp {} portal {} crafted {} name {}", koi.Fid(), koi.Look().pattern,
                       koi.Look().base, koi.Look().spot, unheard.xp.value_or(koi.Xp()), koi.PortalLevel(),
                       koi.Gems().PortalCrafted(), unheard.renamed ? "(on its way)" : "'" + koi.AltName() + "'");
}

/// The button of the top alert, if it has just one.
ui::Button* onlyAlertButton()
{
    // The last pop-up in the list is the top one. The button returned is not owned, so use it
    // while its alert is still up.
    const auto shown = ui::Kit::current().popUps().shown();
    const auto* alert = shown.empty() ? nullptr : dynamic_cast<ui::Alert*>(shown.back().get());
    return alert && alert->buttons().size() == 1 ? alert->buttons()[0].get() : nullptr;
}

} // namespace

const std::string Journey::ADULT_KOI = R"({"pc": 50, "fishSlots": 4, "currentFishID": 2,
    "fishList": ["2~0~0~2~2^8^2~1^9^1~0^10^0~3^7^3~450~100~0~1700000000~1-0^0-0^0-0^0-0~0"]})";

Journey::Journey(JourneyOptions options) : _options(std::move(options))
{
    // Fills in just what the test left out. Journeys that share a server and keep this default
    // device id are looked up under the same id in `account`.
    for (const auto& [key, value] : Value::Map{{"language", "en"}, {"deviceId", "journey"}})
        if (!_options.settings.has(key))
            _options.settings.set(key, value);
    for (const auto& [name, content] : _options.dataFiles) {
        // A name may include subfolders, which must exist before the file is written.
        create_directories((_dataOverrides.path() / name).parent_path());
        core::replaceFile(_dataOverrides.path() / name, content);
    }

    // An empty path stands for a new player. The file must be written before `launch`, and is
    // handed over at this first launch alone: `restart` passes an empty path.
    const core::Path accountFile = _options.account.empty() ? "" : home() / "account.json";
    if (!accountFile.empty())
        core::replaceFile(accountFile, _options.account);
    launch(std::nullopt, accountFile);
}

Journey::~Journey()
{
    // Closed before the expectations are checked, so that an error reported during the shutdown
    // can still fulfil one.
    _driver.reset();
    for (const ExpectedError& expected : _expectedErrors)
        EXPECT_TRUE(expected.seen) << "This was expected and never came: " << expected.piece;
}

void Journey::launch(std::optional<double> startTime, const core::Path& accountFile)
{
    const launch::GameOptions gameOptions{.serverUrl = _options.server ? _options.server->url() : "",
                                          .serverSeed = _options.seed,
                                          .accountFile = accountFile,
                                          .dataOverrides = _dataOverrides.path()};
    // The factory holds `gameOptions` by reference, so the driver has to call it before this
    // function returns. The lines below already need the finished game.
    _driver = std::make_unique<driver::Driver>(driver::Options{.home = home(),
                                                               .width = _options.width,
                                                               .height = _options.height,
                                                               .seed = _options.seed,
                                                               .startTime = startTime,
                                                               .settings = _options.settings},
                                               [&] { return std::make_unique<driven::DrivenGame>(gameOptions); });
    // Taken from the running platform, not from the options, because `account` must ask for the id
    // that the game really uses.
    _deviceId = game().ClientPlatform().DeviceId();

    // Set anew on each launch, since the device is new. A request is recorded before the test's
    // interceptor sees it, so those answered in the server's place are in `requests` too.
    // `_interceptor` is read at each request, so it can be set or changed at any time.
    device().http().setInterceptor([this](const host::HttpRequest& request) {
        _requests.push_back(request);
        return _interceptor ? _interceptor(request) : std::nullopt;
    });
    game().listen(GameClass::EVENT_SERVER_RESET, *this, [this] { onFatalError(SERVER_RESET); });
    game().listen(GameClass::EVENT_ERROR, *this, [this](core::Event& event) {
        const auto& error = event.data<GameClass::ErrorReport>();
        error.silent ? _silentErrors.push_back(error.message) : onFatalError(error.message);
    });
}

void Journey::onFatalError(const std::string& message)
{
    // This returns before any expectation is marked. A test that allows all errors and also
    // expects one will therefore fail at the end, unless that one came earlier.
    if (_anyErrorAllowed) {
        ++_allowedErrors;
        return;
    }
    // There is no early exit: one message fulfils all expectations whose text it contains, and one
    // expectation covers any number of such messages.
    bool wasExpected = false;
    for (ExpectedError& expected : _expectedErrors)
        if (core::contains(message, expected.piece))
            wasExpected = expected.seen = true;
    // The reset message is a constant that says nothing of the cause, so the failure quotes the
    // latest tick as well.
    const Value::List ticks = message == SERVER_RESET ? posted("CommunicationsTick") : Value::List();
    EXPECT_TRUE(wasExpected) << message << (ticks.empty() ? "" : "\nThe last tick: " + ticks.back()["var4"].toText());
}

void Journey::start()
{
    waitFor([this] { return game().GameData().IsLoaded(); }, 30, "the start data");
    // A notice with a single button can hold up the loading. Without one, this step is skipped.
    if (const ui::Button* notice = root().IsLoading() ? onlyAlertButton() : nullptr) {
        wait(0.5);
        // Measured after the wait, so that the tap lands on the middle of the button where it is
        // by then: x 200 and width 100 give 250.
        const core::Rect area = notice->boundsIn(nullptr);
        tap(area.x + area.width / 2, area.y + area.height / 2);
    }
    waitFor([] { return !root().IsLoading() && !root().isInTransition(); }, 5, "the game to open");
    wait(0.1);
}

void Journey::restart(double secondsLater, const std::function<void()>& meanwhile)
{
    // Read before the driver goes, because the clock goes with it.
    const double now = device().scheduler().clock().unixSeconds();
    // The old game must be gone before `meanwhile` and `launch`: the game is reached through one
    // global pointer, and the home's files can be changed only while nothing is using them.
    _driver.reset();
    if (meanwhile)
        meanwhile();
    launch(now + secondsLater, {});
}

Value Journey::attempt(std::string_view command)
{
    return _driver->execute(command);
}

Value Journey::play(std::string_view commands)
{
    // Stays a null value when there are no commands. Blank lines and indentation are ignored, so
    // an indented raw string will do; the first failure ends the run.
    Value answer;
    for (const std::string& line : core::split(commands, "\n")) {
        const std::string_view command = core::trim(line);
        if (command.empty())
            continue;
        answer = attempt(command);
        if (!answer["ok"].toBool())
            throw std::runtime_error(fmt::format("{}: {}{}", command, answer["error"].toText(), describeScreen()));
    }
    return answer;
}

void Journey::waitFor(const std::function<bool()>& condition, double seconds, std::string_view what)
{
    // The condition is checked before the first frame and again after the last, so one that
    // already holds costs no frame. Time is counted in steps of the device, not by the wall clock.
    for (double waited = 0; !condition(); waited += host::Device::STEP_SECONDS) {
        if (waited >= seconds)
            throw std::runtime_error(fmt::format("waited {} s for {}{}", seconds, what, describeScreen()));
        device().stepFrame();
    }
}

void Journey::wait(double seconds)
{
    play(fmt::format("wait {}", seconds));
}

void Journey::tap(double x, double y)
{
    play(fmt::format("tap {} {}", x, y));
}

void Journey::pressBeside(std::string_view text, std::string_view button)
{
    // Kept in a local because `texts` and `row` point into it.
    const Value seen = look();
    const auto& texts = seen["texts"].items();
    // Searches from the end, so of several equal texts the last one counts. The text must match in
    // full.
    const auto row = std::ranges::find(texts.rbegin(), texts.rend(), text,
                                       [](const Value& entry) { return entry["text"].toText(); });
    ASSERT_NE(row, texts.rend()) << text;
    // Controls with another name get a distance of 1e9 and lose to any that has the right one. For
    // a row at y 300, buttons at 290 and 340 are 10 and 40 away, and the first is taken. If none
    // has the name, the check below fails before a tap is made.
    const Value control = std::ranges::min(seen["controls"].items(), {}, [&](const Value& entry) {
        return entry["name"].toText() == button ? std::abs(entry["y"].toNumber() - (*row)["y"].toNumber()) : 1e9;
    });
    ASSERT_EQ(control["name"].toText(), button);
    tap(control["x"].toNumber(), control["y"].toNumber());
    wait(1.4);
}

bool Journey::shows(std::string_view text)
{
    return driver::Survey(_driver->stage()).showsText(text);
}

std::string Journey::screen()
{
    return root().activeScreenID();
}

std::string Journey::describeScreen()
{
    // Surveys the stage directly instead of calling `look`, which goes through `play`: a failing
    // `look` would otherwise call itself again while its error is being described.
    const Value seen = driver::Survey(_driver->stage()).describe();
    std::string description = fmt::format("\n  screen: {} {}\n  texts:", screen(), seen["popups"].toText());
    for (const Value& text : seen["texts"].items())
        description += " [" + text["text"].toText() + "]";
    description += "\n  controls:";
    for (const Value& control : seen["controls"].items())
        description += " [" + control["name"].toText() + "]";
    return description;
}

void Journey::shot(std::string_view name)
{
    const char* folder = std::getenv("VESSA_SHOTS");
    // Without a folder the frame is still drawn, so the drawing code runs in either case.
    if (!folder || !*folder)
        return device().drawFrame();
    std::filesystem::create_directories(folder);
    play(fmt::format("shot {}/{}.png", folder, name));
}

Value::List Journey::outbox(std::string_view name)
{
    return device().outbox().read(name);
}

Value Journey::account()
{
    return server().getAccount(_deviceId);
}

void Journey::expectSameBooksAfterAFreshStart()
{
    // Asks for the game at each call, since the restart in between replaces it, and returns plain
    // strings that outlive it. Abilities are added here, where client is compared with client;
    // `expectSameBooks` does not compare them.
    const auto books = [this] {
        const tovan::GameDataClass& client = game().GameData();
        const Value startData = client.ToStartData();
        std::vector<std::string> entries;
        for (const char* key : {"pc", "dp", "fishSlots", "collection", "dragons", "inboxData"})
            entries.push_back(key + startData[key].toText());
        for (const auto& koi : client.FishList())
            entries.push_back(fmt::format("{} abilities {}/{}/{}", bookEntry(*koi), koi->AgilityAttribute().Value(),
                                          koi->SpeedAttribute().Value(), koi->IntelligenceAttribute().Value()));
        for (const auto& egg : client.Eggs().EggList())
            entries.push_back("egg " + egg->SVR_egid());
        return entries;
    };
    // Comes first so that the queue is empty before the client's own file is deleted.
    expectSameBooks();
    const std::vector<std::string> before = books();
    // Removed while the game is closed. The assertion also proves that there was a snapshot to
    // remove.
    restart(10, [this] { ASSERT_TRUE(std::filesystem::remove(home() / "Tovan.dat")); });
    start();
    // Order is ignored, as the koi and eggs may be listed differently after a start from the
    // server's data.
    EXPECT_THAT(books(), testing::UnorderedElementsAreArray(before));
}

void Journey::expectSameBooks()
{
    // An answer can give the client something more to say, such as a spurned partner.
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(game().CommunicationsTickHandler());
        // Off the pond no tick goes out, and a command queued while offline waits for the next command to go again.
        game().ServerPhp().SendFirstQueuedMessage();
        waitFor([this] { return game().ServerPhp().QueuedMessagesCount() == 0; }, 30, "the queue to drain");
    }

    const tovan::GameDataClass& client = game().GameData();
    const Value clientBooks = client.ToStartData();
    const Value serverBooks = account();
    for (const char* key : {"pc", "dp", "fishSlots", "achievements"})
        EXPECT_EQ(clientBooks[key].toText(), serverBooks[key].toText()) << "The client's and the server's " << key;
    // A neighbour answers a gift with a koi, which the client hears of in its next tick; off the pond none goes out.
    const auto lastSay =
        std::ranges::find_if(_requests.rbegin(), _requests.rend(), [](const host::HttpRequest& request) {
            return request.url.ends_with("/CommunicationsTick.php") || request.url.ends_with("/SendGiftRequest.php");
        });
    // A declined gift goes with the next tick, and off the pond there is none.
    const auto declining = [](const tovan::SessionQueues::Session& session) {
        // The open session may be null, which counts as not declining.
        return session && std::ranges::any_of(session->SVR_actions(), [](const std::string& action) {
                   return action.starts_with("NUKE_INBOX_ITEM|");
               });
    };
    const bool declineWaits = std::ranges::any_of(client.Sessions().SessionQueue(), declining) ||
                              declining(client.Sessions().ExistingOpenSession());
    // In these two cases the server may know of more items than the client, but not of fewer:
    // "a|b" against the server's "a|b|c" passes, "a|d" does not.
    if (declineWaits || (lastSay != _requests.rend() && lastSay->url.ends_with("/SendGiftRequest.php"))) {
        const auto items = [](const Value& inbox) {
            // An empty inbox gives no items, so it passes against whatever the server holds.
            return inbox.toText().empty() ? std::vector<std::string>() : core::split(inbox.toText(), "|");
        };
        EXPECT_THAT(items(serverBooks["inboxData"]), testing::IsSupersetOf(items(clientBooks["inboxData"])))
            << "The client's inbox holds what the server's does not";
    } else {
        EXPECT_EQ(clientBooks["inboxData"].toText(), serverBooks["inboxData"].toText())
            << "The client's and the server's inboxData";
    }
    // The client has these as JSON text and the server as values, hence the conversion on one
    // side.
    for (const char* key : {"collection", "dragons"})
        EXPECT_EQ(clientBooks[key].toText(), core::toJson(serverBooks[key])) << "The client's and the server's " << key;

    // The koi in the pond goes on eating while the queue drains, and a session that closes meanwhile goes with the next
    // tick. What the server has is the koi as the first session that it has not had began. A koi renamed off the pond
    // has its new name go with the next tick too.
    std::vector<tovan::SessionQueues::Session> sessions = client.Sessions().SentSessionQueue();
    // The order matters: sent, then waiting, then open, so the oldest session comes first.
    std::ranges::copy(client.Sessions().SessionQueue(), std::back_inserter(sessions));
    sessions.push_back(client.Sessions().ExistingOpenSession());
    std::map<int, Unheard> unheard;
    for (const auto& session : sessions) {
        if (!session)
            continue;
        if (!session->IsEmpty() && !session->SVR_fish().empty()) {
            const auto before = tovan::GeneticsClass::MakeFromString(game().Host(), session->SVR_fish());
            // The first session of a koi wins. If its sessions began at 450 and 470 and it now has
            // 480, the server still has 450, and that is what the client's entry must show.
            if (!unheard[before->Fid()].xp)
                unheard[before->Fid()].xp = before->Xp();
        }
        // Read even for sessions that are empty or have no koi, since a rename can stand alone.
        // The second field is the koi's id.
        for (const std::string& action : session->SVR_actions())
            if (const auto fields = core::split(action, "|"); fields.size() > 1 && fields[0] == "CHANGE_NAME")
                unheard[std::atoi(fields[1].c_str())].renamed = true;
    }
    const auto unheardOf = [&unheard](int fid) { return unheard.contains(fid) ? unheard.at(fid) : Unheard(); };
    std::vector<std::string> clientStock, serverStock;
    for (const auto& koi : client.FishList())
        clientStock.push_back(bookEntry(*koi, unheardOf(koi->Fid())));
    for (const Value& text : serverBooks["fishList"].items()) {
        const auto koi = tovan::GeneticsClass::MakeFromString(game().Host(), text.toText());
        // The account keeps names apart from the koi's text, so the name is put back before the
        // entry is made.
        koi->SetAltName(serverBooks["names"][koi->SVR_fid()].toText());
        // Only the rename is passed on. The server's experience is the figure to be matched and
        // must not be replaced.
        serverStock.push_back(bookEntry(*koi, {.renamed = unheardOf(koi->Fid()).renamed}));
    }
    for (const auto& egg : client.Eggs().EggList())
        clientStock.push_back("egg " + egg->SVR_egid());
    // A new egg may not be in the list yet. It is added unless its id is negative or the list
    // already has it, which would count it twice.
    if (const auto egg = client.Eggs().NewEgg(); egg && egg->Egid() >= 0 && !client.Eggs().GetEgg(egg->Egid()))
        clientStock.push_back("egg " + egg->SVR_egid());
    for (const Value& egg : serverBooks["eggs"].items())
        serverStock.push_back("egg " + egg["egid"].toText());
    // Koi and eggs share one list; the "egg" prefix keeps an egg from matching a koi with the same
    // id.
    EXPECT_THAT(clientStock, testing::UnorderedElementsAreArray(serverStock)) << "The client's koi and eggs";
}

Value::List Journey::posted(std::string_view command) const
{
    Value::List forms;
    for (const host::HttpRequest& request : _requests)
        if (request.url.ends_with(fmt::format("/{}.php", command)))
            forms.push_back(core::decodeForm(request.body));
    return forms;
}

GameClass& Journey::game()
{
    return *GameClass::Obj;
}

server::GameServer& Journey::server()
{
    // A server given by the test outlives restarts. The embedded one belongs to the running game,
    // so ask for it again after each restart.
    if (_options.server)
        return *_options.server;
    return *dynamic_cast<driven::DrivenGame&>(_driver->app()).hosted().embeddedServer();
}

host::Device& Journey::device()
{
    return _driver->device();
}

} // namespace support
