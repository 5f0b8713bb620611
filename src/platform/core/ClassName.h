#pragma once

#include <string>
#include <typeinfo>

namespace core {

/// Without namespaces and template arguments.
std::string className(const std::type_info& type);

} // namespace core
