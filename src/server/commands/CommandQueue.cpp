/*
 * Runs commands one after another on a thread of its own. `post` only adds a job and wakes that
 * thread, which takes all waiting jobs at once, runs them in one transaction and answers them when
 * it has ended. Sharing a transaction saves a commit for each command, but also means that a
 * storage failure hits the whole batch.
 */
#include "server/commands/CommandQueue.h"

#include "platform/core/Files.h"
#include "server/Errors.h"
#include "server/commands/Execute.h"
#include "tovan/model/Fields.h"

#include <fmt/format.h>

namespace server {

// The thread starts at once and uses the other members, so they must be declared before it.
CommandQueue::CommandQueue(const Rules& rules, const core::Path& home, const core::Clock& clock, std::uint64_t seed)
    : _rules(rules), _clock(clock), _store(home), _random(seed), _thread(std::bind_front(&CommandQueue::work, this))
{
}

void CommandQueue::post(Command command, Responder respond)
{
    const std::lock_guard lock(_mutex);
    _waiting.push_back({std::move(command), std::move(respond)});
    _posted.notify_one();
}

void CommandQueue::work(const std::stop_token& stop)
{
    // An empty batch means that a stop was asked for with nothing waiting; jobs already posted are
    // still run and answered.
    for (std::vector<Job> jobs; !(jobs = takeWaiting(stop)).empty();) {
        runTogether(jobs);
        // Answers go out only after the transaction, so no client hears of a success that was not
        // stored.
        for (Job& job : jobs)
            job.respond(std::move(job.response));
    }
}

std::vector<CommandQueue::Job> CommandQueue::takeWaiting(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    _posted.wait(lock, stop, [this] { return !_waiting.empty(); });
    // Only the swap happens under the lock, so `post` never waits for a running command.
    return std::exchange(_waiting, {});
}

void CommandQueue::runTogether(std::vector<Job>& jobs)
{
    try {
        _store.database().transaction([&] {
            for (Job& job : jobs)
                job.response = run(job.command);
        });
    } catch (const StorageError& error) {
        core::printError(fmt::format("server: {}", error.what()));
        // Replaces the responses of jobs that had already run too, as their changes belong to the
        // failed transaction.
        for (Job& job : jobs)
            job.response = {.body = job.command.encodeAnswer(result(tovan::ResultCode::DATABASE_OFFLINE))};
    }
}

Response CommandQueue::run(const Command& command)
{
    try {
        return {.body = execute({_rules, _store, _random, tovan::Saturated(_clock.unixSeconds())}, command)};
    } catch (const BadRequest& error) {
        return {Status::BadRequest, error.what()};
    } catch (const StorageError&) {
        // Passed on to `runTogether`, so that the transaction fails; the handler below would turn
        // it into an answer and let the batch go on.
        throw;
    } catch (const std::exception& error) {
        // The details go to the server's error output, and the client gets a general text. The
        // other jobs of the batch carry on.
        core::printError(fmt::format("server: {} failed: {}", command.kind->name, error.what()));
        return {Status::InternalError, "the command failed"};
    }
}

} // namespace server
