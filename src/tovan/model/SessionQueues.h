#pragma once

#include "tovan/model/PondSessionClass.h"

namespace tovan {

/// The play sessions on their way to the server: those not yet sent, and those sent but not yet acknowledged. The game
/// state owns it. Before the first load, and after a wipe, it takes no sessions.
class SessionQueues final {
public:
    using Session = std::shared_ptr<PondSessionClass>;
    using Queue = std::vector<Session>;

    explicit SessionQueues(ModelHost& host) : _host(host) {}

    bool Exists() const { return _exists; }
    const Queue& SessionQueue() const { return _sessionQueue; }
    const Queue& SentSessionQueue() const { return _sentSessionQueue; }
    /// The newest session with that id, or null.
    static Session GetSession(const Queue& queue, std::string_view sessionId);

    /// A session that begins before the last one ended is refused with an error.
    void AddSession(Session session);
    /// The last queued session if it is open, else the current koi's if that is, else null.
    Session ExistingOpenSession() const;
    /// Where actions go: the open session, or else a new one without a koi. Never null.
    Session CurrentSession();
    void CloseLatestSession();

    /// Moves every queued session to the sent queue, and gives them as the JSON text that a tick carries.
    std::string SendAll();
    /// Drops the newest sent session with that id.
    void Acknowledge(std::string_view sessionId);

    /// Starts afresh with the queues that the start data carry, if any. The koi list must be loaded first.
    void Load(const core::Value& startData);
    void Save(core::Value& record) const;
    void Clear();

private:
    Queue Restore(const core::Value& saveForms) const;

    ModelHost& _host;
    bool _exists = false;
    Queue _sessionQueue;
    Queue _sentSessionQueue;
    int _lastClientStart = 0;
    int _lastSessionEnd = 0;
};

} // namespace tovan
