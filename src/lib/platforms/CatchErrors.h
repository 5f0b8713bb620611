#pragma once

#include "lib/utils/Log.h"

#include <exception>

namespace lib {

/// Whether handlers catch their errors: only in a release, so that a debugger stops where they are thrown.
bool HandlersCatchErrors();

/// "[catch Class::Method] Error " and what is known of the error.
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
