#pragma once

#include "tovan/model/protocol/CommandAnswer.h"

/// The conversation with the game's operators as HTML. Times are Unix seconds by the server's clock.
namespace tovan::SupportLog {

std::string FormatMessage(bool fromOperator, std::string_view message, double created, double now);
/// Oldest first.
std::string FormatHistory(std::vector<CommandAnswer::SupportHistory::Message> messages, double now);

} // namespace tovan::SupportLog
