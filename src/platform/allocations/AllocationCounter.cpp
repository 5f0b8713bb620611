/*
 * Replaces the global `operator new` and `operator delete` to keep a running total per thread,
 * which a counter compares with the total at its creation. Deleting takes nothing off, so this
 * counts calls, not live blocks.
 */
#include "platform/allocations/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t threadTotal = 0;

} // namespace

allocations::AllocationCounter::AllocationCounter() : _start(threadTotal) {}

std::size_t allocations::AllocationCounter::count() const
{
    return threadTotal - _start;
}

// The array forms call these, or are a sanitizer's own matching pair.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++threadTotal;
    // `malloc(0)` may return null, which would pass for a failure.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size)
{
    void* const memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
