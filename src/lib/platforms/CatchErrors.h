#pragma once

#include "lib/utils/Log.h"

#include <exception>

namespace lib {

/// Whether handlers catch their errors: only in a release, so that a debugger stops where they are thrown.
bool HandlersCatchErrors();

/// The error's type as the code names it ("std::runtime_error").
std::string ErrorName(const std::exception& error);
/// The name and the message: "std::runtime_error: bad egg".
std::string ErrorText(const std::exception& error);
/// "[catch Class::Method] Error " and the error's code (that of a `std::system_error`, else 0), name and message.
std::string DescribeCaught(std::string_view where, const std::exception& error);

/// Runs the body of a frame, touch or answer handler. In a release, what it throws is reported as a fatal error of
/// `where` ("Class::Method"). `handleError` takes the message and whether it is silent.
template <class HandleError, class Body>
void CatchErrors(std::string_view where, const HandleError& handleError, const Body& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        if (!HandlersCatchErrors())
            throw;
        handleError(DescribeCaught(where, error), false);
    }
}

} // namespace lib
