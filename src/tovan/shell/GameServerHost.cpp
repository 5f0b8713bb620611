/*
 * Answers the server client's questions about the app, the device and the state of the game, and
 * brings its alarms back to the game. Expired sessions, client resets and errors go to static
 * functions of GameClass, whereas the update notice and the state questions need the `_game`
 * instance.
 */
#include "tovan/shell/GameServerHost.h"

#include "lib/platforms/PlatformInterfaceClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

std::string GameServerHost::AppVersion() const
{
    return AppClass::Version();
}

std::string GameServerHost::DeviceString() const
{
    return _game.ClientPlatform().DeviceString();
}

bool GameServerHost::IsPondCreated() const
{
    return _game.IsPondCreated();
}

bool GameServerHost::HasPendingData() const
{
    return _game.GameData().HasPendingData();
}

void GameServerHost::HandleError(const std::string& message, bool silent)
{
    GameClass::HandleError(message, silent);
}

void GameServerHost::SessionExpired()
{
    GameClass::SessionExpired();
}

void GameServerHost::ServerResettingClient()
{
    GameClass::ServerResettingClient();
}

void GameServerHost::ShowClientNeedsToBeUpdated()
{
    _game.ShowClientNeedsToBeUpdated();
}

} // namespace tovan
