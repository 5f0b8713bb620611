/*
 * Writes the game's state to the device and resumes from it at a later start. Saving gathers the
 * version, game data, server time, message queue and purchases in one tree, and loading hands them
 * back to their owners. `_resumed` links a successful load to the later discard, and
 * `_sessionExpired` blocks saving from the expiry on.
 */
#include "tovan/shell/LocalSnapshot.h"

#include "lib/utils/Log.h"
#include "platform/host/Device.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/GameClock.h"
#include "tovan/shell/PurchaseFlow.h"

namespace tovan {

namespace {

/// The server's time when the snapshot was taken, after every session that it holds, or that the server took, ended.
constexpr std::string_view SERVER_TIME_REACHED = "serverTimeReached";

} // namespace

LocalSnapshot::LocalSnapshot(GameClass& game, GameClock& clock)
    : _game(game), _clock(clock), _serialiser(host::Device::current().settings().home, "Tovan")
{
}

void LocalSnapshot::SaveGameToCache()
{
    if (!_game.IsPondCreated() || _sessionExpired)
        return;
    try {
        core::Value& tree = _serialiser.Data();
        tree.set("clientVersion", AppClass::Version());
        _game.GameData().SaveDataToCache(tree, _clock.ClientServerTimeDifference());
        tree.set(SERVER_TIME_REACHED, _game.ServerTimeNow());
        _game.ServerPhp().SaveMessageQueueToCache(tree);
        _game.Purchases().SaveToCache(tree);
        _serialiser.SaveData();
    } catch (const std::exception& error) {
        // The app must get to the background all the same.
        lib::Common::OutputAppendText(error.what(), lib::Common::LOG_GAME_ERROR);
    }
}

bool LocalSnapshot::LoadGameFromCache(const std::function<void(const core::Value&)>& processGameStartData)
try {
    // A copy, because an error while the state loads empties the serialiser's tree.
    const core::Value tree = _serialiser.LoadData();
    // A snapshot of another app version is turned down here, before any game state is touched.
    if (tree["clientVersion"].toText() != AppClass::Version())
        return false;

    // The callback captures this variable by reference, so it sets the clock from the value it has
    // when LoadDataFromCache calls back. The clock is set before the start data are processed.
    int difference = _clock.ClientServerTimeDifference();
    _resumed = _game.GameData().LoadDataFromCache(tree, difference, [&](const core::Value& startData) {
        _clock.SetClientServerTimeDifference(difference);
        _clock.SetLastRunReached(tree[SERVER_TIME_REACHED].toInt());
        processGameStartData(startData);
    });
    _game.ServerPhp().LoadMessageQueueFromCache(tree);
    _game.Purchases().LoadFromCache(tree);
    if (!_resumed)
        _serialiser.DeleteSavedData();
    return _resumed;
} catch (const std::exception& error) {
    lib::Common::OutputAppendText(error.what(), lib::Common::LOG_GAME_ERROR);
    return false;
}

void LocalSnapshot::DiscardResumed()
{
    // The flag is cleared at once, so a second call does not delete a snapshot that has been saved
    // since.
    if (std::exchange(_resumed, false))
        _serialiser.DeleteSavedData();
}

void LocalSnapshot::DeleteGameFromCache()
{
    _serialiser.ClearData();
    _serialiser.SaveData();
}

void LocalSnapshot::OnSessionExpired()
{
    // Set before the deletion, and nothing here clears it: otherwise the next save would write the
    // expired session back.
    _sessionExpired = true;
    DeleteGameFromCache();
}

} // namespace tovan
