#pragma once

#include "platform/host/Http.h"

#include <curl/curl.h>

#include <optional>

namespace host {

/// The connections that transfers share; private to this layer. It must outlive them.
class HttpTransport final {
public:
    HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;
    ~HttpTransport();

    /// Does what can be done without waiting.
    void perform();
    /// Sleeps until there is more to do, or that long.
    void wait(double seconds);

private:
    friend class HttpTransfer;

    CURLM* _multi;
};

/// One exchange on the network. Destroying it breaks the exchange off.
class HttpTransfer final {
public:
    HttpTransfer(HttpTransport& transport, const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// None while it is under way.
    std::optional<HttpResponse>& response() { return _response; }

private:
    friend class HttpTransport;

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self);
    void finish(CURLcode result);

    CURLM* _multi;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    std::size_t _maxBodyBytes;
    std::string _body;
    std::optional<HttpResponse> _response;
};

} // namespace host
