/*
 * Brings up a game for a program: it checks the asset folders, starts an embedded server unless a
 * URL is given, makes the app with the server's address and last installs an account file. The
 * order matters, since the app needs the address and putAccount() needs both the server and the
 * game.
 */
#include "launch/HostedGame.h"

#include "lib/platforms/PlatformInterfaceClass.h"
#include "platform/core/Json.h"
#include "platform/host/Device.h"
#include "server/GameServer.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"

#include <regex>

namespace launch {

namespace {

void requireAssets(const core::Path& assets)
{
    for (const char* folder : {"textures", "audio", "data", "loadingScreen"})
        if (!is_directory(assets / folder))
            throw std::runtime_error("the game's assets are not in " + assets.string() +
                                     "; run scripts/build, or name their folder in VESSA_ASSETS");
}

std::unique_ptr<server::GameServer> startServer(const GameOptions& options, host::Device& device)
{
    const host::Settings& settings = device.settings();
    const server::Folders folders{.home = settings.home,
                                  .data = settings.assets / "data",
                                  .dataOverrides = options.dataOverrides,
                                  .web = settings.assets / "www"};
    // The server is handed the clock of the device's scheduler.
    return std::make_unique<server::GameServer>(
        server::GameServerOptions{
            .folders = folders, .seed = options.serverSeed, .testPurchases = true, .neighbours = true},
        device.scheduler().clock());
}

} // namespace

HostedGame::HostedGame(const GameOptions& options)
{
    host::Device& device = host::Device::current();
    requireAssets(device.settings().assets);
    if (options.serverUrl.empty())
        _server = startServer(options, device);
    _app = std::make_unique<tovan::AppClass>(serverAddress(_server ? _server->url() : options.serverUrl));
    if (_server && !options.accountFile.empty())
        putAccount(options.accountFile);
}

// Defined here, where both classes are complete, as the unique_ptr members need. They go in
// reverse order, the app before its server.
HostedGame::~HostedGame() = default;

void HostedGame::putAccount(const core::Path& file)
{
    tovan::GameClass& game = *tovan::GameClass::Obj;
    // Files the account under the game's own device ID, so the game must exist by now.
    _server->putAccount(game.ClientPlatform().DeviceId(), core::parseJson(core::readFile(file), file.string()));
    // A snapshot left by an earlier run would be resumed in its place.
    game.ClearLocalCache();
}

std::string serverAddress(const std::string& url)
{
    const std::regex form(R"(http://((?:[\w.-]+|\[[0-9A-Fa-f:]+\])(?::(\d{1,5}))?)/?)");
    constexpr int HIGHEST_PORT = 65535;
    std::smatch match;
    // At most five digits match, so std::stoi cannot overflow, and 99999 fails the range check.
    if (!std::regex_match(url, match, form) || (match[2].matched && std::stoi(match[2]) > HIGHEST_PORT))
        throw std::invalid_argument("--server takes http://HOST:PORT, such as http://127.0.0.1:8642");
    return match[1];
}

} // namespace launch
