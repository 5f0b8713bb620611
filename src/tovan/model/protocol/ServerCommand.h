#pragma once

#include <string_view>

/// The names of the server's commands. Each is also the name of its script and of its answer's event.
namespace tovan::ServerCommand {

inline constexpr std::string_view GET_GAME_START_DATA = "GetGameStartData";
inline constexpr std::string_view COMMUNICATIONS_TICK = "CommunicationsTick";
inline constexpr std::string_view PROCESS_IN_APP_PURCHASE = "ProcessInAppPurchase";
inline constexpr std::string_view SEND_GIFT_REQUEST = "SendGiftRequest";
inline constexpr std::string_view UPDATE_SERVER_FRIENDS_DATA = "UpdateServerFriendsData";
inline constexpr std::string_view GET_SERVER_FRIENDS_DATA = "GetServerFriendsData";
inline constexpr std::string_view RESET_ACCOUNT = "ResetAccount";
inline constexpr std::string_view SEND_SUPPORT_MESSAGE = "SendSupportMessage";
inline constexpr std::string_view GET_SUPPORT_HISTORY = "GetSupportHistory";
inline constexpr std::string_view REPORT_ERROR = "ReportError";
inline constexpr std::string_view UPDATE_USER_PERMISSIONS = "UpdateUserPermissions";
/// Answered by the server with an acknowledgement only.
inline constexpr std::string_view REGISTER_FEEDS = "RegisterFeeds";

/// Whether the command changes the player's state, and so must reach the server in its turn.
constexpr bool IsQueued(std::string_view command)
{
    return command == GET_GAME_START_DATA || command == COMMUNICATIONS_TICK || command == PROCESS_IN_APP_PURCHASE ||
           command == SEND_GIFT_REQUEST;
}

/// Whether anybody waits for the answer. A refusal of the others is no fault of the game's.
constexpr bool IsAnswerRead(std::string_view command)
{
    return command != REPORT_ERROR && command != UPDATE_USER_PERMISSIONS && command != REGISTER_FEEDS;
}

} // namespace tovan::ServerCommand
