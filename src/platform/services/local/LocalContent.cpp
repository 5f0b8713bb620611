#include "platform/services/local/LocalContent.h"

#include "platform/core/Json.h"
#include "platform/host/Device.h"

namespace services {

core::Value readLocalContent()
{
    const core::Path path = host::Device::current().settings().assets / "data" / "LocalServices.json";
    const auto text = core::tryReadFile(path);
    return text ? core::parseJson(*text, path.string()) : core::Value();
}

} // namespace services
