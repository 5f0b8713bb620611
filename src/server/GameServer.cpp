#include "server/GameServer.h"

#include "platform/core/Text.h"
#include "server/Errors.h"
#include "server/Office.h"
#include "server/commands/CommandQueue.h"
#include "server/http/HttpServer.h"
#include "server/http/WebFiles.h"

#include <fmt/format.h>

#include <algorithm>

namespace server {

namespace {

constexpr std::string_view ROOT = "/Tovan/";
constexpr std::string_view SCRIPT_SUFFIX = ".php";

/// The Host header goes into the news pages, so it must be nothing but a host and a port.
bool isHostAndPort(std::string_view text)
{
    return std::ranges::all_of(
        text, [](unsigned char c) { return std::isalnum(c) || core::contains(".-_:[]", std::string(1, c)); });
}

} // namespace

struct GameServer::Parts {
    Parts(const GameServerOptions& options, const core::Clock& clock)
        : options(options),
          rules(options.folders),
          files(options.folders),
          // A stream of its own, so that the two do not repeat each other's draws.
          office(options.folders, clock, ~options.seed),
          commands(rules, options.folders.home, clock, options.seed),
          http(options.host, options.port, options.idleSeconds, std::bind_front(&Parts::route, this))
    {
    }

    void route(const Request& request, const Responder& respond)
    {
        if (core::contains(request.path, "..") || !isHostAndPort(request.host))
            return respond({Status::BadRequest, "the path or the host is malformed"});
        if (!request.path.starts_with(ROOT))
            return respond({Status::NotFound, "the game is served below /Tovan/"});

        const std::string name = request.path.substr(ROOT.size());
        if (name == "UpTest.php")
            return respond({.body = "ok"});
        if (name.ends_with(SCRIPT_SUFFIX))
            if (const CommandKind* kind = findCommand(name.substr(0, name.size() - SCRIPT_SUFFIX.size())))
                return post(*kind, request, respond);
        respond(files.get(name, fmt::format("http://{}{}", request.host, ROOT)));
    }

    void post(const CommandKind& kind, const Request& request, const Responder& respond)
    {
        if (request.method != "POST")
            return respond({Status::MethodNotAllowed, "commands are posted"});
        try {
            Command command = Command::parse(kind, request.body);
            command.acceptTestPurchases = options.testPurchases;
            commands.post(std::move(command), respond);
        } catch (const BadRequest& error) {
            respond({Status::BadRequest, error.what()});
        }
    }

    const GameServerOptions options;
    const Rules rules;
    const WebFiles files;
    Office office;
    CommandQueue commands;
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
