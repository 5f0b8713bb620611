#pragma once

#include "tovan/model/Settings.h"

#include <string>

namespace lib {
class RandomClass;
}

namespace tovan {

/// One of a koi's four abilities, on a scale of 0 to 10. The koi is born with the base, and training can take the value
/// as far as the cap.
class Attribute final {
public:
    /// Between the base, the cap and the value in an attribute's text.
    static constexpr std::string_view SEPARATOR = "^";

    explicit Attribute(int base = 0, int cap = Settings::MAX_ATTRIBUTE, int value = 0)
        : _base(base), _cap(cap), _value(value)
    {
    }

    int Base() const { return _base; }
    int Cap() const { return _cap; }
    int Value() const { return _value; }
    /// Held within base and cap; where they conflict the base wins.
    void SetValue(int value);

    /// The value mapped linearly onto a range: `min` at 0 and `max` at 10.
    double GetGameValue(double min, double max) const;

    /// Reads "base^cap^value".
    void InitialiseFromString(std::string_view text);
    std::string toData() const;
    void InitialiseFromRandom(lib::RandomClass& generator);

private:
    int _base;
    int _cap;
    int _value;
};

} // namespace tovan
