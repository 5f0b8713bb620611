#pragma once

#include "platform/core/Value.h"
#include "tovan/model/protocol/CommandAnswer.h"
#include "tovan/model/protocol/CommandForm.h"

#include <optional>

namespace server {

class Account;
struct Command;

/// What a command does to its account. It gives the answer's variables, "result" first.
using Handler = core::Value (*)(Account& account, const Command& command);

struct CommandKind {
    std::string_view name;
    /// Whether it comes through the client's ordered queue, with a sequence number.
    bool queued;
    Handler handler;
};

/// One request of a client, checked as far as that can be done without its account.
struct Command {
    /// Throws `BadRequest`.
    static Command parse(const CommandKind& kind, std::string_view body);

    std::string device() const { return variables[tovan::CommandForm::DEVICE].toText(); }
    std::string hash() const { return variables[tovan::CommandForm::HASH].toText(); }
    /// The client had given up waiting for this command, or never waited.
    bool isMarkedOffline() const { return variables.has(tovan::CommandForm::OFFLINE); }

    /// The answer's text, with the sequence number of a queued command echoed.
    std::string encodeAnswer(core::Value answer) const;

    const CommandKind* kind;
    core::Value variables;
    std::optional<std::uint32_t> seq;
    /// Whether the receipts of the test store and of the local billing count.
    bool acceptTestPurchases = false;
};

/// Null for a name that is no command.
const CommandKind* findCommand(std::string_view name);

/// An answer that has only its result so far.
inline core::Value result(std::string_view code = tovan::ResultCode::OK)
{
    return tovan::CommandAnswer::WithResult(code);
}

} // namespace server
