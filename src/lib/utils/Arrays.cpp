/*
 * Flattens a loosely typed list or map into a plain array of numbers; the integer form converts
 * the result of the double form.
 */
#include "lib/utils/Arrays.h"

#include "platform/core/Numbers.h"

namespace lib::Common {

namespace {

/// Keys come from outside, and an array is as long as the largest.
constexpr double INDEX_LIMIT = 1 << 16;

} // namespace

std::vector<int> ObjectToIntArray(const core::Value& object)
{
    std::vector<int> integers;
    for (const double number : ObjectToNumberArray(object))
        integers.push_back(core::toInt(number));
    return integers;
}

std::vector<double> ObjectToNumberArray(const core::Value& object)
{
    std::vector<double> numbers;
    for (const core::Value& item : object.items())
        numbers.push_back(item.toNumber());
    for (const auto& [key, value] : object.entries()) {
        const std::size_t index = core::toUint(key);
        // The key must be the index's exact decimal form, so "07" and "abc" are skipped. The limit
        // keeps the array to 65536 elements at most.
        if (index >= INDEX_LIMIT || key != std::to_string(index))
            continue;
        // Grows but never shrinks, as keys may come in any order: a lone key "2" gives three
        // elements, the first two 0.
        numbers.resize(std::max(numbers.size(), index + 1));
        numbers[index] = value.toNumber();
    }
    return numbers;
}

} // namespace lib::Common
