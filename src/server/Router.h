#pragma once

#include "server/commands/Command.h"
#include "server/http/Http.h"
#include "server/http/WebFiles.h"

namespace server {

/// Sends each request where it belongs: the up-test, a command or a file. It speaks no HTTP itself, and runs no
/// command.
class Router final {
public:
    /// Carries out a command that has been read, and answers it, now or later.
    using Commands = std::function<void(Command, Responder)>;

    Router(const WebFiles& files, bool testPurchases, Commands commands)
        : _files(files), _testPurchases(testPurchases), _commands(std::move(commands))
    {
    }

    /// Answers exactly once. Neither blocks nor throws.
    void route(const Request& request, Responder respond) const;

private:
    void post(const CommandKind& kind, const Request& request, Responder respond) const;

    const WebFiles& _files;
    const bool _testPurchases;
    const Commands _commands;
};

} // namespace server
