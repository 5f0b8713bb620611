#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace lib {

/// Sums the progress of several loads into one fraction that never falls back.
class DynamicLoadingManagerClass final {
public:
    struct Progress {
        double bytesLoaded = 0;
        double bytesTotal = 0;
    };

    /// Takes a function that tells how far one loader or sound has come.
    void Register(std::function<Progress()> load) { _loads.push_back(std::move(load)); }

    double Completion()
    {
        Progress sum;
        for (const auto& load : _loads) {
            const Progress progress = load();
            sum = {sum.bytesLoaded + progress.bytesLoaded, sum.bytesTotal + progress.bytesTotal};
        }
        return _best = std::max(_best, sum.bytesTotal > 0 ? sum.bytesLoaded / sum.bytesTotal : 0);
    }

private:
    std::vector<std::function<Progress()>> _loads;
    double _best = 0;
};

} // namespace lib
