#pragma once

#include "platform/core/Value.h"

#include <optional>

namespace lib {

/// One command for a server, as it waits in a `ServerMessageQueueClass`.
struct QueuedServerMessageClass {
    /// The form variables.
    core::Value ScriptVars;
    std::string CorePhpName;
    /// None when nobody is told of the answer.
    std::optional<std::string> CoreEventName;
    /// Replaces the server's root.
    std::optional<std::string> RootUrl;

    core::Value SerialiseOut() const;
    void SerialiseIn(const core::Value& record);
};

} // namespace lib
