#pragma once

#include "platform/core/Value.h"

#include <optional>

namespace core {

/// Throws `std::runtime_error`, naming the source, when the text is not JSON or nests more than 64 deep.
/// Of a key that is given twice the last value counts.
Value parseJson(std::string_view text, std::string_view sourceName = "text");
std::optional<Value> tryParseJson(std::string_view text);
/// With each number as the text that it is written as, so that an id longer than a double holds is kept whole.
std::optional<Value> tryParseJsonWithNumberTexts(std::string_view text);

/// On one line. Numbers that are not finite become null, and malformed UTF-8 is replaced.
std::string toJson(const Value& value);

} // namespace core
