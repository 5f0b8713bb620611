/*
 * Finds an id for the device at start-up and tells whether any network interface is active.
 * Without a network service the interface list is empty, which means no connection and no hardware
 * address.
 */
#include "lib/platforms/AndroidInterfaceClass.h"

#include "lib/native/NativeExtensions.h"
#include "platform/services/Network.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cctype>

namespace lib {

namespace {

std::vector<services::NetworkInterface> NetworkInterfaces()
{
    const auto& network = services::Services::current().network;
    return network ? network->interfaces() : std::vector<services::NetworkInterface>();
}

std::string FirstHardwareAddress()
{
    for (services::NetworkInterface& interface : NetworkInterfaces()) {
        // Strips white space so that a blank address counts as empty and the search moves on to
        // the next interface.
        std::erase_if(interface.hardwareAddress, [](unsigned char character) { return std::isspace(character); });
        if (!interface.hardwareAddress.empty())
            return interface.hardwareAddress;
    }
    return {};
}

} // namespace

void AndroidInterfaceClass::Initialise(const core::Value&)
{
    Log("AndroidInterfaceClass::Initialise()");
    // An extension that answers no, or gives an empty id, leads to the hardware address; a missing
    // extension throws out of here.
    const std::string vendorId = VendorID::IsSupported() ? VendorID::VendorIDString() : "";
    VendorID::Dispose();
    SetDeviceId(vendorId.empty() ? FirstHardwareAddress() : vendorId);
}

bool AndroidInterfaceClass::HasNetworkConnection() const
{
    return std::ranges::any_of(NetworkInterfaces(), &services::NetworkInterface::active);
}

} // namespace lib
