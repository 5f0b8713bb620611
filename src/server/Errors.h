#pragma once

#include <stdexcept>

namespace server {

/// A request that no game would send. It gets an HTTP 400.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Play that could not have happened. Nothing of the command is kept, and the client is reset.
struct ImpossiblePlay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void requirePossible(bool condition, const char* whatItWouldBe)
{
    if (!condition)
        throw ImpossiblePlay(whatItWouldBe);
}

} // namespace server
