#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/host/Http.h"

#include <optional>

namespace lib {

/// Fetches one text with a GET, trying again at once after an I/O error. Success and failure both end in one
/// `LOAD_COMPLETE`. Whoever makes it holds it; dropping it abandons the request.
class Loader final : public core::EventDispatcher {
public:
    static constexpr std::string_view LOAD_COMPLETE = "LoadComplete";

    /// A URL that begins with a dot names a file among the app's own assets.
    /// The time in the URL keeps caches from answering. The limit counts the first attempt.
    explicit Loader(std::string url, bool appendTime = true, std::optional<std::string> failureData = {},
                    unsigned attemptLimit = 3);

    void Load();

    /// The text, or the failure data after a failure; none before the end.
    const std::optional<std::string>& GetData() const { return ErrorResult() ? _failureData : _text; }
    bool ErrorResult() const { return !_lastError.empty(); }
    const std::string& LastError() const { return _lastError; }

private:
    void OnResponse(const host::HttpResponse& response);

    std::string _url;
    std::optional<std::string> _failureData;
    unsigned _attemptLimit;
    unsigned _attempts = 0;
    std::optional<std::string> _text;
    std::string _previousStatus;
    std::string _currentStatus;
    std::string _lastError;
};

} // namespace lib
