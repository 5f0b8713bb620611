#pragma once

#include <string>

namespace host {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    /// http or https.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body;
    std::string contentType = "application/x-www-form-urlencoded";
    /// Real seconds for the whole exchange. Connecting, and a transfer that stalls, give up sooner.
    double timeoutSeconds = 60;
    std::size_t maxBodyBytes = 8 << 20;
    /// Sent on a new connection, which is closed after it. Otherwise the request goes on a connection kept alive from
    /// an earlier one when one is idle, and when that turns out to have been closed before an answer came, it is sent
    /// again at once on the next idle one, and so on, and then on a new one, five times at the most: it may arrive
    /// several times, which only a request that may safely be repeated can allow.
    bool sendAtMostOnce = false;
};

enum class HttpOutcome {
    Complete,
    /// No connection, a time-out, too large a body, or a status of 400 or above.
    IoError,
    /// A scheme other than http and https, or a certificate that does not hold.
    SecurityError,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Complete;
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// What went wrong, in words.
    std::string error;

    bool ok() const { return outcome == HttpOutcome::Complete; }
};

} // namespace host
