/*
 * Keeps a value between a base and a cap, maps it onto a range for the game, and reads, writes or
 * rolls all three numbers.
 */
#include "tovan/model/Attribute.h"

#include "lib/utils/RandomClass.h"
#include "tovan/model/Fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace tovan {

void Attribute::SetValue(int value)
{
    // The order decides a conflict: with base 7 and cap 5, a 9 becomes 5 and then 7.
    _value = std::max(std::min(value, _cap), _base);
}

double Attribute::GetGameValue(double min, double max) const
{
    return _value * (max - min) / Settings::MAX_ATTRIBUTE + min;
}

void Attribute::InitialiseFromString(std::string_view text)
{
    const Fields fields(text, SEPARATOR);
    _base = fields.Count(0);
    _cap = fields.Count(1);
    // Comes last, because it needs the new base and cap.
    SetValue(fields.Count(2));
}

std::string Attribute::toData() const
{
    return fmt::format("{}{}{}{}{}", _base, SEPARATOR, _cap, SEPARATOR, _value);
}

void Attribute::InitialiseFromRandom(lib::RandomClass& generator)
{
    constexpr int SPREAD = 4;
    _base = generator.GetIntegerRange(0, SPREAD);
    // The cap is at least 6 and the base at most 4, so the range for the value is not empty.
    _cap = Settings::MAX_ATTRIBUTE - generator.GetIntegerRange(0, SPREAD);
    _value = generator.GetIntegerRange(_base, _cap);
}

} // namespace tovan
