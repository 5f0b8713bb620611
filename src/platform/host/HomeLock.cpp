#include "platform/host/HomeLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace host {

HomeLock::HomeLock(core::Path home) : _home(std::move(home))
{
    core::makePrivateFolder(_home);
    _descriptor = ::open((_home / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot write to the home folder " + _home.string());
    // Any other failure means a file system without locks, which is no reason not to play.
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(_descriptor);
        throw std::runtime_error("another copy is already running on " + _home.string() +
                                 "; close it, or give another folder with --home");
    }
}

HomeLock::~HomeLock()
{
    ::close(_descriptor);
}

} // namespace host
