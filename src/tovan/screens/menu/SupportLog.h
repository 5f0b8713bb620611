#pragma once

#include "platform/core/Value.h"

/// The conversation with the game's operators as HTML. Times are Unix seconds by the server's clock.
namespace tovan::SupportLog {

std::string FormatMessage(bool fromOperator, std::string_view message, double created, double now);
/// The rows of the server's answer, oldest first. An incomplete row is left out.
std::string FormatHistory(const core::Value& rows, double now);

} // namespace tovan::SupportLog
