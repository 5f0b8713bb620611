#include "server/http/HttpServer.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace server {

namespace {

/// As many as there are descriptors for, with some left for the database.
unsigned connectionLimit()
{
    constexpr rlim_t MOST = 10'000;
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    return static_cast<unsigned>(std::min(descriptors.rlim_cur * 3 / 4, MOST));
}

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

    const int listener = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int reuse = 1;
    if (listener >= 0 && setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) == 0 &&
        bind(listener, address->ai_addr, address->ai_addrlen) == 0 && listen(listener, SOMAXCONN) == 0)
        return listener;
    const int error = errno;
    close(listener);
    throw failure(std::strerror(error));
}

} // namespace

/// One request on its way through the library's callbacks, which own it.
struct HttpServer::Exchange {
    static MHD_Result onRequest(void* server, MHD_Connection* connection, const char* path, const char* method,
                                const char*, const char* upload, std::size_t* uploadSize, void** slot)
    {
        HttpServer& self = *static_cast<HttpServer*>(server);
        if (!*slot) {
            auto exchange = std::make_unique<Exchange>(Exchange{connection, {method, path}});
            const MHD_Result result = exchange->readHeaders(self._lingering);
            *slot = exchange.release();
            return result;
        }
        Exchange& exchange = *static_cast<Exchange*>(*slot);
        if (*uploadSize > 0) {
            exchange.request.body.append(upload, std::exchange(*uploadSize, 0));
            return exchange.request.body.size() <= MAX_BODY_BYTES ? MHD_YES : MHD_NO;
        }
        if (exchange.response)
            return exchange.send();
        return self.handOver(exchange) ? MHD_YES : MHD_NO;
    }

    static void onCompleted(void*, MHD_Connection*, void** slot, MHD_RequestTerminationCode)
    {
        const std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(std::exchange(*slot, nullptr)));
    }

    std::string header(const char* name) const
    {
        const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
        return value ? value : "";
    }

    MHD_Result readHeaders(LingeringClose& lingering)
    {
        request.host = header("Host");
        response = refuseBody(header("Transfer-Encoding"), header("Content-Length"));
        if (!response)
            return MHD_YES;
        lingering.add(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
        return send();
    }

    MHD_Result send()
    {
        const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> reply(
            MHD_create_response_from_buffer(response->body.size(), response->body.data(), MHD_RESPMEM_MUST_COPY),
            MHD_destroy_response);
        MHD_add_response_header(reply.get(), "Content-Type", response->contentType.c_str());
        return MHD_queue_response(connection, static_cast<unsigned>(response->status), reply.get());
    }

    MHD_Connection* connection;
    Request request;
    std::optional<Response> response;
};

HttpServer::HttpServer(const std::string& host, int port, int idleSeconds, Handler handler)
    : _handler(std::move(handler)), _daemon(nullptr, MHD_stop_daemon)
{
    _daemon.reset(MHD_start_daemon(MHD_USE_AUTO_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr,
                                   &Exchange::onRequest, this, MHD_OPTION_LISTEN_SOCKET, listenOn(host, port),
                                   MHD_OPTION_NOTIFY_COMPLETED, &Exchange::onCompleted, nullptr,
                                   MHD_OPTION_CONNECTION_LIMIT, connectionLimit(), MHD_OPTION_CONNECTION_TIMEOUT,
                                   static_cast<unsigned>(idleSeconds), MHD_OPTION_END));
    if (!_daemon)
        throw std::runtime_error("cannot start the HTTP server");
}

std::optional<Response> HttpServer::refuseBody(std::string_view transferEncoding, std::string_view contentLength)
{
    if (!transferEncoding.empty())
        return Response{Status::LengthRequired, "a body needs a Content-Length"};
    if (core::parseInt(contentLength, 10) > MAX_BODY_BYTES)
        return Response{Status::TooLarge, "the body is over 1 MB"};
    return std::nullopt;
}

HttpServer::~HttpServer()
{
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
    _handler(exchange.request, [this, &exchange](Response response) { finish(exchange, std::move(response)); });
    return true;
}

void HttpServer::finish(Exchange& exchange, Response response)
{
    exchange.response = std::move(response);
    MHD_resume_connection(exchange.connection);
    const std::lock_guard lock(_mutex);
    --_owed;
    _finished.notify_all();
}

} // namespace server
