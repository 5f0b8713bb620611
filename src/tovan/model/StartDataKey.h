#pragma once

#include "platform/core/Value.h"
#include "tovan/model/protocol/TickField.h"

#include <string_view>

/// The keys of the game state as start data: in the server's answer to start data, in the local snapshot's record of
/// the game, and in the server's account files, which name the state's numbers and lists as start data do. Start data
/// are flat, so the lists travel in them as JSON texts.
namespace tovan::StartDataKey {

inline constexpr std::string_view PEARLS = "pc";
inline constexpr std::string_view DRAGON_POINTS = "dp";
inline constexpr std::string_view FISH_SLOTS = "fishSlots";
/// The player's flag word, as a tick's answer brings it too.
inline constexpr std::string_view FLAGS = TickField::Flags::KEY;
/// The bits of every award won.
inline constexpr std::string_view ACHIEVEMENTS = "achievements";
/// The koi that the player last played.
inline constexpr std::string_view CURRENT_FISH_ID = "currentFishID";
/// When the account was made, in server seconds.
inline constexpr std::string_view CREATED = "created";
/// When the player was last asked for feedback, in device seconds.
inline constexpr std::string_view LAST_ASK_PLAYER_RATE_US_TIME = "lastAskPlayerRateUsTime";
/// The collections of koi and of dragons.
inline constexpr std::string_view COLLECTION = "collection";
inline constexpr std::string_view DRAGONS = "dragons";
inline constexpr std::string_view FRIENDS_PROFILES = "friendsProfiles";
/// The whole inbox, as its own text record, as a tick's answer brings it too.
inline constexpr std::string_view INBOX_DATA = TickField::InboxData::KEY;
/// A flag (see `IsFlagSet`).
inline constexpr std::string_view VENDOR_ID_MISMATCH_REPORTED = "vendorIdMismatchReported";
inline constexpr std::string_view FISH_LIST = "fishList";
inline constexpr std::string_view EGGS = "eggs";
/// The egg that a mating has laid and that is not yet among the eggs; only the snapshot keeps it.
inline constexpr std::string_view NEW_EGG = "newEgg";

/// A flag as the server sends it in start data.
inline std::string_view Flag(bool set)
{
    return set ? "1" : "";
}
/// Whether a flag of start data or of the snapshot, which writes it as a Boolean, is set: any text but an empty one and
/// "false" is.
inline bool IsFlagSet(const core::Value& flag)
{
    const std::string text = flag.toText();
    return !text.empty() && text != "false";
}

} // namespace tovan::StartDataKey
