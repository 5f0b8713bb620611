#pragma once

#include "platform/core/Geometry.h"

#include <string>

namespace driver {

/// Takes a command line apart from left to right. What is missing, malformed or left over throws
/// `std::invalid_argument`.
class Arguments final {
public:
    explicit Arguments(std::string_view line) : _rest(line) {}

    std::string_view word();
    double number();
    double seconds();
    core::Point point();
    /// All the rest, after the one blank that parts it from what came before.
    std::string text();
    void end() const;

private:
    std::string_view _rest;
};

} // namespace driver
