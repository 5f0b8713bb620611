/*
 * Reports a single interface, asking the device anew on each call whether it is online.
 */
#include "platform/services/Network.h"

#include "platform/host/Device.h"

namespace services {

std::vector<NetworkInterface> LocalNetwork::interfaces() const
{
    return {{.active = host::Device::current().http().isOnline()}};
}

} // namespace services
