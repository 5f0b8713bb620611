/*
 * Turns numbers, amounts and prices into display text, mostly through ICU. The general route is
 * format, which follows the device's locale; PriceToString leaves it when the price is in the
 * currency of the locale it was given, and displayNumber uses no locale at all.
 */
#include "lib/utils/Amounts.h"

#include "lib/locale/CurrencyClass.h"
#include "lib/locale/Loc.h"
#include "lib/utils/Log.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include <cmath>

namespace lib::Common {

namespace {

using icu::number::NumberFormatter;

std::string Write(const icu::number::LocalizedNumberFormatter& formatter, double number)
{
    UErrorCode status = U_ZERO_ERROR;
    std::string text;
    // ICU calls do nothing once status holds a failure, so one check at the end covers the whole
    // chain. On failure the plain number is returned.
    formatter.formatDouble(number, status).toString(status).toUTF8String(text);
    return U_SUCCESS(status) ? text : core::toText(number);
}

icu::UnicodeString CurrencyOf(const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    // Room for a three-letter currency code and its terminating zero.
    char16_t code[4] = {};
    ucurr_forLocale(locale.getName(), code, std::size(code), &status);
    return U_SUCCESS(status) ? code : u"";
}

} // namespace

std::string format(double number, int precision, const NumberStyle& style)
{
    const icu::Locale locale(std::string(Loc::DeviceLocale()).c_str());
    // Ties round away from zero, so 2.5 without decimals becomes 3, where ICU's default, half to
    // even, would give 2.
    auto formatter = NumberFormatter::withLocale(locale)
                         .precision(icu::number::Precision::fixedFraction(precision))
                         .roundingMode(UNUM_ROUND_HALFUP);
    if (style.decimalSeparator || style.groupingSeparator) {
        UErrorCode status = U_ZERO_ERROR;
        icu::DecimalFormatSymbols symbols(locale, status);
        if (style.decimalSeparator)
            symbols.setSymbol(symbols.kDecimalSeparatorSymbol, icu::UnicodeString::fromUTF8(*style.decimalSeparator));
        if (style.groupingSeparator)
            symbols.setSymbol(symbols.kGroupingSeparatorSymbol, icu::UnicodeString::fromUTF8(*style.groupingSeparator));
        formatter = formatter.symbols(symbols);
    }
    return style.prefix + Write(formatter, number) + style.suffix;
}

std::string AmountToString(std::int64_t amount)
{
    return format(static_cast<double>(amount), 0);
}

std::string NumberToString(double number, int precision)
{
    return format(number, precision);
}

std::string displayNumber(double number, unsigned decimals)
{
    // With two decimals, 2.519 is scaled to 251.9, cut to 251 and divided back to 2.51.
    const double scale = std::pow(10, decimals);
    return core::toText(core::toInt(number * scale) / scale);
}

std::string PriceToString(double price, int decimals, std::string_view locale, std::string_view currencyCode)
{
    OutputAppendText(fmt::format("Price {} for {} in {}", price, locale, currencyCode), LOG_GAME);
    const icu::Locale region(std::string(locale).c_str());
    // CurrencyOf gives an empty string when it fails, which an empty code would match; hence the
    // first test.
    if (!currencyCode.empty() && CurrencyOf(region) == icu::UnicodeString::fromUTF8(currencyCode)) {
        UErrorCode status = U_ZERO_ERROR;
        // The currency's own number of fraction digits applies here, not decimals: 1234.5 in
        // "en_US" and "USD" gives "$1,234.50".
        return Write(NumberFormatter::withLocale(region).unit(icu::CurrencyUnit(currencyCode, status)), price);
    }
    const CurrencyClass currency(currencyCode);
    const std::string symbol(currency.Symbol());
    return format(price, decimals, currency.Pre() ? NumberStyle{.prefix = symbol} : NumberStyle{.suffix = symbol});
}

} // namespace lib::Common
