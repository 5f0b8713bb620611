#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace server {

/// Cuts a connection whose request has not come whole in time, counted from the connection's opening or from the end of
/// the answer before. The library only times silence, so a client that sends a byte now and then would otherwise keep
/// its connection for good. It also gives back to the system the memory that large bodies took, once they are gone.
class ConnectionWatch final {
public:
    using Clock = std::chrono::steady_clock;

    explicit ConnectionWatch(Clock::duration requestTime);
    ~ConnectionWatch();

    /// Starts the clock of the connection's first request. The socket stays the library's, which tells of its closing
    /// through `forget` before it closes it.
    void watch(const void* connection, int socket);
    /// Once its request is whole, until it has been answered.
    void pause(const void* connection);
    /// Once it has been answered: the next request's clock starts.
    void restart(const void* connection);
    void forget(const void* connection);

    /// Memory that the process could give back.
    void freed(std::size_t bytes);

private:
    struct Watched {
        int socket;
        Clock::time_point deadline;
        bool isTimed;
    };

    void work(const std::stop_token& stop);

    const Clock::duration _requestTime;
    std::mutex _mutex;
    std::unordered_map<const void*, Watched> _watched;
    std::atomic<std::size_t> _freed = 0;
    std::jthread _thread;
};

} // namespace server
