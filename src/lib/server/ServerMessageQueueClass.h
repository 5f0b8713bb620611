#pragma once

#include "lib/server/QueuedServerMessageClass.h"

#include <deque>

namespace lib {

/// Commands that must reach a server in the order they were issued. Each is numbered in its variable "checkSeq": the
/// head with the id that the server expects next, the others counting on from it. A server client owns it.
class ServerMessageQueueClass final {
public:
    void QueueMessage(QueuedServerMessageClass message);
    void RemoveFirstQueuedMessage();
    /// Drops every message; the next one takes the head's id.
    void ResetMessageQueue();
    /// Renumbers the messages from that id.
    void ResetSequenceId(std::uint32_t sequenceId);

    /// Null when the queue is empty.
    QueuedServerMessageClass* FirstQueuedMessage() { return _messages.empty() ? nullptr : &_messages.front(); }
    /// The first message with that command, or null.
    const QueuedServerMessageClass* Find(std::string_view command) const;
    const std::deque<QueuedServerMessageClass>& Messages() const { return _messages; }
    int QueuedMessagesCount() const { return static_cast<int>(_messages.size()); }
    std::uint32_t SequenceId() const { return _headSequenceId; }

    core::Value SerialiseOut() const;
    /// Takes the record as it was written, or as a save tree gives it back.
    void SerialiseIn(const core::Value& record);

private:
    std::deque<QueuedServerMessageClass> _messages;
    std::uint32_t _headSequenceId = 0;
    std::uint32_t _nextTailSequenceId = 0;
};

} // namespace lib
