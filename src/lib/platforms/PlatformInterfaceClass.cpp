/*
 * Reads the fall-back device id from the settings, and joins brand, model and system version into
 * one text.
 */
#include "lib/platforms/PlatformInterfaceClass.h"

#include "lib/native/NativeExtensions.h"
#include "platform/host/Device.h"

namespace lib {

std::string TestDeviceIDClass::DeviceID()
{
    return host::Device::current().settings().text("fallbackDeviceId", "test-device");
}

std::string PlatformInterfaceClass::DeviceString() const
{
    return DeviceInfo::Brand() + "|" + DeviceInfo::Model() + "|" + DeviceInfo::OSVersion();
}

} // namespace lib
