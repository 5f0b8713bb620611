#pragma once

#include <string>

// The maker's own native extensions. Each value is asked for once. All but `Dispose` throw where the extension is
// missing.

namespace lib::AppHelper {

bool IsSupported();
/// Numbers joined by dots.
std::string VersionString();
void Dispose();

} // namespace lib::AppHelper

namespace lib::DeviceInfo {

std::string Brand();
std::string Model();
std::string OSVersion();
void Dispose();

} // namespace lib::DeviceInfo

namespace lib::VendorID {

bool IsSupported();
std::string VendorIDString();
std::string VendorIDBytes();
void Dispose();

} // namespace lib::VendorID
