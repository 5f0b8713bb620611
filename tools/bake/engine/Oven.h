#pragma once

#include "bake/engine/Plan.h"

namespace bake {

class Ledger;

/// Brings an assets folder up to date with a plan: runs the jobs whose sources changed, packs the atlases they touch
/// and removes what is no longer made.
class Oven final {
public:
    struct Options {
        core::Path assets;
        unsigned threads = 1;
        /// When given, only the jobs and sheets whose names hold one of these texts are run.
        std::vector<std::string> only;
    };

    explicit Oven(Options options) : _options(std::move(options)) {}

    /// Gives the number of jobs run. When some fail the others still run, and then this throws, naming each failure.
    std::size_t bake(const Plan& plan) const;
    /// Gives the files written.
    std::vector<core::Path> drawSheets(const Plan& plan, const core::Path& folder) const;

private:
    bool isWanted(const std::string& name) const;
    std::size_t runOutdated(std::vector<Plan::Job> jobs, Ledger& ledger) const;

    Options _options;
};

} // namespace bake
