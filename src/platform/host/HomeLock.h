#pragma once

#include "platform/core/Files.h"

namespace host {

/// Makes the home folder and keeps a second copy of the program out of it. The lock ends with the process, however
/// that ends. The device owns it.
class HomeLock final {
public:
    /// Throws when another copy holds the folder.
    explicit HomeLock(core::Path home);
    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;
    ~HomeLock();

    const core::Path& home() const { return _home; }

private:
    core::Path _home;
    int _descriptor;
};

} // namespace host
