#include "lib/platforms/CatchErrors.h"

#include "lib/platforms/DeviceDetailsClass.h"

#include <fmt/format.h>

#include <system_error>
#include <typeinfo>

namespace lib {

bool HandlersCatchErrors()
{
    return DeviceDetailsClass::Obj && DeviceDetailsClass::Obj->InReleaseMode();
}

std::string DescribeCaught(std::string_view where, const std::exception& error)
{
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    return fmt::format("[catch {}] Error {}, {}, {}", where, systemError ? systemError->code().value() : 0,
                       typeid(error).name(), error.what());
}

} // namespace lib
