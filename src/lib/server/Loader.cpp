/*
 * Fetches a text either from a web server or from the app's shipped assets, and reports the end of
 * both kinds through the same path. Load counts an attempt and starts it; OnResponse then retries
 * through Load, or stores the text or an error message and dispatches LOAD_COMPLETE. Listeners
 * read the result after that event.
 */
#include "lib/server/Loader.h"

#include "platform/core/Numbers.h"
#include "platform/host/Device.h"

#include <fmt/format.h>

namespace lib {

namespace {

host::HttpResponse ReadShippedFile(std::string_view url)
{
    // Cuts off the query, because the time stamp added by the constructor is no part of a file
    // name.
    const core::Path path = host::Device::current().settings().assets / url.substr(0, url.find('?'));
    if (auto text = core::tryReadFile(path))
        return {.body = std::move(*text)};
    return {.outcome = host::HttpOutcome::IoError, .error = "cannot read " + path.string()};
}

} // namespace

Loader::Loader(std::string url, bool appendTime, std::optional<std::string> failureData, unsigned attemptLimit)
    : _url(std::move(url)), _failureData(std::move(failureData)), _attemptLimit(attemptLimit)
{
    // Stamped once, so retries repeat the same URL.
    if (appendTime)
        _url += fmt::format("?{}", core::toInt(core::Scheduler::current().clock().unixSeconds() * 1000));
}

void Loader::Load()
{
    ++_attempts;
    // Deferred, so that a listener added right after Load still hears the event.
    if (_url.starts_with('.'))
        core::Scheduler::current().callLater({*this, [this] { OnResponse(ReadShippedFile(_url)); }});
    else
        host::Device::current().http().send({.url = _url}, {*this, &Loader::OnResponse});
}

void Loader::OnResponse(const host::HttpResponse& response)
{
    if (response.status != 0)
        _previousStatus = std::exchange(_currentStatus, std::to_string(response.status));

    const bool isIoError = response.outcome == host::HttpOutcome::IoError;
    // With a limit of 3, I/O errors on attempts 1 and 2 load again and the third is reported.
    if (isIoError && _attempts < _attemptLimit) {
        Load();
        return;
    }
    if (response.ok()) {
        _text = response.body;
    } else {
        const std::string cause =
            isIoError ? fmt::format("[Loader::IOErrorHandler] exceeded number of retries ({})", _attemptLimit)
                      : "[Loader::SecurityErrorHandler()] Error";
        _lastError = fmt::format("\n {} for url: {}: {}, previous_status={}, current_status={}", cause, _url,
                                 response.error, _previousStatus, _currentStatus);
    }
    dispatch(LOAD_COMPLETE);
}

} // namespace lib
