/*
 * Builds a table of extensions and their answers from the device's settings, and hands out one
 * entry of it as a function.
 */
#include "platform/services/Extensions.h"

#include "platform/host/Device.h"

namespace services {

Extensions::Context LocalExtensions::open(std::string_view id)
{
    using Map = core::Value::Map;
    const host::Settings& settings = host::Device::current().settings();
    const host::HostProfile& device = settings.profile;
    const core::Value extensions = Map{
        {"appHelper", Map{{"IsSupported", true}, {"GetVersionString", settings.text("appVersion", VESSA_VERSION)}}},
        {"deviceInfo", Map{{"GetBrand", device.brand}, {"GetModel", device.model}, {"GetOSVersion", device.osVersion}}},
        {"vendorID",
         Map{{"IsSupported", true}, {"GetVendorID", settings.deviceId}, {"GetVendorIDBytes", settings.deviceId}}},
    };
    // The caller must test the result, since calling an empty `std::function` throws.
    if (!extensions.has(id))
        return nullptr;
    // The function keeps its own answers, because the table ends with this call.
    return [answers = extensions[id]](std::string_view call) { return answers[call]; };
}

} // namespace services
