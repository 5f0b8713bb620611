/*
 * Carries sessions from play to the server through two queues. AddSession puts them in the waiting
 * queue in order of time, SendAll moves them to the sent queue and returns their JSON, and
 * Acknowledge drops each one when its id comes back. Save and Load keep both queues across runs.
 * Load has to come first: until then, and after Clear, AddSession ignores what it is given and
 * Save writes nothing.
 */
#include "tovan/model/SessionQueues.h"

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/tuning/Lookup.h"

#include <fmt/format.h>

#include <map>

namespace tovan {

namespace {

// The keys are the positions "0", "1" and so on, from which Restore rebuilds the order.
core::Value SaveForms(const SessionQueues::Queue& queue)
{
    core::Value::Map forms;
    for (const auto& session : queue)
        forms.emplace_back(std::to_string(forms.size()), session->SerialiseOut());
    return forms;
}

} // namespace

SessionQueues::Session SessionQueues::GetSession(const Queue& queue, std::string_view sessionId)
{
    const Session* session = FindFirst(queue | std::views::reverse, sessionId, &PondSessionClass::SessionId);
    return session ? *session : nullptr;
}

void SessionQueues::AddSession(Session session)
{
    if (!session || !_exists)
        return;
    // The client start is compared first and the start only on a tie. With marks 1000 and 5000, a
    // session at (1000, 4999) is refused, while (1000, 5000) and (1001, 0) are taken.
    if (std::pair(session->SVR_clientStart(), session->SVR_start()) < std::pair(_lastClientStart, _lastSessionEnd)) {
        _host.HandleError(
            fmt::format("[AddSession] Session time error. inSession.SVR_clientStart: {}, "
                        "_lastClientStart: {}, inSession.StartTimeInMilliseconds: {}, _lastSessionEnd: {}",
                        session->SVR_clientStart(), _lastClientStart, session->SVR_start(), _lastSessionEnd));
        return;
    }
    _lastClientStart = session->SVR_clientStart();
    // An open session has the end 0 here; CloseLatestSession puts the real end in its place.
    _lastSessionEnd = session->SVR_end();
    _sessionQueue.push_back(std::move(session));
}

// The current koi's session is a second place to look, since it need not be in the waiting queue.
// Null when neither is open.
SessionQueues::Session SessionQueues::ExistingOpenSession() const
{
    if (!_sessionQueue.empty() && !_sessionQueue.back()->IsCompleted())
        return _sessionQueue.back();
    const auto koi = _host.GameData().CurrentPondFish();
    return koi && koi->Session() && !koi->Session()->IsCompleted() ? koi->Session() : nullptr;
}

// Never null. While no start data are loaded, AddSession drops the new session and the caller
// holds the only pointer to it.
SessionQueues::Session SessionQueues::CurrentSession()
{
    Session session = ExistingOpenSession();
    if (!session) {
        session = std::make_shared<PondSessionClass>(_host);
        AddSession(session);
    }
    return session;
}

void SessionQueues::CloseLatestSession()
{
    if (const Session session = ExistingOpenSession()) {
        session->Stop();
        _lastSessionEnd = session->SVR_end();
    }
}

std::string SessionQueues::SendAll()
{
    // Every waiting session moves, an open one too, which is then written with the end 0.
    const Queue sessions = std::exchange(_sessionQueue, {});
    _sentSessionQueue.insert(_sentSessionQueue.end(), sessions.begin(), sessions.end());
    return core::toJson(ToJSONList(sessions));
}

void SessionQueues::Acknowledge(std::string_view sessionId)
{
    // An unknown id gives null, which matches nothing in the queue.
    std::erase(_sentSessionQueue, GetSession(_sentSessionQueue, sessionId));
}

SessionQueues::Queue SessionQueues::Restore(const core::Value& saveForms) const
{
    // The snapshot keeps no order among an object's keys.
    std::multimap<int, const core::Value*> byPosition;
    // Sorted as numbers, since as texts "10" would come before "2". A multimap keeps both sessions
    // when two keys read as the same number.
    for (const auto& [position, saveForm] : saveForms.entries())
        byPosition.emplace(core::toInt(position), &saveForm);

    Queue queue;
    for (const auto& [position, saveForm] : byPosition)
        queue.emplace_back(std::make_shared<PondSessionClass>(_host))->SerialiseIn(*saveForm);
    return queue;
}

void SessionQueues::Load(const core::Value& startData)
{
    Clear();
    // Must be set before the loop below, or AddSession would drop each restored session. The sent
    // queue is assigned directly and so neither passes the time check nor moves its marks.
    _exists = true;
    _sentSessionQueue = Restore(startData["sentSessionQueue"]);
    for (const Session& session : Restore(startData["sessionQueue"]))
        AddSession(session);
}

void SessionQueues::Save(core::Value& record) const
{
    if (!_exists)
        return;
    record.set("sessionQueue", SaveForms(_sessionQueue));
    record.set("sentSessionQueue", SaveForms(_sentSessionQueue));
}

void SessionQueues::Clear()
{
    _exists = false;
    _sessionQueue.clear();
    _sentSessionQueue.clear();
    // The next start data may bring a server clock that is behind these marks.
    _lastClientStart = _lastSessionEnd = 0;
}

} // namespace tovan
