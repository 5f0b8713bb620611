#pragma once

#include "server/http/ConnectionWatch.h"
#include "server/http/Http.h"
#include "server/http/LingeringClose.h"

#include <memory>
#include <optional>
#include <vector>

struct MHD_Daemon;

namespace server {

struct HttpTimes {
    /// Of silence, at any time.
    int idleSeconds = 15;
    /// From a connection's opening, or from the end of the answer before, to the request's last byte.
    int requestSeconds = 30;
};

/// Speaks HTTP on one thread of its own, which never waits for a client or a handler. It hands over whole requests,
/// refuses bodies that are too large, of unknown length or beyond what it may hold at once, and drops connections that
/// stay idle, that take too long over a request, or that are more than a peer may have.
class HttpServer final {
public:
    /// Must neither block nor throw.
    using Handler = std::function<void(const Request&, Responder)>;

    /// The largest that the game sends is an error report: 55,200 characters of what went wrong and of what went to
    /// and came from the server, which take some 200 kB once encoded.
    static constexpr std::size_t MAX_BODY_BYTES = 256 << 10;
    /// Of all the bodies that are being received at once. Those over the small size share less, so that they never
    /// crowd out the ticks.
    static constexpr std::size_t MAX_BUFFERED_BYTES = 64 << 20;
    static constexpr std::size_t MAX_BUFFERED_LARGE_BYTES = 48 << 20;
    static constexpr std::size_t SMALL_BODY_BYTES = 16 << 10;

    /// Port 0 picks a free one. Throws when it cannot listen.
    HttpServer(const std::string& host, int port, HttpTimes times, Handler handler);
    /// Waits for the responses that handlers still owe.
    ~HttpServer();

    int port() const;

    /// As many as there are descriptors for, with some left for the database.
    static unsigned connectionLimit();
    /// A quarter of them, so that one peer cannot hold them all; but at least 512 when there are 1,024 or more, as
    /// the game, its embedded server and the tests all share the loopback address.
    static unsigned connectionsPerPeer();

    /// Why a request with these headers is refused before its body is read; nothing when it is not.
    static std::optional<Response> refuseBody(std::string_view transferEncoding,
                                              const std::vector<std::string>& contentLengths);

private:
    struct Exchange;

    /// False once the server is stopping.
    bool handOver(Exchange& exchange);
    void finish(Exchange& exchange, Response response);
    /// False when the bodies being received would then hold more than they may.
    bool holdBody(std::size_t bytes);
    void releaseBody(std::size_t bytes);

    Handler _handler;
    LingeringClose _lingering;
    ConnectionWatch _watch;
    /// Only on the library's thread.
    std::size_t _bufferedBytes = 0;
    std::mutex _mutex;
    std::condition_variable _finished;
    int _owed = 0;
    bool _stopping = false;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> _daemon;
};

} // namespace server
