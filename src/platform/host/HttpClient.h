#pragma once

#include "platform/core/Callback.h"
#include "platform/host/Http.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace host {

class HttpTransfer;
class HttpTransport;

/// Makes requests without ever blocking a frame. The device owns it and polls it once a frame. A request is answered
/// exactly once, in a later frame, unless it is cancelled or its callback's owner goes, which abandons it.
class HttpClient final {
public:
    /// Never 0.
    using RequestId = std::uint64_t;
    using Interceptor = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
    using LocalHost = core::Callback<const HttpRequest&, HttpResponse&>;

    HttpClient();
    ~HttpClient();

    /// Without a callback the request is made all the same, and its answer dropped.
    RequestId send(const HttpRequest& request, const core::Callback<const HttpResponse&>& done);
    /// Does nothing for a request that is over.
    void cancel(RequestId id);
    /// How many requests have not been answered.
    std::size_t pendingCount() const;

    /// Whether the device has a network; loopback counts. Without one every request fails, those under way too.
    bool isOnline() const { return _online; }
    void setOnline(bool online);
    /// Holds the answers of later requests back until that much of the scheduler's time has passed.
    void setLatency(double seconds) { _latencyMs = seconds * 1000; }
    /// Sees every request made while online. What it returns, if anything, is the answer, and the network is not asked.
    void setInterceptor(Interceptor interceptor) { _interceptor = std::move(interceptor); }
    /// Answers the URLs that begin with the prefix in the network's place, for as long as the callback's owner lives.
    void serveLocally(std::string urlPrefix, LocalHost host) { _localHosts[std::move(urlPrefix)] = std::move(host); }

    /// Moves the transfers on and delivers the answers that are due, in the order of their requests.
    void poll();
    /// Blocks until every transfer has ended or has been waited for that long in all, which makes a run repeatable.
    void waitForTransfers(double realSeconds);

private:
    struct Pending;

    void moveTransfers();

    std::unique_ptr<HttpTransport> _transport;
    std::vector<Pending> _pending;
    Interceptor _interceptor;
    std::map<std::string, LocalHost> _localHosts;
    RequestId _lastId = 0;
    double _latencyMs = 0;
    bool _online = true;
};

} // namespace host
