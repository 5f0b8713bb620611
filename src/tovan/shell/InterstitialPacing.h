#pragma once

#include <algorithm>
#include <span>

namespace tovan {

/// Spaces interstitial adverts out by a list of intervals, of which the last repeats. The controller owns it.
class InterstitialPacing final {
public:
    /// All in seconds. A yes moves the schedule on.
    bool Allow(double now, std::span<const double> intervals)
    {
        if (intervals.empty() || now <= _lastAllowed + intervals[std::min(_allowedCount, intervals.size() - 1)])
            return false;
        _lastAllowed = now;
        ++_allowedCount;
        return true;
    }

private:
    double _lastAllowed = 0;
    std::size_t _allowedCount = 0;
};

} // namespace tovan
