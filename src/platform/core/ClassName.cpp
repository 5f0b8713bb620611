#include "platform/core/ClassName.h"

#include "platform/core/Text.h"

#include <cxxabi.h>

#include <memory>

namespace core {

std::string className(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // Template arguments go first, since they may contain "::" themselves: "a::Box<b::Item>" must
    // give "Box", not "Item>". A failed demangling gives an empty name.
    const std::string name = split(full ? full.get() : "", "<").front();
    return split(name, "::").back();
}

} // namespace core
