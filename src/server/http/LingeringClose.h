#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// Reads and discards, for a short while, what a refused client is still sending. Closing a socket with unread data
/// resets the connection, and the client would never see why it was refused.
class LingeringClose final {
public:
    LingeringClose();
    ~LingeringClose();

    /// The caller still closes its own descriptor.
    void add(int socket);

private:
    struct Lingerer {
        int socket;
        std::chrono::steady_clock::time_point deadline;
    };

    void work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _added;
    std::vector<Lingerer> _lingerers;
    std::jthread _thread;
};

} // namespace server
