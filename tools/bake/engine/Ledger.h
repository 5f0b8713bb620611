#pragma once

#include "bake/engine/Plan.h"

#include <mutex>

namespace bake {

/// The record, kept inside the assets folder, of what each job last made and from what. It holds no dates and no
/// absolute paths, so the folder can be copied to another checkout. It lives for one bake and is safe on any thread.
class Ledger final {
public:
    explicit Ledger(core::Path assets);

    bool isCurrent(const Plan::Job& job) const;
    void record(const std::string& job, std::string fingerprint, std::vector<std::string> files);
    void invalidate(const std::string& job);
    /// Forgets the jobs for which the function is true.
    void forget(const std::function<bool(const std::string& job)>& isGone);

    /// The fingerprint of the job behind each file. Throws when two jobs make the same file.
    std::map<std::string, std::string> fingerprintsByFile() const;

    /// Also deletes the files that some job once made and none makes now.
    void save() const;

private:
    struct Entry {
        std::string fingerprint;
        std::vector<std::string> files;
    };

    core::Path _assets;
    mutable std::mutex _mutex;
    std::map<std::string, Entry> _entries;
    std::vector<std::string> _earlierFiles;
};

} // namespace bake
