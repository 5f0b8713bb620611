#pragma once

#include "platform/services/Extensions.h"

#include <memory>

namespace lib {

/// One native extension, opened on first need, with the answers it has given. Opening one that the device lacks throws.
class ExtensionWrapper final {
public:
    ExtensionWrapper(std::string_view name, std::string_view extensionId) : _name(name), _extensionId(extensionId) {}

    core::Value Call(std::string_view call);
    /// Asks only until there has been an answer; empty while there is none.
    std::string CachedText(std::string_view call);
    /// Closes the extension; the answers stay.
    void Dispose() { _context = nullptr; }

private:
    std::string_view _name;
    std::string_view _extensionId;
    std::weak_ptr<services::Extensions> _source;
    services::Extensions::Context _context;
    core::Value _answers;
};

} // namespace lib
