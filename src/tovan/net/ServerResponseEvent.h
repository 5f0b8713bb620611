/*
 * Carries one answer to its listeners under a type joined from `PREFIX` and the command's name.
 * The constants are for listeners and are joined at compile time, while the server client joins
 * the same parts at run time when it delivers an answer. The two must stay equal, or an answer
 * would reach nobody.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Value.h"
#include "tovan/model/protocol/CommandAnswer.h"
#include "tovan/model/protocol/ServerCommand.h"

#include <algorithm>
#include <array>

namespace tovan {

/// An answer of the game server, or of the offline server in its place. The server client dispatches it.
class ServerResponseEvent final : public core::Event {
public:
    /// An answer's type is this and its command's name.
    static constexpr std::string_view PREFIX = "ServerResponse";

private:
    // Joins the two texts in a static array, because a `string_view` owns nothing and needs
    // storage that lasts. The first copy returns the position where the command's name has to go
    // on. The array has no terminating zero, so `TypeFor` passes the length explicitly.
    template <const std::string_view& Command>
    static constexpr auto TYPE_CHARACTERS = [] {
        std::array<char, PREFIX.size() + Command.size()> characters{};
        std::ranges::copy(Command, std::ranges::copy(PREFIX, characters.begin()).out);
        return characters;
    }();
    template <const std::string_view& Command>
    static constexpr std::string_view TypeFor{TYPE_CHARACTERS<Command>.data(), TYPE_CHARACTERS<Command>.size()};

public:
    static constexpr std::string_view GET_GAME_START_DATA = TypeFor<ServerCommand::GET_GAME_START_DATA>;
    static constexpr std::string_view COMMUNICATIONS_TICK = TypeFor<ServerCommand::COMMUNICATIONS_TICK>;
    static constexpr std::string_view PROCESS_IN_APP_PURCHASE = TypeFor<ServerCommand::PROCESS_IN_APP_PURCHASE>;
    static constexpr std::string_view SEND_GIFT_REQUEST = TypeFor<ServerCommand::SEND_GIFT_REQUEST>;
    static constexpr std::string_view UPDATE_SERVER_FRIENDS_DATA = TypeFor<ServerCommand::UPDATE_SERVER_FRIENDS_DATA>;
    static constexpr std::string_view GET_SERVER_FRIENDS_DATA = TypeFor<ServerCommand::GET_SERVER_FRIENDS_DATA>;
    static constexpr std::string_view RESET_ACCOUNT = TypeFor<ServerCommand::RESET_ACCOUNT>;
    static constexpr std::string_view GET_SUPPORT_HISTORY = TypeFor<ServerCommand::GET_SUPPORT_HISTORY>;

    ServerResponseEvent(std::string_view type, core::Value variables) : Event(type), data(std::move(variables)) {}

    std::string_view EventName() const { return type(); }
    std::string Result() const { return CommandAnswer::ResultOf(data); }

    /// The answer's form variables: a map of texts.
    const core::Value data;
};

} // namespace tovan
