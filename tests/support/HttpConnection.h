/*
 * Speaks just enough HTTP over a raw socket for tests to send both proper requests and broken or
 * unfinished ones. `command` and `request` build a full request and pass it to `exchange`, which
 * sends it and waits for one whole reply, while `send` leaves the reply alone. Failures are not
 * thrown: they show as false or as a reply with status 0. A connection can be used for several
 * requests, one after another.
 */
#pragma once

#include "platform/core/Form.h"
#include "platform/core/Numbers.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

namespace support {

struct HttpReply {
    /// 0 when the connection failed.
    int status = 0;
    std::string body;
};

/// A blocking connection to a server on loopback, over which any bytes at all can be sent.
class HttpConnection final {
public:
    /// From another address of the loopback, such as 127.0.0.2, it stands for another peer.
    explicit HttpConnection(int port, std::string_view from = {})
        : _port(port), _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // A receive that waits longer than 15 seconds fails, so a silent server cannot hang a
        // test.
        const timeval patience{.tv_sec = 15};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in local{AF_INET, 0, {}};
        const bool isBound =
            from.empty() || (inet_pton(AF_INET, std::string(from).c_str(), &local.sin_addr) == 1 &&
                             bind(_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0);
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        // After a failure the socket is kept but shut down, so the next `send` gives false.
        if (!isBound || connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            shutdown(_socket, SHUT_RDWR);
    }
    HttpConnection(const HttpConnection&) = delete;
    ~HttpConnection() { close(_socket); }

    HttpReply request(std::string_view method, std::string_view path, std::string_view body = {})
    {
        return exchange(fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: {}\r\n\r\n{}", method,
                                    path, _port, body.size(), body));
    }
    HttpReply command(std::string_view name, const core::Value& variables)
    {
        return request("POST", fmt::format("/Tovan/{}.php", name), core::encodeForm(variables));
    }

    bool send(std::string_view bytes)
    {
        // Without MSG_NOSIGNAL, writing to a connection that the server has closed would kill the
        // test with SIGPIPE.
        return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    // The reply must have a Content-Length, spelt just so. In "HTTP/1.1 200 OK" the status is the
    // three characters from index 9.
    HttpReply exchange(std::string_view bytes)
    {
        constexpr std::string_view LENGTH = "Content-Length: ";
        std::string text;
        if (!send(bytes))
            return {};
        while (text.find("\r\n\r\n") == std::string::npos)
            if (!receiveInto(text))
                return {};
        const std::size_t bodyAt = text.find("\r\n\r\n") + 4;
        const std::size_t length = core::toUint(core::parseInt(text.substr(text.find(LENGTH) + LENGTH.size(), 10)));
        while (text.size() < bodyAt + length)
            if (!receiveInto(text))
                return {};
        return {core::toInt(text.substr(9, 3)), text.substr(bodyAt)};
    }

    /// Without waiting.
    bool hasBeenClosed()
    {
        char byte = 0;
        // Peeking leaves the byte for a later `exchange`. A count of 0 means closed, and EAGAIN
        // means open with nothing to read.
        const auto count = recv(_socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return count == 0 || (count < 0 && errno != EAGAIN);
    }
    /// Waits for that; false when it has not happened in time.
    bool isClosedByServer()
    {
        char byte = 0;
        return recv(_socket, &byte, 1, 0) == 0;
    }

private:
    bool receiveInto(std::string& text)
    {
        char buffer[1 << 14];
        const auto count = recv(_socket, buffer, sizeof buffer, 0);
        text.append(buffer, std::max<ssize_t>(count, 0));
        return count > 0;
    }

    int _port;
    int _socket;
};

} // namespace support
