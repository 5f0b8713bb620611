#pragma once

#include "platform/core/Clock.h"
#include "support/HttpConnection.h"
#include "support/TestModelHost.h"

namespace server {

/// A client without a screen. It keeps its own books with the model, as the game does, and speaks real HTTP.
class Player final : public support::TestModelHost {
public:
    Player(int port, core::ManualClock& clock, std::string device);

    int ElapsedTimeInMillisecondsSinceGameStart() const override;
    void reconnect(int port);
    /// Counts its milliseconds from now, as a game does when it resumes.
    void rebaseClock();

    /// Posts a command with the common variables. A queued one takes the next sequence number.
    core::Value post(std::string_view command, core::Value::Map variables = {});
    /// Posts the last command again, as after a lost answer.
    core::Value repeat();

    /// A request as it went out, which the network may deliver again later.
    struct Request {
        std::string command;
        core::Value variables;
    };
    Request lastRequest() const { return {_lastCommand, _lastVariables}; }
    /// Posts that request again unchanged, as a copy that the network delivers.
    core::Value resend(const Request& request);

    /// Asks for start data as the game does, and loads them.
    core::Value start();
    /// Checks that fresh start data hold what this client shows.
    void expectInStep();

    tovan::GeneticsClass& koi() { return *game.CurrentPondFish(); }
    void eat(int prey, int count);
    /// Eats and crafts until the portal is crafted.
    void craftPortal();
    /// Sends all sessions, the last with these action texts added as they stand, and applies the answer.
    core::Value tick(const std::vector<std::string>& actions = {}, core::Value::Map moreVariables = {});
    core::Value buy(int price, const std::string& item);
    core::Value claim(int inboxIndex);
    core::Value gift(const std::string& socialId, int fid, core::Value::Map moreVariables = {});

    std::string device;
    std::string hash = "0123456789abcdef0123456789abcdef";
    std::uint32_t seq = 0;

private:
    core::Value send();
    void apply(const core::Value& answer);
    void receiveKoi(const std::string& koiText);

    core::ManualClock& _clock;
    double _startedAt = 0;
    std::optional<support::HttpConnection> _connection;
    std::string _lastCommand;
    core::Value _lastVariables;
};

} // namespace server
