#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lib::Common {

/// What `format` does beyond the conventions of the device's locale.
struct NumberStyle {
    std::optional<std::string> decimalSeparator;
    std::optional<std::string> groupingSeparator;
    std::string prefix;
    std::string suffix;
};

/// The number with that many fraction digits, grouped as the device's locale does.
std::string format(double number, int precision, const NumberStyle& style = {});
std::string AmountToString(std::int64_t amount);
std::string NumberToString(double number, int precision = 0);

/// Cut towards zero to that many decimals, without grouping or trailing zeros.
std::string displayNumber(double number, unsigned decimals);

/// As the locale ("en_US") writes it when the currency is its own; else the number with the currency table's symbol.
std::string PriceToString(double price, int decimals, std::string_view locale, std::string_view currencyCode);

} // namespace lib::Common
