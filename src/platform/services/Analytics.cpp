/*
 * Writes each call as a map with a "type" to the device's outbox. Starts and flushes go through
 * `send` like ordinary hits, so the outbox keeps them in call order.
 */
#include "platform/services/Analytics.h"

#include "platform/host/Device.h"

namespace services {

void LocalAnalytics::start(std::string_view trackingId, bool collectAdvertisingId)
{
    send(core::Value::Map{{"type", "start"}, {"trackingId", trackingId}, {"advertisingId", collectAdvertisingId}});
}

void LocalAnalytics::send(core::Value hit)
{
    host::Device::current().outbox().write("analytics", std::move(hit));
}

void LocalAnalytics::flush()
{
    send(core::Value::Map{{"type", "flush"}});
}

} // namespace services
