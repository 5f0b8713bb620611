#pragma once

#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace tovan {

/// An answer of the game server, or of the offline server in its place. The server client dispatches it.
class ServerResponseEvent final : public core::Event {
public:
    /// An answer's type is this and its command's name.
    static constexpr std::string_view PREFIX = "ServerResponse";

    static constexpr std::string_view GET_GAME_START_DATA = "ServerResponseGetGameStartData";
    static constexpr std::string_view COMMUNICATIONS_TICK = "ServerResponseCommunicationsTick";
    static constexpr std::string_view PROCESS_IN_APP_PURCHASE = "ServerResponseProcessInAppPurchase";
    static constexpr std::string_view SEND_GIFT_REQUEST = "ServerResponseSendGiftRequest";
    static constexpr std::string_view UPDATE_SERVER_FRIENDS_DATA = "ServerResponseUpdateServerFriendsData";
    static constexpr std::string_view GET_SERVER_FRIENDS_DATA = "ServerResponseGetServerFriendsData";
    static constexpr std::string_view RESET_ACCOUNT = "ServerResponseResetAccount";
    static constexpr std::string_view GET_SUPPORT_HISTORY = "ServerResponseGetSupportHistory";

    ServerResponseEvent(std::string_view type, core::Value variables) : Event(type), data(std::move(variables)) {}

    std::string_view EventName() const { return type(); }
    std::string Result() const { return data["result"].toText(); }

    /// The answer's form variables: a map of texts.
    const core::Value data;
};

} // namespace tovan
