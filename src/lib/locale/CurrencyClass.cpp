/*
 * Looks up a currency's symbol and its side of the number in a fixed table. The constructor copies
 * the matching row, or keeps a fall-back row, so the accessors need no further lookup.
 */
#include "lib/locale/CurrencyClass.h"

#include <algorithm>

namespace lib {

namespace {

constexpr bool BEFORE = true;
constexpr bool AFTER = false;

// The search runs from the top and does not rely on the alphabetical order, but a second row with
// the same code would never be found. The views in a row point at string literals, so copied rows
// stay valid.
constexpr CurrencyClass::Row CURRENCIES[] = {
    {"AED", "AED", AFTER},    {"ARS", "$", BEFORE},    {"AUD", "A$", BEFORE},   {"BGN", "lev", AFTER},
    {"BHD", "BD", BEFORE},    {"BOB", "Bs", BEFORE},   {"BRL", "B$", BEFORE},   {"CAD", "C$", BEFORE},
    {"CHF", "Fr.", AFTER},    {"CLP", "$", BEFORE},    {"CNY", "¥", BEFORE},    {"COP", "$", BEFORE},
    {"CRC", "₡", BEFORE},     {"CZK", "Kč", BEFORE},   {"DKK", "kr", AFTER},    {"DOP", "RD$", BEFORE},
    {"EGP", "E£", BEFORE},    {"EUR", "€", BEFORE},    {"GBP", "£", BEFORE},    {"GTQ", "Q", BEFORE},
    {"HKD", "HK$", BEFORE},   {"HNL", "L", BEFORE},    {"HRK", "kn", AFTER},    {"HUF", "Ft", AFTER},
    {"IDR", "Rp", BEFORE},    {"ILS", "₪", BEFORE},    {"INR", "₹", BEFORE},    {"ISK", "kr", AFTER},
    {"JOD", "JD", AFTER},     {"JPY", "¥", BEFORE},    {"KRW", "₩", BEFORE},    {"LTL", "Lt", AFTER},
    {"LVL", "Ls", BEFORE},    {"MOP", "MOP$", BEFORE}, {"MXN", "Mex$", BEFORE}, {"MYR", "RM", BEFORE},
    {"NIO", "C$", BEFORE},    {"NOK", "kr", AFTER},    {"NZD", "NZ$", BEFORE},  {"PEN", "S/.", AFTER},
    {"PHP", "PhP", AFTER},    {"PLN", "zł", AFTER},    {"PYG", "₲", BEFORE},    {"QAR", "QR", AFTER},
    {"RON", "LEU", AFTER},    {"RSD", "RSD", AFTER},   {"RUB", "pyб", AFTER},   {"SAR", "SR", AFTER},
    {"SEK", "kr", AFTER},     {"SGD", "S$", BEFORE},   {"THB", "฿", BEFORE},    {"TRY", "₺", BEFORE},
    {"TWD", "NT$", BEFORE},   {"UAH", "₴", BEFORE},    {"USD", "$", BEFORE},    {"UYU", "$U", BEFORE},
    {"VEF", "Bs.F.", BEFORE}, {"VND", "₫", AFTER},     {"ZAR", "R", BEFORE},
};

} // namespace

std::span<const CurrencyClass::Row> CurrencyClass::SupportedCurrencies()
{
    return CURRENCIES;
}

CurrencyClass::CurrencyClass(std::string_view isoCode) : _row{"", "?", BEFORE}
{
    // The code must match exactly, capitals included: "SEK" gives "kr" after the number, while
    // "sek" keeps the fall-back row with its empty code and "?".
    if (const Row* row = std::ranges::find(CURRENCIES, isoCode, &Row::isoCode); row != std::end(CURRENCIES))
        _row = *row;
}

} // namespace lib
