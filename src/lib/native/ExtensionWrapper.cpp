/*
 * Opens a native extension when a call first needs it and remembers answers by call name.
 */
#include "lib/native/ExtensionWrapper.h"

#include "platform/services/Services.h"

#include <stdexcept>

namespace lib {

core::Value ExtensionWrapper::Call(std::string_view call)
{
    const auto extensions = services::Services::current().extensions;
    // When the device's extension service has changed, the old context and answers no longer apply
    // and are dropped together.
    if (_source.lock() != extensions) {
        _source = extensions;
        _context = nullptr;
        _answers = nullptr;
    }
    if (!_context && extensions)
        _context = extensions->open(_extensionId);
    if (!_context || !extensions)
        throw std::runtime_error(std::string(_name) + " native extension is not supported on this platform.");
    return _context(call);
}

// A remembered answer is returned without reopening an extension that was disposed of.
std::string ExtensionWrapper::CachedText(std::string_view call)
{
    // Answers hold only for the device that gave them.
    if (_source.expired() || _answers[call].isNull())
        _answers.set(call, Call(call));
    return _answers[call].toText();
}

} // namespace lib
