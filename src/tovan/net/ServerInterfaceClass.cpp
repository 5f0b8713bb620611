/*
 * Posts commands to the game server, reads its answers, and lets the offline server answer when it
 * cannot be reached. A queued command waits until it is the head; `SendFirstQueuedMessage` posts
 * it and marks it awaited. Its answer passes `CheckSequence` and `ApplyResult` before
 * `AcknowledgeHead` removes it and posts the next. Calls into the game and dispatched events may
 * reset the queue in the middle of a method, so `_resets` is compared afterwards before the head
 * is touched again.
 */
#include "tovan/net/ServerInterfaceClass.h"

#include "lib/platforms/CatchErrors.h"
#include "platform/core/Form.h"
#include "platform/core/Json.h"
#include "platform/host/Device.h"
#include "tovan/model/protocol/CommandAnswer.h"
#include "tovan/model/protocol/CommandForm.h"
#include "tovan/model/protocol/ResultCode.h"
#include "tovan/model/protocol/ServerCommand.h"
#include "tovan/model/protocol/ServerPath.h"
#include "tovan/net/OfflineTovanServerClass.h"

#include <fmt/format.h>

namespace tovan {

namespace {

/// Why the head cannot be posted with that id; empty when it can.
std::string FaultOfHead(const lib::QueuedServerMessageClass& head, std::uint32_t sequenceId)
{
    if (!head.ScriptVars.isMap())
        return "queuedServerMessage.ScriptVars == null!";
    if (head.CorePhpName.empty())
        return "CorePhpName == null!";
    // The number a message carries must be the queue's current one. A missing number reads as -1,
    // which is below every sequence id and so counts as a fault too.
    if (const core::Value& checkSeq = head.ScriptVars["checkSeq"]; checkSeq.toNumber(-1) != sequenceId)
        return fmt::format("Wrong sequenceId: {}, should be: {}", sequenceId, checkSeq.toText());
    return {};
}

} // namespace

ServerInterfaceClass::ServerInterfaceClass(ServerClientHost& game, lib::LogFunction log)
    : _game(game), _log(std::move(log))
{
}

// Sending

void ServerInterfaceClass::CommonServerRequest(const Message& message)
{
    // Queued before anything is answered, so a command that the offline server answers below still
    // waits for the real one.
    const bool isQueued = ServerCommand::IsQueued(message.CorePhpName);
    if (isQueued)
        _outgoingMessageQueue.QueueMessage(message);

    // While offline, a direct command gets just the offline answer and is not posted. Posting the
    // head is the attempt to find the server again. An error report does not trigger it: a faulty
    // head calls `HandleError`, and if that sent a report, the two could go on calling each other.
    if (_offline) {
        DispatchOfflineResponse(message);
        if (message.CorePhpName != ServerCommand::REPORT_ERROR)
            SendFirstQueuedMessage();
    } else if (isQueued) {
        SendFirstQueuedMessage();
    } else {
        SendServerRequest(message);
    }
}

bool ServerInterfaceClass::SendFirstQueuedMessage()
{
    Message* head = _outgoingMessageQueue.FirstQueuedMessage();
    // One command at a time: the next waits until the head is acknowledged, answered offline or
    // dropped by a reset.
    if (_awaitingQueuedMessageResponse || !head)
        return false;
    // Answers need the pond, but the pond needs the start data: whatever stands before those cannot wait for it.
    if (!_game.IsPondCreated() && !_outgoingMessageQueue.Find(ServerCommand::GET_GAME_START_DATA))
        return false;
    if (const std::string fault = FaultOfHead(*head, _outgoingMessageQueue.SequenceId()); !fault.empty()) {
        _game.HandleError("SendFirstQueuedMessage:  " + fault, false);
        return false;
    }

    // Written to the queue's own message, not to a copy, so the mark stays on the command if it
    // has to be posted again.
    if (_offline)
        head->ScriptVars.set(CommandForm::OFFLINE, "");
    // Has to be set before posting, and stays on the head because `AcknowledgeHead` compares the
    // answer's number with it.
    head->ScriptVars.set(CommandForm::SEQ, _outgoingMessageQueue.SequenceId());
    SendServerRequest(*head);
    // Comes before the next line, which dispatches `CHANGE`. A listener that called
    // `SetServerIsOffline(true)` would otherwise find a head that is awaited but not in flight,
    // and have it answered offline.
    _headInFlight = true;
    SetAwaitingQueuedMessageResponse(true);
    return true;
}

void ServerInterfaceClass::SendServerRequest(const Message& message)
{
    // A queued command that arrives again, with the number, the command and the first two arguments of the last one
    // done, is answered as before; any other would be done again.
    const host::HttpRequest request{.url = message.RootUrl.value_or(_rootUrl) + ServerPath::Script(message.CorePhpName),
                                    .method = host::HttpMethod::Post,
                                    .body = core::encodeForm(message.ScriptVars),
                                    .sendAtMostOnce = !ServerCommand::IsQueued(message.CorePhpName)};
    // The message is copied, since the head may have left the queue when the response comes. The
    // counter is kept by value: sent at 2 and answered at 3, the request belongs to a queue that
    // has been dropped, and its response is stale.
    host::Device::current().http().send(request,
                                        {*this, [this, message, resets = _resets](const host::HttpResponse& response) {
                                             OnResponse(message, resets != _resets, response);
                                         }});
    if (message.CorePhpName != ServerCommand::REPORT_ERROR)
        _sent.Add(request.url + "?" + request.body);
}

// Receiving

void ServerInterfaceClass::OnResponse(const Message& message, bool isStale, const host::HttpResponse& response)
{
    if (GetServerVersion() != eVersionLive)
        Log(fmt::format("{} ended with status {} {}", message.CorePhpName, response.status, response.error));
    // A stale response must not clear the flag, because a new head may have been posted since the
    // reset. This also has to precede `SetServerIsOffline`, which answers the head offline only
    // once it is no longer in flight.
    if (!isStale && ServerCommand::IsQueued(message.CorePhpName))
        _headInFlight = false;
    // Even a stale failure counts here, as it tells of the connection and not of the command.
    if (!response.ok()) {
        SetServerIsOffline(true);
        // The game has wiped itself for a reset and cannot go on without some answer.
        if (!isStale && message.CorePhpName == ServerCommand::RESET_ACCOUNT)
            DispatchOfflineResponse(message);
        return;
    }
    if (isStale || !ServerCommand::IsAnswerRead(message.CorePhpName))
        return;

    try {
        Common_CompleteHandler_call(response.body, message.CoreEventName);
    } catch (const std::exception& error) {
        if (!lib::HandlersCatchErrors())
            throw;
        _game.HandleError(
            fmt::format("[catch Common_CompleteHandler] Error: {} {}", lib::ErrorText(error), error.what()), false);
    }
}

void ServerInterfaceClass::Common_CompleteHandler_call(const std::string& text,
                                                       const std::optional<std::string>& eventName)
{
    // Listeners and the game's handlers may reset the queue while the answer is applied. The head
    // would then no longer be the command that was answered, and must not be removed.
    const unsigned resets = _resets;
    SetServerIsOffline(false);
    _received.Add(text);

    // A server may print warnings before its answer.
    const std::size_t indexOfResult = text.find(std::string(CommandAnswer::RESULT) + "=");
    // The head stays awaited but is no longer in flight, so going offline later gets it answered
    // by the offline server.
    if (indexOfResult == std::string::npos) {
        Log("ServerInterfaceClass.Common_CompleteHandler_call indexOfResult < 0");
        return;
    }
    const core::Value answer = core::decodeForm(std::string_view(text).substr(indexOfResult));
    if (CheckSequence(answer) && ApplyResult(answer, eventName) && resets == _resets)
        AcknowledgeHead(answer, eventName);
}

bool ServerInterfaceClass::CheckSequence(const core::Value& answer)
{
    // A new number from the server is adopted without comparison and takes precedence over `SEQ`.
    // Otherwise an answer without a number passes, while one numbered 11 is refused with an error
    // when the queue stands at 12.
    if (const core::Value* reset = answer.find(CommandAnswer::SEQ_RESET)) {
        _outgoingMessageQueue.ResetSequenceId(reset->toUint());
        return true;
    }
    const core::Value* seq = answer.find(CommandForm::SEQ);
    if (!seq || seq->toUint() == _outgoingMessageQueue.SequenceId())
        return true;
    _game.HandleError(fmt::format("ServerInterfaceClass::Common_CompleteHandler_call() ResponseSequence({}) != "
                                  "_outgoingMessageQueue.SequenceId({}){}",
                                  seq->toText(), _outgoingMessageQueue.SequenceId(), core::toJson(answer)),
                      false);
    return false;
}

bool ServerInterfaceClass::ApplyResult(const core::Value& answer, const std::optional<std::string>& eventName)
{
    const std::string result = CommandAnswer::ResultOf(answer);
    if (result == ResultCode::RESETTING_CLIENT) {
        _game.ServerResettingClient();
        return false;
    }
    // The special results below are reached only because `IsOk` accepts them as well.
    if (!ResultCode::IsOk(result)) {
        _game.HandleError("ServerInterfaceClass.Common_CompleteHandler_call Error: result is NOT ok " +
                              core::percentDecode(core::encodeForm(answer)),
                          false);
        return false;
    }

    Log("ServerInterfaceClass.Common_CompleteHandler_call Received " + _received.last);
    // The server did respond, so the client was just set online and is now set back. If the head
    // was the command answered, it gets its offline answer here and stays queued.
    if (result == ResultCode::DATABASE_OFFLINE) {
        SetServerIsOffline(true);
        return false;
    }
    if (result == ResultCode::OUTDATED_CLIENT) {
        _game.ShowClientNeedsToBeUpdated();
        return false;
    }
    // The answer is not delivered, yet the command counts as done and may be acknowledged.
    if (result == ResultCode::EXPIRED_HASH)
        _game.SessionExpired();
    else
        Deliver(eventName, answer);
    return true;
}

void ServerInterfaceClass::AcknowledgeHead(const core::Value& answer, const std::optional<std::string>& eventName)
{
    const Message* head = _outgoingMessageQueue.FirstQueuedMessage();
    if (!_awaitingQueuedMessageResponse || !head)
        return;
    // After a renumbering the head still bears its old number, so it is recognised by its event
    // name instead. An answer with neither sign, such as one to a direct command, leaves the head
    // in place.
    const bool wasRenumbered = answer.has(CommandAnswer::SEQ_RESET) && eventName == head->CoreEventName;
    const bool hasItsId = answer.has(CommandForm::SEQ) &&
                          answer[CommandForm::SEQ].toNumber() == head->ScriptVars[CommandForm::SEQ].toNumber();
    if (!wasRenumbered && !hasItsId)
        return;

    // The head goes first, so that whoever hears of the change cannot post it again.
    _outgoingMessageQueue.RemoveFirstQueuedMessage();
    // Needed before the next line, which posts nothing while an answer is awaited. If a `CHANGE`
    // listener has already posted the new head, that line does nothing.
    SetAwaitingQueuedMessageResponse(false);
    SendFirstQueuedMessage();
}

// Skips the sequence and result checks and goes straight to `Deliver`, so an offline answer never
// removes a command from the queue.
void ServerInterfaceClass::DispatchOfflineResponse(const Message& message)
{
    Deliver(message.CoreEventName, core::decodeForm(OfflineTovanServerClass::GetServerResponse(
                                       message.CorePhpName, message.ScriptVars, _game)));
}

void ServerInterfaceClass::Deliver(const std::optional<std::string>& eventName, core::Value answer)
{
    if (!eventName)
        return;
    const std::string type = std::string(ServerResponseEvent::PREFIX) + *eventName;
    ServerResponseEvent event(type, std::move(answer));
    dispatch(event);
}

// The connection

ServerInterfaceClass::Connection ServerInterfaceClass::ConnectionState() const
{
    // Takes precedence over being offline, so an attempt to reach the server again shows as
    // refreshing.
    if (_awaitingQueuedMessageResponse)
        return COMMUNICATIONS_REFRESHING;
    return _offline ? COMMUNICATIONS_OFF : COMMUNICATIONS_ON;
}

void ServerInterfaceClass::SetServerIsOffline(bool offline)
{
    // The flag changes before the event, so listeners see the new state. The check below runs even
    // without a change, because an attempt that fails while already offline must still end its
    // wait.
    if (std::exchange(_offline, offline) != offline)
        dispatch(CHANGE);
    // A head that is still under way may yet be answered; giving it up would get it posted twice.
    if (_offline && _awaitingQueuedMessageResponse && !_headInFlight)
        AnswerHeadOffline();
}

void ServerInterfaceClass::AnswerHeadOffline()
{
    const unsigned resets = _resets;
    Message& head = *_outgoingMessageQueue.FirstQueuedMessage();
    head.ScriptVars.set(CommandForm::OFFLINE, "");
    // Read before the dispatch, since a listener may reset the queue and leave `head` dangling.
    const bool headIsStartData = head.CorePhpName == ServerCommand::GET_GAME_START_DATA;
    DispatchOfflineResponse(head);
    if (resets != _resets)
        return;
    // Ends the wait but keeps the command queued, so that it can be posted to the real server
    // later.
    SetAwaitingQueuedMessageResponse(false);

    // No further command comes before the game has started, so start data behind the head would wait for ever.
    if (const Message* startData = _outgoingMessageQueue.Find(ServerCommand::GET_GAME_START_DATA);
        startData && !headIsStartData)
        DispatchOfflineResponse(*startData);
}

void ServerInterfaceClass::SetAwaitingQueuedMessageResponse(bool awaiting)
{
    if (std::exchange(_awaitingQueuedMessageResponse, awaiting) != awaiting)
        dispatch(CHANGE);
}

// The queue's life

void ServerInterfaceClass::SaveMessageQueueToCache(core::Value& saveTree) const
{
    core::Value serverData;
    if (!_hash.empty())
        serverData.set("hash", _hash);
    serverData.set("outgoingMessageQueue", _outgoingMessageQueue.SerialiseOut());
    saveTree.set("serverData", std::move(serverData));
}

void ServerInterfaceClass::LoadMessageQueueFromCache(const core::Value& saveTree)
{
    const core::Value& serverData = saveTree["serverData"];
    // A save without a hash keeps the present one.
    _hash = serverData["hash"].toText(_hash);
    if (const core::Value* queue = serverData.find("outgoingMessageQueue"))
        _outgoingMessageQueue.SerialiseIn(*queue);
}

void ServerInterfaceClass::ResetServerMessageQueue()
{
    // Turns the requests under way stale. The rest is cleared before the wait ends, since that
    // dispatches `CHANGE` and a listener may queue or post anew.
    ++_resets;
    _outgoingMessageQueue.ResetMessageQueue();
    _headInFlight = false;
    SetAwaitingQueuedMessageResponse(false);
}

} // namespace tovan
