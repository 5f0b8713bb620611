/*
 * Races one request against a timer; whichever ends first goes through `Finish`, which calls off
 * the other.
 */
#include "tovan/net/UpTest.h"

#include "platform/host/Device.h"

namespace tovan {

void UpTest::Start(std::string url, Listener listener)
{
    _listener = std::move(listener);
    _request = host::Device::current().http().send({.url = std::move(url), .method = host::HttpMethod::Post},
                                                   {*this, &UpTest::Finish});
    _timeOut.startOnce(TIME_OUT_MS, {*this, [this] { Finish(std::nullopt); }});
}

void UpTest::Finish(const std::optional<host::HttpResponse>& response)
{
    _timeOut.stop();
    host::Device::current().http().cancel(_request);
    // The listener is taken out before it is called, so it may start another test without its new
    // listener being cleared.
    std::exchange(_listener, nullptr)(response);
}

} // namespace tovan
