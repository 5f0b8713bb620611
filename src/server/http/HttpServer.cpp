/*
 * Turns libmicrohttpd's callbacks into whole requests for one handler, and the handler's responses
 * back into replies. For each request, onRequest creates an Exchange that checks the headers and
 * books the promised body length, then collects the body, then hands the request over and suspends
 * the connection. Once the handler responds, finish stores the response and resumes the
 * connection, so that the next callback sends it. The mutex guards the count of owed responses and
 * the stopping flag, with which the destructor outwaits the handlers.
 */
#include "server/http/HttpServer.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace server {

namespace {

/// A body at least this large is worth giving back to the system once it has gone.
constexpr std::size_t LARGE_BODY_BYTES = 64 << 10;

int listenOn(const std::string& host, int port)
{
    const auto failure = [&](const char* reason) {
        return std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, reason));
    };
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found))
        throw failure(gai_strerror(error));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    // Non-blocking, as a client may vanish between being announced and being accepted; a blocking
    // accept would then hold up the library's thread.
    const int listener = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int reuse = 1;
    if (listener >= 0 && setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) == 0 &&
        bind(listener, address->ai_addr, address->ai_addrlen) == 0 && listen(listener, SOMAXCONN) == 0)
        return listener;
    // Read before close, which may overwrite it. If socket itself failed, closing -1 merely fails
    // as well.
    const int error = errno;
    close(listener);
    throw failure(std::strerror(error));
}

// Gives 0 for a missing length and for one outside 1 to MAX_BODY_BYTES. A request that promised 0
// is cut off at its first piece of body, since onRequest accepts no more than was booked.
std::size_t promisedLength(const std::vector<std::string>& contentLengths)
{
    const double length = contentLengths.empty() ? 0 : core::parseInt(contentLengths.front(), 10);
    return length > 0 && length <= HttpServer::MAX_BODY_BYTES ? static_cast<std::size_t>(length) : 0;
}

} // namespace

/// One request on its way through the library's callbacks, which own it.
struct HttpServer::Exchange {
    // Runs several times for one request: with the headers, with each piece of the body, at the
    // body's end with no upload left, and again after finish has resumed the connection. The slot
    // is null on the first of these calls and holds the Exchange from then on.
    static MHD_Result onRequest(void* server, MHD_Connection* connection, const char* path, const char* method,
                                const char*, const char* upload, std::size_t* uploadSize, void** slot)
    {
        HttpServer& self = *static_cast<HttpServer*>(server);
        if (!*slot) {
            auto exchange = std::make_unique<Exchange>(self, connection, Request{method, path});
            // The Exchange goes into the slot whatever the result, so that onCompleted also frees
            // that of a refused request.
            const MHD_Result result = exchange->readHeaders();
            *slot = exchange.release();
            return result;
        }
        Exchange& exchange = *static_cast<Exchange*>(*slot);
        if (*uploadSize > 0) {
            // The whole promised length is reserved at once, so the string does not regrow beyond
            // what the budget counts.
            if (exchange.request.body.empty())
                exchange.request.body.reserve(exchange.heldBytes);
            // Setting the size to 0 tells the library that all was consumed; otherwise it would
            // offer the same bytes again.
            exchange.request.body.append(upload, std::exchange(*uploadSize, 0));
            // With 300 bytes promised, pieces of 200 and 100 both pass; one byte more closes the
            // connection.
            return exchange.request.body.size() <= exchange.heldBytes ? MHD_YES : MHD_NO;
        }
        if (exchange.response)
            return exchange.send();
        return self.handOver(exchange) ? MHD_YES : MHD_NO;
    }

    static void onCompleted(void*, MHD_Connection*, void** slot, MHD_RequestTerminationCode)
    {
        const std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(std::exchange(*slot, nullptr)));
    }

    static void onConnection(void* server, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code)
    {
        ConnectionWatch& watch = static_cast<HttpServer*>(server)->_watch;
        if (code == MHD_CONNECTION_NOTIFY_STARTED)
            watch.watch(connection, MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
        else
            watch.forget(connection);
    }

    Exchange(HttpServer& server, MHD_Connection* connection, Request request)
        : server(server), connection(connection), request(std::move(request))
    {
    }
    Exchange(const Exchange&) = delete;
    // The end of one exchange starts the time allowed for the next request on the same connection.
    // A refused request booked nothing, so it gives back 0.
    ~Exchange()
    {
        server._watch.restart(connection);
        server.releaseBody(heldBytes);
    }

    std::vector<std::string> headers(std::string_view name) const
    {
        // The library takes a plain function pointer, so the lambda below can capture nothing and
        // reaches its name and results through the void pointer.
        struct Search {
            std::string name;
            std::vector<std::string> values;
        } search{std::string(name), {}};
        MHD_get_connection_values(
            connection, MHD_HEADER_KIND,
            [](void* found, MHD_ValueKind, const char* key, const char* value) {
                auto& [name, values] = *static_cast<Search*>(found);
                if (strcasecmp(key, name.c_str()) == 0)
                    values.emplace_back(value ? value : "");
                return MHD_YES;
            },
            &search);
        return std::move(search.values);
    }
    std::string header(std::string_view name) const
    {
        std::vector<std::string> values = headers(name);
        return values.empty() ? "" : std::move(values.front());
    }

    // Decides on the request before its body arrives: either books the body or queues a refusal.
    MHD_Result readHeaders()
    {
        request.host = header("Host");
        const std::vector<std::string> lengths = headers("Content-Length");
        response = refuseBody(header("Transfer-Encoding"), lengths);
        if (!response) {
            if (const std::size_t promised = promisedLength(lengths); server.holdBody(promised)) {
                // Set only after the booking succeeded, so the destructor gives back exactly what
                // was added.
                heldBytes = promised;
                return MHD_YES;
            }
            response = Response{Status::Unavailable, "the server is receiving too much at once"};
        }
        // The client may still be sending its body, which nobody will read as a request. The
        // socket is passed on while the connection still has it open.
        server._lingering.add(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
        return send();
    }

    MHD_Result send()
    {
        // The library copies the body and keeps its own reference to a queued response, so
        // dropping this one at the end of the scope is right.
        const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> reply(
            MHD_create_response_from_buffer(response->body.size(), response->body.data(), MHD_RESPMEM_MUST_COPY),
            MHD_destroy_response);
        MHD_add_response_header(reply.get(), "Content-Type", response->contentType.c_str());
        return MHD_queue_response(connection, static_cast<unsigned>(response->status), reply.get());
    }

    HttpServer& server;
    MHD_Connection* connection;
    Request request;
    std::optional<Response> response;
    /// Of the budget of all bodies: what its Content-Length promised.
    std::size_t heldBytes = 0;
};

HttpServer::HttpServer(const std::string& host, int port, HttpTimes times, Handler handler)
    : _handler(std::move(handler)),
      _watch(std::chrono::seconds(times.requestSeconds)),
      _daemon(nullptr, MHD_stop_daemon)
{
    // Started in the constructor's body, when all members exist, since callbacks may arrive at
    // once on the library's thread. The library enforces the idle time, while _watch was given the
    // time for a request.
    _daemon.reset(MHD_start_daemon(
        MHD_USE_AUTO_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr, &Exchange::onRequest, this,
        MHD_OPTION_LISTEN_SOCKET, listenOn(host, port), MHD_OPTION_NOTIFY_COMPLETED, &Exchange::onCompleted, nullptr,
        MHD_OPTION_NOTIFY_CONNECTION, &Exchange::onConnection, this, MHD_OPTION_CONNECTION_LIMIT, connectionLimit(),
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, connectionsPerPeer(), MHD_OPTION_CONNECTION_TIMEOUT,
        static_cast<unsigned>(times.idleSeconds), MHD_OPTION_END));
    if (!_daemon)
        throw std::runtime_error("cannot start the HTTP server");
}

unsigned HttpServer::connectionLimit()
{
    constexpr rlim_t MOST = 10'000;
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    // With 1,024 descriptors the limit is 768; with 65,536 it is 10,000.
    return static_cast<unsigned>(std::min(descriptors.rlim_cur * 3 / 4, MOST));
}

unsigned HttpServer::connectionsPerPeer()
{
    constexpr unsigned LEAST = 512;
    const unsigned all = connectionLimit();
    // A limit of 768 allows a peer 384, the half; 1,024 allows 512; 10,000 allows 2,500, the
    // quarter.
    return std::max(all / 4, std::min(all / 2, LEAST));
}

std::optional<Response> HttpServer::refuseBody(std::string_view transferEncoding,
                                               const std::vector<std::string>& contentLengths)
{
    if (!transferEncoding.empty())
        return Response{Status::LengthRequired, "a body needs a Content-Length"};
    // If no two neighbours differ, all are equal, so the first can stand for all below. The texts
    // are compared: "5" twice passes, but "5" and "05" do not.
    if (std::ranges::adjacent_find(contentLengths, std::ranges::not_equal_to()) != contentLengths.end())
        return Response{Status::BadRequest, "the body has two lengths"};
    if (!contentLengths.empty() && core::parseInt(contentLengths.front(), 10) > MAX_BODY_BYTES)
        return Response{Status::TooLarge, "the body is over 256 kB"};
    return std::nullopt;
}

HttpServer::~HttpServer()
{
    // The wait must come before _daemon is destroyed, because finish still resumes connections on
    // it. As handOver checks the flag under the same mutex, no new response can become owed once
    // the count has reached 0.
    std::unique_lock lock(_mutex);
    _stopping = true;
    _finished.wait(lock, [this] { return _owed == 0; });
}

int HttpServer::port() const
{
    return MHD_get_daemon_info(_daemon.get(), MHD_DAEMON_INFO_BIND_PORT)->port;
}

bool HttpServer::handOver(Exchange& exchange)
{
    {
        const std::lock_guard lock(_mutex);
        if (_stopping)
            return false;
        ++_owed;
    }
    // The library calls back for this connection again once it is resumed, and not before.
    MHD_suspend_connection(exchange.connection);
    // Suspended and paused before the handler runs, since it may respond at once or from another
    // thread. The time it takes does not count against the client.
    _watch.pause(exchange.connection);
    // The response must be given exactly once: without it the destructor waits for ever. The
    // Exchange can be held by reference because a suspended connection does not complete.
    _handler(exchange.request, [this, &exchange](Response response) { finish(exchange, std::move(response)); });
    return true;
}

bool HttpServer::holdBody(std::size_t bytes)
{
    // Both ceilings apply to the same total. With 50 MiB held, a body of 20 KiB is refused while
    // one of 1 KiB still fits; a request without a body passes even at the full 64 MiB.
    if (_bufferedBytes + bytes > (bytes > SMALL_BODY_BYTES ? MAX_BUFFERED_LARGE_BYTES : MAX_BUFFERED_BYTES))
        return false;
    _bufferedBytes += bytes;
    return true;
}

void HttpServer::releaseBody(std::size_t bytes)
{
    _bufferedBytes -= bytes;
    if (bytes >= LARGE_BODY_BYTES)
        _watch.freed(bytes);
}

void HttpServer::finish(Exchange& exchange, Response response)
{
    // Stored before the resume, after which the library's thread may read it at any moment.
    exchange.response = std::move(response);
    MHD_resume_connection(exchange.connection);
    // Comes last, as the server may be destroyed once the count is 0. Notifying under the lock
    // keeps the destructor from going on before the notification is done.
    const std::lock_guard lock(_mutex);
    --_owed;
    _finished.notify_all();
}

} // namespace server
