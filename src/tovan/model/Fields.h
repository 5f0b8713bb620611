#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovan {

/// Drops the fraction and holds the number within the range of `int`. NaN gives 0.
int Saturated(double number);
/// A decimal text as a whole number that is never negative. What is not a number gives 0.
int ReadCount(std::string_view text);

/// One of the game's text records, split at its separator. A field that is missing reads as empty, or as 0.
class Fields final {
public:
    Fields(std::string_view text, std::string_view separator);

    std::size_t size() const { return _fields.size(); }
    std::string_view operator[](std::size_t index) const;
    int Int(std::size_t index) const;
    int Count(std::size_t index) const { return ReadCount((*this)[index]); }

private:
    std::vector<std::string> _fields;
};

} // namespace tovan
