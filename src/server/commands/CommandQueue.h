#pragma once

#include "platform/core/Clock.h"
#include "server/account/World.h"
#include "server/commands/Command.h"
#include "server/http/Http.h"

#include <condition_variable>
#include <thread>

namespace server {

/// The one thread on which commands run, in the order they came. Those that are waiting when it looks share a commit,
/// so that a busy server does not wait for the disk once for each; none is answered before that commit is on disk.
class CommandQueue final {
public:
    CommandQueue(const Rules& rules, const core::Path& home, const core::Clock& clock, std::uint64_t seed);

    /// From any thread. The answer comes on the queue's.
    void post(Command command, Responder respond);

private:
    struct Job {
        Command command;
        Responder respond;
        Response response;
    };

    void work(const std::stop_token& stop);
    std::vector<Job> takeWaiting(const std::stop_token& stop);
    void runTogether(std::vector<Job>& jobs);
    Response run(const Command& command);

    const Rules& _rules;
    const core::Clock& _clock;
    Store _store;
    core::Random _random;

    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::vector<Job> _waiting;
    std::jthread _thread;
};

} // namespace server
