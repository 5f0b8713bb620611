/*
 * Gives each native extension plain functions over one shared wrapper. Text values go through
 * `CachedText` and survive `Dispose`, whereas the `IsSupported` functions use `Call` and so ask
 * anew each time.
 */
#include "lib/native/NativeExtensions.h"

#include "lib/native/ExtensionWrapper.h"

namespace lib {

namespace {

ExtensionWrapper appHelper("AppHelper", "appHelper");
ExtensionWrapper deviceInfo("DeviceInfo", "deviceInfo");
ExtensionWrapper vendorId("VendorID", "vendorID");

} // namespace

namespace AppHelper {

bool IsSupported()
{
    // Opens the extension again if it has been disposed of.
    return appHelper.Call("IsSupported").toBool();
}

std::string VersionString()
{
    return appHelper.CachedText("GetVersionString");
}

void Dispose()
{
    appHelper.Dispose();
}

} // namespace AppHelper

namespace DeviceInfo {

std::string Brand()
{
    return deviceInfo.CachedText("GetBrand");
}

std::string Model()
{
    return deviceInfo.CachedText("GetModel");
}

std::string OSVersion()
{
    return deviceInfo.CachedText("GetOSVersion");
}

void Dispose()
{
    deviceInfo.Dispose();
}

} // namespace DeviceInfo

namespace VendorID {

bool IsSupported()
{
    return vendorId.Call("IsSupported").toBool();
}

std::string VendorIDString()
{
    return vendorId.CachedText("GetVendorID");
}

std::string VendorIDBytes()
{
    // Remembered under its own call name, apart from the answer of `VendorIDString`.
    return vendorId.CachedText("GetVendorIDBytes");
}

void Dispose()
{
    vendorId.Dispose();
}

} // namespace VendorID

} // namespace lib
