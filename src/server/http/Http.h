#pragma once

#include <functional>
#include <string>

namespace server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    NotFound = 404,
    MethodNotAllowed = 405,
    LengthRequired = 411,
    TooLarge = 413,
    InternalError = 500,
    Unavailable = 503,
};

struct Request {
    std::string method;
    /// Decoded, and without the query.
    std::string path;
    /// The Host header.
    std::string host;
    std::string body;
};

struct Response {
    Status status = Status::Ok;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

/// Sends a request's response. It is called exactly once, from any thread.
using Responder = std::function<void(Response)>;

} // namespace server
