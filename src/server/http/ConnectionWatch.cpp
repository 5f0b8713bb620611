#include "server/http/ConnectionWatch.h"

#include <malloc.h>
#include <sys/socket.h>

#include <functional>

namespace server {

namespace {

using namespace std::chrono_literals;

constexpr auto TURN = 100ms;
/// glibc keeps what a thread's pool has freed unless asked, and after a large block it serves blocks of that size from
/// the pool too.
constexpr std::size_t TRIM_AFTER_BYTES = 1 << 20;

} // namespace

ConnectionWatch::ConnectionWatch(Clock::duration requestTime)
    : _requestTime(requestTime), _thread(std::bind_front(&ConnectionWatch::work, this))
{
}

ConnectionWatch::~ConnectionWatch() = default;

void ConnectionWatch::watch(const void* connection, int socket)
{
    const std::lock_guard lock(_mutex);
    _watched[connection] = {socket, Clock::now() + _requestTime, true};
}

void ConnectionWatch::pause(const void* connection)
{
    const std::lock_guard lock(_mutex);
    if (const auto watched = _watched.find(connection); watched != _watched.end())
        watched->second.isTimed = false;
}

void ConnectionWatch::restart(const void* connection)
{
    const std::lock_guard lock(_mutex);
    if (const auto watched = _watched.find(connection); watched != _watched.end())
        watched->second = {watched->second.socket, Clock::now() + _requestTime, true};
}

void ConnectionWatch::forget(const void* connection)
{
    const std::lock_guard lock(_mutex);
    _watched.erase(connection);
}

void ConnectionWatch::freed(std::size_t bytes)
{
    _freed += bytes;
}

void ConnectionWatch::work(const std::stop_token& stop)
{
    std::condition_variable_any never;
    std::unique_lock lock(_mutex);
    while (!never.wait_for(lock, stop, TURN, [] { return false; }) && !stop.stop_requested()) {
        const auto now = Clock::now();
        for (auto& [connection, watched] : _watched)
            if (watched.isTimed && now > watched.deadline) {
                // The library sees the end of its input, and closes the connection on its own thread.
                shutdown(watched.socket, SHUT_RDWR);
                watched.isTimed = false;
            }
#ifdef __GLIBC__
        if (_freed >= TRIM_AFTER_BYTES) {
            _freed = 0;
            lock.unlock();
            malloc_trim(0);
            lock.lock();
        }
#endif
    }
}

} // namespace server
