#pragma once

#include "server/http/Http.h"
#include "server/http/LingeringClose.h"

#include <memory>
#include <optional>

struct MHD_Daemon;

namespace server {

/// Speaks HTTP on one thread of its own, which never waits for a client or a handler. It hands over whole requests,
/// refuses bodies that are too large or of unknown length, and drops connections that stay idle.
class HttpServer final {
public:
    /// Must neither block nor throw.
    using Handler = std::function<void(const Request&, Responder)>;

    static constexpr std::size_t MAX_BODY_BYTES = 1 << 20;

    /// Port 0 picks a free one. Throws when it cannot listen.
    HttpServer(const std::string& host, int port, int idleSeconds, Handler handler);
    /// Waits for the responses that handlers still owe.
    ~HttpServer();

    int port() const;

    /// Why a request with these headers is refused before its body is read; nothing when it is not.
    static std::optional<Response> refuseBody(std::string_view transferEncoding, std::string_view contentLength);

private:
    struct Exchange;

    /// False once the server is stopping.
    bool handOver(Exchange& exchange);
    void finish(Exchange& exchange, Response response);

    Handler _handler;
    LingeringClose _lingering;
    std::mutex _mutex;
    std::condition_variable _finished;
    int _owed = 0;
    bool _stopping = false;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> _daemon;
};

} // namespace server
