#include "tovan/net/OfflineTovanServerClass.h"

#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "tovan/model/PondSessionClass.h"
#include "tovan/model/protocol/ServerCommand.h"
#include "tovan/model/protocol/SessionRecord.h"
#include "tovan/model/protocol/TickField.h"
#include "tovan/net/ServerClientHost.h"

#include <fmt/format.h>

namespace tovan {

namespace {

constexpr std::pair<std::string_view, const char*> FIXED_ANSWERS[] = {
    {ServerCommand::PROCESS_IN_APP_PURCHASE, "result=ok_waitForServer"},
    {ServerCommand::UPDATE_SERVER_FRIENDS_DATA, "result=ok_waitForServer"},
    {ServerCommand::RESET_ACCOUNT, "result=ok"},
    {ServerCommand::GET_SUPPORT_HISTORY, "result=ok&data=&offline=1"},
    {ServerCommand::SEND_SUPPORT_MESSAGE, "result=ok"},
    {ServerCommand::REPORT_ERROR, "result=ok"},
    {ServerCommand::UPDATE_USER_PERMISSIONS, "result=ok"},
};

} // namespace

std::string OfflineTovanServerClass::GetServerResponse(std::string_view command, const core::Value& variables,
                                                       const ServerClientHost& game)
{
    if (command == ServerCommand::GET_GAME_START_DATA)
        return game.HasPendingData() ? "result=ok_useCachedData" : "result=ok_connectToServer";
    if (command == ServerCommand::COMMUNICATIONS_TICK)
        return CommunicationsTick(variables);
    for (const auto& [known, answer] : FIXED_ANSWERS)
        if (command == known)
            return answer;
    return "result=error&reason=not_supported";
}

std::string OfflineTovanServerClass::CommunicationsTick(const core::Value& variables)
{
    const core::Value sessions = core::parseJson(variables["var4"].toText(), "the tick's sessions");
    std::vector<std::string> ids;
    for (const core::Value& wireObject : sessions.items()) {
        const SessionRecord session = SessionRecord::Read(wireObject);
        ids.push_back(PondSessionClass::SessionIdOf(session.clientStart, session.start));
    }
    return fmt::format("result=ok&{}={}", TickField::Sessions::KEY, TickField::Sessions{ids}.Value().toText());
}

} // namespace tovan
