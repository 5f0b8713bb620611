#include "server/Router.h"

#include "platform/core/Text.h"
#include "server/Errors.h"
#include "tovan/model/protocol/ServerPath.h"
#include "tovan/model/protocol/UpTestScript.h"

#include <fmt/format.h>

#include <algorithm>

namespace server {

namespace {

using tovan::ServerPath::ROOT;

/// The Host header goes into the news pages, so it must be nothing but a host and a port. HTTP/1.1 requires it, and an
/// http address with an empty host is no address: the banners would point nowhere.
bool isHostAndPort(std::string_view text)
{
    return !text.empty() && !text.starts_with(':') && std::ranges::all_of(text, [](unsigned char c) {
        return std::isalnum(c) || core::contains(".-_:[]", std::string(1, c));
    });
}

} // namespace

void Router::route(const Request& request, Responder respond) const
{
    if (core::contains(request.path, "..") || !isHostAndPort(request.host))
        return respond({Status::BadRequest, "the path or the host is malformed"});
    if (!request.path.starts_with(ROOT))
        return respond({Status::NotFound, fmt::format("the game is served below {}", ROOT)});

    const std::string name = request.path.substr(ROOT.size());
    if (const auto script = tovan::ServerPath::ScriptName(name)) {
        if (*script == tovan::UpTestScript::NAME)
            return respond({.body = std::string(tovan::UpTestScript::Answer())});
        if (const CommandKind* kind = findCommand(*script))
            return post(*kind, request, std::move(respond));
    }
    respond(_files.get(name, fmt::format("http://{}{}", request.host, ROOT)));
}

void Router::post(const CommandKind& kind, const Request& request, Responder respond) const
{
    if (request.method != "POST")
        return respond({Status::MethodNotAllowed, "commands are posted"});
    try {
        Command command = Command::parse(kind, request.body);
        command.acceptTestPurchases = _testPurchases;
        _commands(std::move(command), std::move(respond));
    } catch (const BadRequest& error) {
        respond({Status::BadRequest, error.what()});
    }
}

} // namespace server
