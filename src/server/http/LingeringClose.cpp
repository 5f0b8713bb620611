/*
 * Keeps duplicates of refused clients' sockets open and drains them on a thread of its own. Each
 * turn reads from every socket in the list and closes those that have ended, failed or passed
 * their deadline; the mutex guards the list between add and the thread.
 */
#include "server/http/LingeringClose.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>

namespace server {

namespace {

using namespace std::chrono_literals;

constexpr auto LINGER = 3s;
constexpr auto PAUSE = 5ms;
constexpr std::size_t MAX_LINGERERS = 32;
constexpr int READS_PER_TURN = 16;

/// False once the client has stopped sending.
bool discardInput(int socket)
{
    char buffer[1 << 16];
    for (int read = 0; read < READS_PER_TURN; ++read)
        if (const auto bytes = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT); bytes <= 0)
            return bytes < 0 && errno == EAGAIN;
    return true;
}

} // namespace

LingeringClose::LingeringClose() : _thread(std::bind_front(&LingeringClose::work, this)) {}

LingeringClose::~LingeringClose()
{
    // Assigning an empty thread stops and joins the old one, so the list is no longer shared
    // below.
    _thread = {};
    for (const Lingerer& lingerer : _lingerers)
        close(lingerer.socket);
}

void LingeringClose::add(int socket)
{
    const std::lock_guard lock(_mutex);
    // When the list is full or the duplication fails, the client simply gets no lingering.
    if (_lingerers.size() < MAX_LINGERERS)
        if (const int copy = fcntl(socket, F_DUPFD_CLOEXEC, 0); copy >= 0)
            _lingerers.push_back({copy, std::chrono::steady_clock::now() + LINGER});
    _added.notify_one();
}

void LingeringClose::work(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    while (_added.wait(lock, stop, [this] { return !_lingerers.empty(); }) && !stop.stop_requested()) {
        std::erase_if(_lingerers, [](const Lingerer& lingerer) {
            const bool isOver = !discardInput(lingerer.socket) || std::chrono::steady_clock::now() > lingerer.deadline;
            if (isOver)
                close(lingerer.socket);
            return isOver;
        });
        // Waiting releases the mutex, which lets add in between turns.
        _added.wait_for(lock, stop, PAUSE, [] { return false; });
    }
}

} // namespace server
