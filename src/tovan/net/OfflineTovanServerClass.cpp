/*
 * Answers the game's commands locally, in the same form encoding that a server's answer has.
 * GetServerResponse picks the answer by the command's name: most get a bare result code, the tick
 * gets a list of session ids, and a command without a branch of its own is refused. Nothing is
 * stored between calls here.
 */
#include "tovan/net/OfflineTovanServerClass.h"

#include "platform/core/Form.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "tovan/model/PondSessionClass.h"
#include "tovan/model/protocol/CommandAnswer.h"
#include "tovan/model/protocol/CommandForm.h"
#include "tovan/model/protocol/ServerCommand.h"
#include "tovan/model/protocol/SessionRecord.h"
#include "tovan/model/protocol/TickField.h"
#include "tovan/net/ServerClientHost.h"

namespace tovan {

namespace {

/// The reason given for a command that has no offline answer.
constexpr std::string_view NOT_SUPPORTED_REASON = "not_supported";

std::string OnlyResult(std::string_view result)
{
    return core::encodeForm(CommandAnswer::WithResult(result));
}

std::string SupportHistory()
{
    return core::encodeForm(CommandAnswer::SupportHistory{.offline = true}.Value());
}

} // namespace

std::string OfflineTovanServerClass::GetServerResponse(std::string_view command, const core::Value& variables,
                                                       const ServerClientHost& game)
{
    using namespace ResultCode;
    // With pending data the game is told to go on from its cache; without it, there is nothing to
    // start from and it must connect.
    if (command == ServerCommand::GET_GAME_START_DATA)
        return OnlyResult(game.HasPendingData() ? Offline::USE_CACHED_DATA : Offline::CONNECT_TO_SERVER);
    if (command == ServerCommand::COMMUNICATIONS_TICK)
        return CommunicationsTick(variables);
    // These are put off, not refused: the result tells the game to wait for the server.
    if (command == ServerCommand::PROCESS_IN_APP_PURCHASE || command == ServerCommand::UPDATE_SERVER_FRIENDS_DATA)
        return OnlyResult(Offline::WAIT_FOR_SERVER);
    if (command == ServerCommand::GET_SUPPORT_HISTORY)
        return SupportHistory();
    // Acknowledged without any work done here, so OK does not mean that a message or report was
    // delivered.
    if (command == ServerCommand::RESET_ACCOUNT || command == ServerCommand::SEND_SUPPORT_MESSAGE ||
        command == ServerCommand::REPORT_ERROR || command == ServerCommand::UPDATE_USER_PERMISSIONS)
        return OnlyResult(OK);
    // The fallback for the rest, so a new command is refused until it gets a branch above. The
    // reason goes under the key that a reset's answer uses.
    core::Value refusal = CommandAnswer::WithResult(Offline::NOT_SUPPORTED);
    refusal.set(CommandAnswer::Reset::REASON, NOT_SUPPORTED_REASON);
    return core::encodeForm(refusal);
}

// Acknowledges the play sessions that the tick carries, and sets no other tick field. The sessions
// arrive as JSON text inside a form variable, hence the second parse.
std::string OfflineTovanServerClass::CommunicationsTick(const core::Value& variables)
{
    const core::Value sessions = core::parseJson(CommandForm::Tick::Read(variables).sessions, "the tick's sessions");
    std::vector<std::string> ids;
    for (const core::Value& wireObject : sessions.items()) {
        const SessionRecord session = SessionRecord::Read(wireObject);
        // The id is derived from the session's two start times by PondSessionClass, so that it is
        // formed by the same rule wherever that function is used. Ids keep the order sent, and
        // repeats are not removed.
        ids.push_back(PondSessionClass::SessionIdOf(session.clientStart, session.start));
    }
    core::Value answer = CommandAnswer::WithResult();
    TickField::Set(answer, TickField::Sessions{ids});
    return core::encodeForm(answer);
}

} // namespace tovan
