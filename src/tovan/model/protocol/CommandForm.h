#pragma once

#include "platform/core/Value.h"
#include "tovan/model/protocol/ServerCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The form variables that a command is posted with: the common ones, and for each command with arguments a record
/// that the game writes and the server reads back. The arguments are numbered variables after the common ones, in the
/// order of `Arguments()`; neither side names them otherwise.
namespace tovan::CommandForm {

/// Each numbered variable's name begins so.
inline constexpr std::string_view NUMBERED = "var";
/// The player's platform id, which names the account.
inline constexpr std::string_view DEVICE = "var1";
/// The platform's name; not read.
inline constexpr std::string_view PLATFORM = "var2";
/// The session hash.
inline constexpr std::string_view HASH = "var3";
/// The number of the first argument's variable, after the common three.
inline constexpr std::size_t FIRST_ARGUMENT = 4;
/// Not read.
inline constexpr std::string_view CLIENT_VERSION = "clientVersion";
/// A queued command's number in the queue, which its answer echoes.
inline constexpr std::string_view SEQ = "seq";
/// Set, empty, on a queued command that the game has given up waiting for and posts again.
inline constexpr std::string_view OFFLINE = "offline";

/// The name of an argument's variable: the numbering goes on after the common variables, from the first argument at
/// index 0.
std::string Argument(std::size_t index);
/// The common variables, in the order in which they are posted.
core::Value Common(std::string_view device, std::string_view platform, std::string_view hash);
/// Appends the arguments to the common variables.
void AddArguments(core::Value& variables, const core::Value::List& arguments);
/// An argument's text; empty when it is absent.
std::string ArgumentText(const core::Value& variables, std::size_t index);

/// The device's description and the language, which the server does not read.
struct StartData {
    static constexpr std::string_view COMMAND = ServerCommand::GET_GAME_START_DATA;
    std::string device;
    std::string language;

    core::Value::List Arguments() const;
};

/// The play sessions as a JSON list.
struct Tick {
    static constexpr std::string_view COMMAND = ServerCommand::COMMUNICATIONS_TICK;
    std::string sessions;

    core::Value::List Arguments() const;
    static Tick Read(const core::Value& variables);
};

/// The store's name and its receipt, in the store's own form.
struct Purchase {
    static constexpr std::string_view COMMAND = ServerCommand::PROCESS_IN_APP_PURCHASE;
    std::string store;
    std::string receipt;

    core::Value::List Arguments() const;
    static Purchase Read(const core::Value& variables);
};

/// A koi of the player's for the friend of that social id.
struct Gift {
    static constexpr std::string_view COMMAND = ServerCommand::SEND_GIFT_REQUEST;
    std::string socialId;
    int fid = 0;

    core::Value::List Arguments() const;
    static Gift Read(const core::Value& variables);
};

/// A friend by social id; the answer tells whether that person plays.
struct AddFriend {
    std::string socialId;
};
/// A friend by game uid.
struct RemoveFriend {
    std::string uid;
};
struct FriendsUpdate {
    static constexpr std::string_view COMMAND = ServerCommand::UPDATE_SERVER_FRIENDS_DATA;
    std::variant<AddFriend, RemoveFriend> change;

    core::Value::List Arguments() const;
    /// None when it is neither an addition nor a removal.
    static std::optional<FriendsUpdate> Read(const core::Value& variables);
};

/// A confirmation, so that no stray request can wipe an account.
struct ResetAccount {
    static constexpr std::string_view COMMAND = ServerCommand::RESET_ACCOUNT;

    core::Value::List Arguments() const;
    static bool IsConfirmed(const core::Value& variables);
};

/// Both in URL-safe Base64 on the way.
struct SupportMessage {
    static constexpr std::string_view COMMAND = ServerCommand::SEND_SUPPORT_MESSAGE;
    // The most that the server keeps, in characters (Unicode code points, as the support pop-up's fields count them
    // too); it cuts off what goes beyond.
    static constexpr std::size_t MOST_EMAIL_CHARACTERS = 254;
    static constexpr std::size_t MOST_TEXT_CHARACTERS = 10'000;
    std::string email;
    std::string text;

    core::Value::List Arguments() const;
    static SupportMessage Read(const core::Value& variables);
};

/// An error, with what went to and came from the server last.
struct ErrorReport {
    static constexpr std::string_view COMMAND = ServerCommand::REPORT_ERROR;
    std::string name;
    std::string error;
    std::string lastSent;
    std::string previousSent;
    std::string lastReceived;
    std::string screenshot;
    std::string inputTrace;
    std::string previousReceived;

    core::Value::List Arguments() const;
    static ErrorReport Read(const core::Value& variables);
};

struct UserPermissions {
    static constexpr std::string_view COMMAND = ServerCommand::UPDATE_USER_PERMISSIONS;
    bool granted = false;

    core::Value::List Arguments() const;
};

/// A story that the player has posted on the social network.
struct Feeds {
    static constexpr std::string_view COMMAND = ServerCommand::REGISTER_FEEDS;
    std::string postId;
    std::string storyId;

    core::Value::List Arguments() const;
};

/// The variables of a posted form that hold secrets, such as a stored copy of the form must not show: the hash, and
/// those of the command's own arguments that do.
std::vector<std::string> SecretVariables(std::string_view command);

} // namespace tovan::CommandForm
