/*
 * Keeps commands in order and numbers them with two counters: the head's id and the id that the
 * next queued message will take. Queueing advances the tail counter and removing the first message
 * advances the head counter. Both counters are saved with the messages, so numbering goes on after
 * a reload.
 */
#include "lib/server/ServerMessageQueueClass.h"

#include <algorithm>

namespace lib {

void ServerMessageQueueClass::QueueMessage(QueuedServerMessageClass message)
{
    message.ScriptVars.set("checkSeq", _nextTailSequenceId++);
    _messages.push_back(std::move(message));
}

void ServerMessageQueueClass::RemoveFirstQueuedMessage()
{
    ++_headSequenceId;
    if (!_messages.empty())
        _messages.pop_front();
}

void ServerMessageQueueClass::ResetMessageQueue()
{
    _messages.clear();
    // With ids 5, 6 and 7 waiting, the tail goes back from 8 to 5, so the dropped ids are used
    // again.
    _nextTailSequenceId = _headSequenceId;
}

void ServerMessageQueueClass::ResetSequenceId(std::uint32_t sequenceId)
{
    // Given 10 and three waiting messages, they become 10, 11 and 12, and the next one queued gets
    // 13.
    _headSequenceId = _nextTailSequenceId = sequenceId;
    for (auto& message : _messages)
        message.ScriptVars.set("checkSeq", _nextTailSequenceId++);
}

const QueuedServerMessageClass* ServerMessageQueueClass::Find(std::string_view command) const
{
    const auto found = std::ranges::find(_messages, command, &QueuedServerMessageClass::CorePhpName);
    return found == _messages.end() ? nullptr : &*found;
}

core::Value ServerMessageQueueClass::SerialiseOut() const
{
    core::Value::List messages;
    for (const auto& message : _messages)
        messages.push_back(message.SerialiseOut());
    return core::Value::Map{{"headSequenceId", _headSequenceId},
                            {"nextTailSequenceId", _nextTailSequenceId},
                            {"messageQueue", std::move(messages)}};
}

void ServerMessageQueueClass::SerialiseIn(const core::Value& record)
{
    _headSequenceId = record["headSequenceId"].toUint(_headSequenceId);
    _nextTailSequenceId = record["nextTailSequenceId"].toUint(_nextTailSequenceId);

    _messages.clear();
    const core::Value& messages = record["messageQueue"];
    // A save tree returns the list as a map keyed "0", "1" and so on; looking up by position keeps
    // the order in either form.
    for (std::size_t position = 0; position < messages.size(); ++position)
        _messages.emplace_back().SerialiseIn(messages.isList() ? messages[position]
                                                               : messages[std::to_string(position)]);
}

} // namespace lib
