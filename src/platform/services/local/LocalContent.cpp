#include "platform/services/local/LocalContent.h"

#include "platform/core/Json.h"
#include "platform/host/Device.h"

#include <cstdio>

namespace services {

core::Value readLocalData(std::string_view fileName)
{
    const core::Path path = host::Device::current().settings().assets / "data" / fileName;
    const auto text = core::tryReadFile(path);
    return text ? core::parseJson(*text, path.string()) : core::Value();
}

core::Value readKept(const core::Path& file)
{
    // A missing file becomes empty text, which is not valid JSON, so it ends as null just like a
    // damaged one.
    return core::tryParseJson(core::tryReadFile(file).value_or("")).value_or(core::Value());
}

void keep(const core::Path& file, const core::Value& state)
{
    // Only std::system_error is caught here; other exceptions reach the caller.
    try {
        core::replaceFile(file, core::toJson(state));
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
}

} // namespace services
