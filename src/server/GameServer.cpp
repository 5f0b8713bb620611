/*
 * Builds the parts of a running server as one object and passes calls on to them. A request goes
 * from the HTTP listener to the router, which answers it or posts it to the command queue.
 * Operator calls go to the office instead, which works on the same home folder.
 */
#include "server/GameServer.h"

#include "platform/core/Text.h"
#include "server/Office.h"
#include "server/Router.h"
#include "server/commands/CommandQueue.h"
#include "server/http/HttpServer.h"

#include <fmt/format.h>

namespace server {

// Members are built in the order declared, and some are bound to earlier ones by address: the
// router to `commands`, the listener to `router`. The order must hold, and the object must not
// move.
struct GameServer::Parts {
    Parts(const GameServerOptions& options, const core::Clock& clock)
        : options(options),
          rules(options.folders),
          files(options.folders),
          // A stream of its own, so that the two do not repeat each other's draws.
          office(options.folders, clock, ~options.seed),
          commands(rules, options.folders.home, clock, options.seed),
          router(files, options.testPurchases, std::bind_front(&CommandQueue::post, &commands)),
          http(options.host, options.port, {options.idleSeconds, options.requestSeconds},
               std::bind_front(&Router::route, &router))
    {
    }

    const GameServerOptions options;
    const Rules rules;
    const WebFiles files;
    Office office;
    CommandQueue commands;
    const Router router;
    /// Last, so that it is the first to stop.
    HttpServer http;
};

GameServer::GameServer(const GameServerOptions& options, const core::Clock& clock)
    : _parts(std::make_unique<Parts>(options, clock))
{
    if (options.neighbours)
        _parts->office.addNeighbours();
}

GameServer::~GameServer() = default;

int GameServer::port() const
{
    return _parts->http.port();
}

std::string GameServer::url() const
{
    const std::string& host = _parts->options.host;
    // A host with a colon is an IPv6 address, which needs brackets to keep its own colons apart
    // from the port's.
    return fmt::format("http://{}:{}", core::contains(host, ":") ? "[" + host + "]" : host, port());
}

void GameServer::putAccount(const std::string& device, const core::Value& accountFile)
{
    _parts->office.putAccount(device, accountFile);
}

core::Value GameServer::getAccount(const std::string& device)
{
    return _parts->office.getAccount(device);
}

} // namespace server
