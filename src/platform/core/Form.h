#pragma once

#include "platform/core/Value.h"

// Form variables: name=value pairs joined by "&". In memory they are a map of texts.

namespace core {

/// A list is written as its key once for each item. Null values are left out.
std::string encodeForm(const Value& variables);
/// A key that is repeated becomes a list. A pair without "=" has an empty value.
Value decodeForm(std::string_view text);

/// Escapes all but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
/// Reads "+" as a space and leaves a malformed escape as it stands.
std::string percentDecode(std::string_view text);

} // namespace core
