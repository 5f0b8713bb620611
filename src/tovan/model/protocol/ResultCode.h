#pragma once

#include <string_view>

/// The results with which the server, or the game's own offline stand-in, answers a command. A result that does not
/// begin with `OK` makes the game wipe its state, so every refusal that the game can live with begins with it.
namespace tovan::ResultCode {

inline constexpr std::string_view OK = "ok";

constexpr bool IsOk(std::string_view result)
{
    return result.starts_with(OK);
}

/// Start data of an account made just now.
inline constexpr std::string_view NEW_USER = "ok_newUser";
/// The game wipes its state and asks for start data. The answer says why under `CommandAnswer::Reset::REASON`.
inline constexpr std::string_view RESETTING_CLIENT = "serverResettingClient";
/// Another client has asked for start data since.
inline constexpr std::string_view EXPIRED_HASH = "ok_expiredHash";
/// Storage failed; the game plays offline and tries again.
inline constexpr std::string_view DATABASE_OFFLINE = "ok_databaseOffline";
/// The game must be updated first.
inline constexpr std::string_view OUTDATED_CLIENT = "ok_outdatedClient";
/// The server takes this player for nobody it serves.
inline constexpr std::string_view UNAUTHORIZED = "ok_unauthorized";
/// The player has as many friends as the game keeps.
inline constexpr std::string_view FRIENDS_FULL = "ok_friendsFull";

/// The gift's refusals. The koi stays with the sender, unless the answer says it is released.
namespace Gift {
inline constexpr std::string_view INBOX_FULL = "ok_inbox_full";
inline constexpr std::string_view PATTERN_LOCKED = "ok_pattern_locked";
/// Also for a social id that is not on the sender's friend list.
inline constexpr std::string_view FRIEND_NOT_FOUND = "ok_fail_friendNotFound";
inline constexpr std::string_view KOI_NOT_FOUND = "ok_fail_koiNotFound";
inline constexpr std::string_view LAST_KOI = "ok_fail_lastKoi";
inline constexpr std::string_view GIFTED_TOO_OFTEN = "ok_fail_maxTimesFishCanBeGifted_exceeded";
inline constexpr std::string_view LEVEL_TOO_HIGH = "ok_fail_maxLevelFishCanBeGifted_exceeded";
} // namespace Gift

/// The purchase's refusals, each with the error code that the answer carries for the player
/// (`CommandAnswer::Purchase::ERROR_CODE`). Nothing is delivered.
namespace Purchase {
struct Refusal {
    std::string_view result;
    int errorCode;
};
/// The receipt cannot be shown to be paid.
inline constexpr Refusal UNVERIFIED{"ok_unverified", 1};
inline constexpr Refusal UNKNOWN_PRODUCT{"ok_unknownProduct", 2};
inline constexpr Refusal ALREADY_PAID{"ok_alreadyPaid", 3};
} // namespace Purchase

/// What the game answers itself while the server cannot be reached.
namespace Offline {
/// A queued command's real answer is still to come.
inline constexpr std::string_view WAIT_FOR_SERVER = "ok_waitForServer";
/// Start data: the game goes on with those it has kept.
inline constexpr std::string_view USE_CACHED_DATA = "ok_useCachedData";
/// Start data: the game has none and must reach the server.
inline constexpr std::string_view CONNECT_TO_SERVER = "ok_connectToServer";
/// A command that has no offline answer; not `OK`, so that it settles nothing.
inline constexpr std::string_view NOT_SUPPORTED = "error";
} // namespace Offline

} // namespace tovan::ResultCode
