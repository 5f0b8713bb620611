/*
 * Cuts a command line into arguments over a view that shrinks with each read. The line must
 * outlive the object and the words it returns, which are views into it.
 */
#include "driver/Arguments.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <stdexcept>
#include <utility>

namespace driver {

namespace {

constexpr const char* BLANKS = " \t";
constexpr double MAX_MAGNITUDE = 1e9;

} // namespace

std::string_view Arguments::word()
{
    const std::size_t start = _rest.find_first_not_of(BLANKS);
    if (start == _rest.npos)
        throw std::invalid_argument("an argument is missing");
    // At the last word the search gives npos; the length is then too large, and substr() cuts it
    // to what is left.
    const std::string_view word = _rest.substr(start, _rest.find_first_of(BLANKS, start) - start);
    _rest.remove_prefix(start + word.size());
    return word;
}

double Arguments::number()
{
    const std::string_view digits = word();
    const double number = core::toNumber(digits);
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(number) <= MAX_MAGNITUDE))
        throw std::invalid_argument("\"" + std::string(digits) + "\" is not a usable number");
    return number;
}

double Arguments::seconds()
{
    const double seconds = number();
    if (seconds < 0)
        throw std::invalid_argument("a time cannot be negative");
    return seconds;
}

core::Point Arguments::point()
{
    // Braces evaluate from left to right, so x is read before y.
    return {number(), number()};
}

std::string Arguments::text()
{
    if (_rest.size() < 2)
        throw std::invalid_argument("the text is missing");
    return std::string(std::exchange(_rest, {}).substr(1));
}

void Arguments::end() const
{
    if (const std::string_view extra = core::trim(_rest); !extra.empty())
        throw std::invalid_argument("\"" + std::string(extra) + "\" is one argument too many");
}

} // namespace driver
