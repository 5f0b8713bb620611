#pragma once

#include "platform/core/SocialId.h"
#include "tovan/model/KoiLook.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The things a player did in a play session, as the game writes them and the server reads them back: a verb, then "|"
/// and the arguments. Both sides go through these types only, so that neither can spell an action its own way.
namespace tovan::SessionAction {

/// The pond's koi mated with its partner.
struct Mate {
    static constexpr std::string_view VERB = "MATE";
    int fid = 0;
};
/// The partner offered to that koi left, or was never let in.
struct Spurn {
    static constexpr std::string_view VERB = "SPURN";
    int fid = 0;
};
/// A ready egg.
struct Hatch {
    static constexpr std::string_view VERB = "HATCH";
    int egid = 0;
};
struct ReleaseEgg {
    static constexpr std::string_view VERB = "NUKE_EGG";
    int egid = 0;
};
struct ReleaseKoi {
    static constexpr std::string_view VERB = "NUKE_FISH";
    int fid = 0;
};
/// The name as the koi's "alt_name" value.
struct Rename {
    static constexpr std::string_view VERB = "CHANGE_NAME";
    /// The longest "alt_name" that the server takes: that of sixteen characters of four bytes each.
    static constexpr std::size_t LONGEST_ALT_NAME = 88;
    int fid = 0;
    std::string altName;
};

inline constexpr std::string_view BUY = "BUY";
/// A slot or a boost: an item without arguments. Any item id that the others do not take reads back as this.
struct BuyItem {
    static constexpr std::string_view VERB = BUY;
    std::string item;
};
/// At the price shown, which the server checks against its own.
struct BuyHatchNow {
    static constexpr std::string_view VERB = BUY;
    int egid = 0;
    int price = 0;
};
struct BuyRandomKoi {
    static constexpr std::string_view VERB = BUY;
    std::string item;
    int pattern = 0;
};
struct BuyClone {
    static constexpr std::string_view VERB = BUY;
    std::string item;
    KoiLook look;
};

/// A gem of a recipe row, made `repeats` times in a row. None for a row that is no whole number.
struct Craft {
    static constexpr std::string_view VERB = "CRAFT";
    std::optional<int> row;
    int repeats = 1;
};
struct OpenPortal {
    static constexpr std::string_view VERB = "OPEN_PORTAL";
};
/// `time` is in server seconds.
struct OpenTreasure {
    static constexpr std::string_view VERB = "OPEN_TREASURE";
    int fid = 0;
    int seed = 0;
    int type = 0;
    int time = 0;
};
/// None for flags that are no whole number.
struct SetUserFlags {
    static constexpr std::string_view VERB = "SET_USER_FLAGS";
    std::optional<int> flags;
};
/// The id is the action's last field, and is not escaped, so it cannot hold the separator.
struct SetFacebookId {
    static constexpr std::string_view VERB = "SET_FACEBOOK_ID";
    /// The longest id that the server keeps.
    static constexpr std::size_t LONGEST_ID = core::SocialId::LONGEST;
    std::string id;
};
/// The inbox item's text.
struct ClaimInboxItem {
    static constexpr std::string_view VERB = "CLAIM_INBOX_ITEM";
    std::string item;
};
struct DeclineInboxItem {
    static constexpr std::string_view VERB = "NUKE_INBOX_ITEM";
    std::string item;
};
/// The offer's "incentiveId", once its video was watched to the end.
struct ClaimVideoReward {
    static constexpr std::string_view VERB = "CLAIM_INCENTIVISED_REWARD";
    std::string incentiveId;
};

using Action = std::variant<Mate, Spurn, Hatch, ReleaseEgg, ReleaseKoi, Rename, BuyItem, BuyHatchNow, BuyRandomKoi,
                            BuyClone, Craft, OpenPortal, OpenTreasure, SetUserFlags, SetFacebookId, ClaimInboxItem,
                            DeclineInboxItem, ClaimVideoReward>;

std::string Write(const Action& action);
/// None for an unknown verb, or for a number beyond the range of `int`. Missing or malformed numbers read as 0, as in
/// every text record of the game.
std::optional<Action> Read(std::string_view text);
std::string_view Verb(const Action& action);
/// The item id of a purchase; empty for any other action.
std::string_view PurchasedItem(const Action& action);

/// A craft of the same row as the last action is counted in it: "CRAFT|2" after "CRAFT|2^2" makes "CRAFT|2^3". False,
/// with `last` untouched, when `next` does not repeat it.
bool MergeRepeatedCraft(std::string& last, std::string_view next);

} // namespace tovan::SessionAction
