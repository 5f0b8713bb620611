#pragma once

#include <cstddef>

namespace allocations {

/// Counts the calls of `operator new` that its thread makes from its creation on. Linking this library replaces the
/// program's allocation functions, so it is for tests and measuring tools only.
class AllocationCounter final {
public:
    AllocationCounter();

    std::size_t count() const;

private:
    std::size_t _start;
};

} // namespace allocations
