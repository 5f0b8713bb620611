#pragma once

#include <string>

namespace tovan {

class ModelHost;

/// The names of the skin patterns, and the names that koi get from their looks. They are the same in every language.
class FishNamesClass final {
public:
    FishNamesClass() = delete;

    /// Such as "Akadai Sutato". An index outside its table counts as 0.
    static std::string Name(int patternIndex, int baseColourIndex, int spotColourIndex);
    /// An index outside the table is reported silently and gives the empty text.
    static std::string PatternName(ModelHost& host, int patternIndex);
};

} // namespace tovan
