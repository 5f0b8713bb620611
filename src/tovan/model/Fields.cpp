/*
 * Reads text records and numbers so that gaps and bad values turn into empty texts or zeros.
 */
#include "tovan/model/Fields.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovan {

int Saturated(double number)
{
    using Limits = std::numeric_limits<int>;
    // NaN is tested first, as it would pass through the clamp and has no defined conversion to
    // `int`; 3e9 gives 2147483647.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

int ReadCount(std::string_view text)
{
    return std::max(0, Saturated(core::toNumber(text)));
}

Fields::Fields(std::string_view text, std::string_view separator) : _fields(core::split(text, separator)) {}

std::string_view Fields::operator[](std::size_t index) const
{
    return index < size() ? std::string_view(_fields[index]) : std::string_view();
}

int Fields::Int(std::size_t index) const
{
    return core::toInt((*this)[index]);
}

} // namespace tovan
