#pragma once

#include "platform/core/Timer.h"
#include "platform/host/HttpClient.h"

namespace tovan {

/// Asks once whether the game server is there, and tells its listener exactly once. The server client owns it.
class UpTest final : public core::Object {
public:
    /// Gets the response, which may be an error, or none after the time-out.
    using Listener = core::Callback<const std::optional<host::HttpResponse>&>;

    static constexpr double TIME_OUT_MS = 10'000;

    void Start(std::string url, Listener listener);

private:
    void Finish(const std::optional<host::HttpResponse>& response);

    Listener _listener;
    host::HttpClient::RequestId _request = 0;
    core::Timer _timeOut;
};

} // namespace tovan
