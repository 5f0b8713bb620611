#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace core {

double SystemClock::unixSeconds() const
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double realSeconds()
{
    // Unlike the steady clock, this one goes on while the machine sleeps.
    timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace core
