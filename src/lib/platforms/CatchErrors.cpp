/*
 * Turns exceptions into readable text and decides whether handlers may swallow them.
 * `DescribeCaught` builds on `ErrorName`, which reads the type of the object actually thrown.
 */
#include "lib/platforms/CatchErrors.h"

#include "lib/platforms/DeviceDetailsClass.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <system_error>
#include <typeinfo>

namespace lib {

bool HandlersCatchErrors()
{
    // Until the device details exist, errors are passed on as in a debug run.
    return DeviceDetailsClass::Obj && DeviceDetailsClass::Obj->InReleaseMode();
}

std::string ErrorName(const std::exception& error)
{
    const char* mangled = typeid(error).name();
    int status = 0;
    // The demangled name is allocated with `malloc`, hence `std::free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    // If demangling fails, the raw type name is still better than none.
    return status == 0 && name ? name.get() : mangled;
}

std::string ErrorText(const std::exception& error)
{
    const std::string_view message = error.what();
    return message.empty() ? ErrorName(error) : fmt::format("{}: {}", ErrorName(error), message);
}

std::string DescribeCaught(std::string_view where, const std::exception& error)
{
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    return fmt::format("[catch {}] Error {}, {}, {}", where, systemError ? systemError->code().value() : 0,
                       ErrorName(error), error.what());
}

} // namespace lib
