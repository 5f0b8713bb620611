#pragma once

#include <string>
#include <vector>

namespace services {

struct NetworkInterface {
    std::string hardwareAddress;
    bool active = false;
};

class Network {
public:
    virtual ~Network() = default;
    virtual std::vector<NetworkInterface> interfaces() const = 0;
};

/// Loopback alone, active while the device is online. It gives away no hardware address.
class LocalNetwork final : public Network {
public:
    std::vector<NetworkInterface> interfaces() const override;
};

} // namespace services
