/*
 * Runs HTTP exchanges through libcurl's multi interface, so that several progress on one thread.
 * Each HttpTransfer sets up an easy handle and adds it to the transport's multi handle; perform()
 * moves them all on and calls finish() on those that have ended, found by the pointer stored in
 * their handle. That pointer is also what receive() gets, so a transfer must keep its address
 * while it lives.
 */
#include "platform/host/HttpTransport.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long CONNECT_SECONDS = 10;
constexpr long STALL_SECONDS = 20;
constexpr long MAX_REDIRECTS = 5;
constexpr long FIRST_ERROR_STATUS = 400;

bool isLoopback(std::string_view url)
{
    const auto hosts = {"http://127.0.0.1:", "http://localhost:", "http://[::1]:"};
    return std::ranges::any_of(hosts, [&](const char* host) { return url.starts_with(host); });
}

} // namespace

HttpTransport::HttpTransport()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

HttpTransport::~HttpTransport()
{
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpTransport::perform()
{
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            static_cast<HttpTransfer*>(transfer)->finish(message->data.result);
    }
}

void HttpTransport::wait(double seconds)
{
    // Rounded up, so that a remainder below a millisecond waits 1 ms; 0 would return at once and
    // make the caller's loop spin.
    curl_multi_poll(_multi, nullptr, 0, static_cast<int>(std::ceil(seconds * 1000)), nullptr);
}

HttpTransfer::HttpTransfer(HttpTransport& transport, const HttpRequest& request)
    : _multi(transport._multi), _easy(curl_easy_init()), _maxBodyBytes(request.maxBodyBytes)
{
    // The option's value passes through a variadic call, which converts nothing to long: numbers
    // must already have that type, hence the L suffixes and long constants.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_easy, option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    set(CURLOPT_NOSIGNAL, 1L);
    // Or giving a request up would wait for its name look-up.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
    set(CURLOPT_TIMEOUT_MS, std::lround(request.timeoutSeconds * 1000));
    set(CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
    set(CURLOPT_WRITEDATA, this);
    if (isLoopback(request.url))
        set(CURLOPT_PROXY, "");
    // The library sends a request again, unasked, when the kept-alive connection that it chose dies before an answer:
    // on each idle kept-alive connection in turn, then on a new one. On a connection just opened it does not.
    if (request.sendAtMostOnce) {
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
    }
    // The size is set before the body, because the copy takes that many bytes; without it, it
    // would stop at the first zero byte. Being copied, the body need not outlive the constructor.
    if (request.method == HttpMethod::Post) {
        _headers = curl_slist_append(_headers, ("Content-Type: " + request.contentType).c_str());
        // A header without a value removes it. Otherwise libcurl may announce a large body and
        // wait for the server's consent before sending it.
        _headers = curl_slist_append(_headers, "Expect:");
        set(CURLOPT_HTTPHEADER, _headers);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    // A handle that was not added gets no completion message, so its response is made here.
    if (curl_multi_add_handle(_multi, _easy) != CURLM_OK)
        finish(CURLE_FAILED_INIT);
}

// The handle leaves the multi handle before it is cleaned up, and the header list goes last
// because libcurl uses it without copying it.
HttpTransfer::~HttpTransfer()
{
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
}

// Returning less than was offered makes libcurl stop with CURLE_WRITE_ERROR, which finish()
// reports as too large an answer. With a limit of 100, 90 bytes held and 20 arriving, nothing of
// the 20 is kept.
std::size_t HttpTransfer::receive(char* bytes, std::size_t, std::size_t count, void* self)
{
    auto& transfer = *static_cast<HttpTransfer*>(self);
    if (transfer._body.size() + count > transfer._maxBodyBytes)
        return 0;
    transfer._body.append(bytes, count);
    return count;
}

void HttpTransfer::finish(CURLcode result)
{
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse& response = _response.emplace(HttpResponse{.status = static_cast<int>(status)});
    if (result == CURLE_OK) {
        response.body = std::move(_body);
        if (status >= FIRST_ERROR_STATUS) {
            response.outcome = HttpOutcome::IoError;
            response.error = "HTTP status " + std::to_string(status);
        }
        return;
    }
    // A redirect to another scheme ends here too, as the allowed protocols also bind redirects.
    const bool isRefused = result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_PEER_FAILED_VERIFICATION;
    response.outcome = isRefused ? HttpOutcome::SecurityError : HttpOutcome::IoError;
    response.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
}

} // namespace host
