/*
 * Keeps every unanswered request in one list, whether its answer is made on the spot in send() or
 * comes later from a network transfer. poll() moves the transfers on and then hands over the
 * answers that are due, so no callback runs inside send(). The network is asked only when the
 * client is online and neither the interceptor nor a local host has answered.
 */
#include "platform/host/HttpClient.h"

#include "platform/core/Scheduler.h"
#include "platform/host/HttpTransport.h"

#include <algorithm>

namespace host {

namespace {

HttpResponse noNetwork()
{
    return {.outcome = HttpOutcome::IoError, .error = "There is no network"};
}

} // namespace

/// It has a transfer until it has a response.
struct HttpClient::Pending {
    RequestId id;
    core::Callback<const HttpResponse&> done;
    // Tells a request sent without a callback, which runs on, from one whose callback's owner has
    // gone, which moveTransfers() drops.
    bool hadOwner;
    double sentAtMs;
    double latencyMs;
    std::unique_ptr<HttpTransfer> transfer;
    std::optional<HttpResponse> response;
    double waitedSeconds = 0;

    // Takes the answer by value, since moveTransfers() passes one that lives inside the transfer
    // destroyed here.
    void settle(HttpResponse answer)
    {
        response = std::move(answer);
        transfer.reset();
    }
    // The clock must have moved even without latency. Sent at 1000 ms with 250 ms of latency, a
    // request is due from 1250 ms.
    bool isDue(double nowMs) const { return response && nowMs > sentAtMs && nowMs >= sentAtMs + latencyMs; }
};

HttpClient::HttpClient() = default;

// Members go in reverse order of declaration, so the transfers in _pending end before the
// _transport they use.
HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::send(const HttpRequest& request, const core::Callback<const HttpResponse&>& done)
{
    Pending pending{++_lastId, done, static_cast<bool>(done), core::Scheduler::current().elapsedMs(), _latencyMs};
    if (!_online)
        pending.response = noNetwork();
    else if (_interceptor)
        pending.response = _interceptor(request);
    // Prefixes are tried in sorted order and the first live host wins, so "x/" takes a URL from
    // "x/y/".
    for (const auto& [prefix, host] : _localHosts)
        if (!pending.response && host && request.url.starts_with(prefix))
            host(request, pending.response.emplace());
    if (!pending.response) {
        if (!_transport)
            _transport = std::make_unique<HttpTransport>();
        pending.transfer = std::make_unique<HttpTransfer>(*_transport, request);
    }
    return _pending.emplace_back(std::move(pending)).id;
}

void HttpClient::cancel(RequestId id)
{
    std::erase_if(_pending, [id](const Pending& pending) { return pending.id == id; });
}

std::size_t HttpClient::pendingCount() const
{
    return _pending.size();
}

void HttpClient::setOnline(bool online)
{
    _online = online;
    if (!online)
        for (Pending& pending : _pending)
            pending.settle(noNetwork());
}

void HttpClient::poll()
{
    moveTransfers();
    core::Scheduler& scheduler = core::Scheduler::current();
    const auto isDue = [&](const Pending& pending) { return pending.isDue(scheduler.elapsedMs()); };
    // Searched afresh each time, since a callback may send and cancel.
    for (auto due = std::ranges::find_if(_pending, isDue); due != _pending.end();
         due = std::ranges::find_if(_pending, isDue)) {
        // Taken out of the list first, as the callback may change _pending while it reads the
        // answer.
        const Pending answered = std::move(*due);
        _pending.erase(due);
        scheduler.guard([&] { answered.done(*answered.response); });
    }
}

void HttpClient::waitForTransfers(double realSeconds)
{
    while (true) {
        moveTransfers();
        // The longest wait left: with a limit of 5 seconds, transfers already waited for 2 and 4
        // seconds give 3.
        double patience = 0;
        for (const Pending& pending : _pending)
            if (pending.transfer)
                patience = std::max(patience, realSeconds - pending.waitedSeconds);
        if (patience <= 0)
            return;
        const double before = core::realSeconds();
        _transport->wait(patience);
        for (Pending& pending : _pending)
            pending.waitedSeconds += core::realSeconds() - before;
    }
}

void HttpClient::moveTransfers()
{
    std::erase_if(_pending, [](const Pending& pending) { return pending.hadOwner && !pending.done; });
    if (_pending.empty() || !_transport)
        return;
    _transport->perform();
    for (Pending& pending : _pending)
        if (pending.transfer && pending.transfer->response())
            pending.settle(std::move(*pending.transfer->response()));
}

} // namespace host
