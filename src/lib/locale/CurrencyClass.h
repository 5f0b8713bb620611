#pragma once

#include <span>
#include <string_view>

namespace lib {

/// How a currency's symbol is written beside a price. An unknown currency has "?" before the number.
class CurrencyClass {
public:
    struct Row {
        std::string_view isoCode;
        std::string_view symbol;
        bool beforeNumber;
    };

    static std::span<const Row> SupportedCurrencies();

    explicit CurrencyClass(std::string_view isoCode);

    std::string_view Symbol() const { return _row.symbol; }
    bool Pre() const { return _row.beforeNumber; }
    /// Every code has a row, if only the fall-back.
    bool IsValid() const { return !_row.symbol.empty(); }

private:
    Row _row;
};

} // namespace lib
