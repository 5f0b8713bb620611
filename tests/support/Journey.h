#pragma once

#include "platform/core/Files.h"
#include "platform/core/Value.h"
#include "platform/host/HttpClient.h"

#include <gmock/gmock.h>

namespace driver {
class Driver;
}
namespace host {
class Device;
}
namespace server {
class GameServer;
}
namespace tovan {
class GameClass;
}

namespace support {

struct JourneyOptions {
    /// An account file's JSON; empty for a new player.
    std::string account;
    std::uint64_t seed = 1;
    int width = 570;
    int height = 760;
    /// Entries of settings.json. The language is English unless given.
    core::Value settings;
    /// Names and contents of files that replace those of data/.
    std::vector<std::pair<std::string, std::string>> dataFiles;
    /// A server that outlives the journey, in place of one of its own.
    server::GameServer* server = nullptr;
};

/// The whole game and its server in a home folder of their own, played by the commands of docs/driver.md. The test
/// fails when an error that is not silent is reported, or the server resets the client, unless it was expected.
class Journey final : public core::Object {
public:
    /// An account whose one koi is past the intro: adult, at level 4, with 50 pearls and 4 slots.
    static const std::string ADULT_KOI;

    /// No frame has run yet.
    explicit Journey(JourneyOptions options = {});
    ~Journey() override;

    // Playing

    /// Steps until the game has opened, past the notice that a new player gets.
    void start();
    /// Closes the game as the window would and launches it again on the same home, so many seconds later. Follow it
    /// with `start`. While it is closed, another journey can be played.
    void restart(double secondsLater = 10, const std::function<void()>& meanwhile = {});
    /// Carries out a command a line and gives the last answer. A failure throws, with the texts that were showing.
    core::Value play(std::string_view commands);
    /// One command, whose failure is only an answer.
    core::Value attempt(std::string_view command);
    /// Steps frames until the condition holds; throws when the time is up.
    void waitFor(const std::function<bool()>& condition, double seconds, std::string_view what = "the condition");
    void wait(double seconds);
    void tap(double x, double y);
    /// Taps the control of that name which is nearest to the row that shows the text, and lets it act.
    void pressBeside(std::string_view text, std::string_view button);
    void press(std::string_view text) { play("press " + std::string(text)); }

    // Looking

    core::Value look() { return play("look"); }
    /// Whether a visible text contains it. Unlike `look`, these two leave the sounds and errors for later.
    bool shows(std::string_view text);
    std::string screen();
    /// Draws a frame and, when $VESSA_SHOTS names a folder, writes NAME.png there.
    void shot(std::string_view name);
    core::Value::List outbox(std::string_view name);

    // The server

    /// The player's account as the server has it, as an account file.
    core::Value account();
    /// Ticks until nothing is left to send, then compares pearls, points, slots, awards, collections, koi, eggs and
    /// inbox.
    void expectSameBooks();
    /// The same, then starts the game again without its snapshot, so from the server's books alone, and compares again.
    void expectSameBooksAfterAFreshStart();
    /// All requests so far, in order.
    const std::vector<host::HttpRequest>& requests() const { return _requests; }
    /// The form variables of each posting of that command, such as "CommunicationsTick".
    core::Value::List posted(std::string_view command) const;
    /// What it returns is answered in the server's place. It lasts through restarts.
    void intercept(host::HttpClient::Interceptor interceptor) { _interceptor = std::move(interceptor); }

    // Trouble that the test means to cause. Each must then happen before the journey ends.

    /// Errors whose message contains that text.
    void expectError(std::string piece) { _expectedErrors.push_back({std::move(piece)}); }
    void expectServerReset() { expectError(SERVER_RESET); }
    const std::vector<std::string>& silentErrors() const { return _silentErrors; }
    /// For a test that causes trouble at random: errors and resets are then counted, and the test goes on.
    void allowAnyError() { _anyErrorAllowed = true; }
    int allowedErrors() const { return _allowedErrors; }

    // The insides, for what a player cannot see or do

    tovan::GameClass& game();
    server::GameServer& server();
    host::Device& device();
    const core::Path& home() const { return _home.path(); }
    const std::string& deviceId() const { return _deviceId; }

private:
    static constexpr const char* SERVER_RESET = "The server has reset the client";

    struct ExpectedError {
        std::string piece;
        bool seen = false;
    };

    void launch(std::optional<double> startTime, const core::Path& accountFile);
    void onFatalError(const std::string& message);
    std::string describeScreen();

    JourneyOptions _options;
    core::TemporaryFolder _home;
    core::TemporaryFolder _dataOverrides;
    std::string _deviceId;
    std::vector<host::HttpRequest> _requests;
    host::HttpClient::Interceptor _interceptor;
    std::vector<ExpectedError> _expectedErrors;
    std::vector<std::string> _silentErrors;
    bool _anyErrorAllowed = false;
    int _allowedErrors = 0;
    std::unique_ptr<driver::Driver> _driver;
};

} // namespace support
