#pragma once

#include "platform/core/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

/// The fields of the server's answer to a tick, as the server writes them and the game reads them back. Each has its
/// key, its text, and a reader that gives none for a text that does not have the parts it needs.
namespace tovan::TickField {

/// Where a koi from the server goes.
inline constexpr std::string_view TO_SLOTS = "SLOTS";

/// The ids of the play sessions taken.
struct Sessions {
    static constexpr std::string_view KEY = "sessions";
    std::vector<std::string> ids;

    core::Value Value() const;
    static std::optional<Sessions> Read(std::string_view text);
};

/// The player's flag word.
struct Flags {
    static constexpr std::string_view KEY = "flags";
    int flags = 0;

    core::Value Value() const { return flags; }
    static std::optional<Flags> Read(std::string_view text);
};

/// The whole inbox, as its own text record. A purchase's answer carries it too.
struct InboxData {
    static constexpr std::string_view KEY = "inboxData";
    std::string inbox;

    core::Value Value() const { return inbox; }
    static std::optional<InboxData> Read(std::string_view text) { return InboxData{std::string(text)}; }
};

/// A partner for the player's koi `fid`, or the reason why none comes.
struct Partner {
    static constexpr std::string_view KEY = "partner";
    /// The last partner offered has been neither mated nor spurned yet.
    static constexpr std::string_view POSSIBLE_MISSING_SPURN = "PossibleMissingSpurn";
    static constexpr std::string_view EGG_SLOTS_FULL = "EggSlotsFull";

    /// A koi text, or one of the reasons.
    std::string offer;
    int fid = 0;

    core::Value Value() const;
    static std::optional<Partner> Read(std::string_view text);
};

/// The egg that a mating laid. `created` is in server seconds.
struct Mate {
    static constexpr std::string_view KEY = "MATE";
    int eggs = 1;
    int created = 0;
    int egid = 0;
    std::string triggerKoi;
    std::string partnerKoi;

    core::Value Value() const;
    static std::optional<Mate> Read(std::string_view text);
};

/// The koi hatched from an egg.
struct Egg {
    static constexpr std::string_view KEY = "EGG";
    int egid = 0;
    std::string koi;

    core::Value Value() const;
    static std::optional<Egg> Read(std::string_view text);
};

/// A treasure offered in the pond. The pond keeps it in this form, and its opening names the same type.
struct Treasure {
    static constexpr std::string_view KEY = "treasure";
    // Its types.
    static constexpr int SPEED = 2;
    static constexpr int AGILITY = 3;
    static constexpr int PEARL = 4;
    /// Plus the gem's id.
    static constexpr int GEM = 100;

    /// Marks the offer that the pond makes itself, wherever it stands in the text.
    static constexpr std::string_view STARTING = "startingTreasure";

    int fid = 0;
    int seed = 0;
    int type = 0;
    bool starting = false;

    bool operator==(const Treasure&) const = default;
    /// The same koi, seed and type, whether marked or not.
    bool IsSameOffer(const Treasure& other) const
    {
        return fid == other.fid && seed == other.seed && type == other.type;
    }
    core::Value Value() const;
    static std::optional<Treasure> Read(std::string_view text);
};

/// A new player's first treasure, a speed boost, which the game offers itself and the server takes when it is opened.
inline constexpr Treasure STARTING_TREASURE{.fid = 1, .seed = 1, .type = Treasure::SPEED, .starting = true};

/// A koi that the server gives: a destination and the koi's text.
struct Delivery {
    std::string destination;
    std::string koi;

    bool IsToSlots() const { return destination == TO_SLOTS; }
    core::Value Value() const;
};

/// A koi that came with a purchase; in slots only for a player whose last koi has ascended.
struct BoughtFish : Delivery {
    static constexpr std::string_view KEY = "BOUGHT_FISH";

    /// None unless the text is exactly a destination and a koi, though that koi's text may be empty.
    static std::optional<BoughtFish> Read(std::string_view text);
};

/// The koi of a claimed inbox item, or `FAILED`.
struct ClaimFish : Delivery {
    static constexpr std::string_view KEY = "CLAIM_FISH";
    static constexpr std::string_view FAILED = "failed";

    bool IsFailed() const { return destination == FAILED; }
    /// The destination and the koi are the first two parts; any after them are left.
    static std::optional<ClaimFish> Read(std::string_view text);
};

/// A koi's gem progress for the level that its opened portal leads to.
struct Gems {
    static constexpr std::string_view KEY = "GEMS";
    int fid = 0;
    std::string gems;

    core::Value Value() const;
    static std::optional<Gems> Read(std::string_view text);
};

/// The bits of the awards just won.
struct Achievements {
    static constexpr std::string_view KEY = "achievements";
    int bits = 0;

    core::Value Value() const { return bits; }
    static std::optional<Achievements> Read(std::string_view text);
};

/// Every field, in the order in which the game applies them.
using All =
    std::tuple<Sessions, Flags, InboxData, Partner, Mate, Egg, Treasure, BoughtFish, Gems, ClaimFish, Achievements>;

/// Sets the field in an answer.
template <class Field>
void Set(core::Value& answer, const Field& field)
{
    answer.set(Field::KEY, field.Value());
}

} // namespace tovan::TickField
