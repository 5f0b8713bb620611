#pragma once

#include "tovan/model/KoiLook.h"
#include "tovan/model/ScreenContext.h"

#include <optional>
#include <vector>

// What the koi collections and the dragon collections have in common. Both are shown by halves: the common or the rare
// colours of one pattern.

namespace tovan {

struct Reward;

enum class CollectionKind { Koi, Dragon };

inline constexpr int COLOURS_IN_HALF = KoiLook::BASES * KoiLook::COMMON_SPOTS;

/// One colour combination of a half.
struct CollectionColour {
    KoiLook look;
    bool collected = false;
};

/// Both halves of every pattern of which the player has anything, the common one first.
std::vector<CollectionContext> ListedHalves(CollectionKind kind);
/// The half that the last screen handed over, if it did. Its completion is no longer news after this.
std::optional<CollectionContext> OpenHandedOverHalf(CollectionKind kind);

/// The spot colour changes fastest.
CollectionColour ColourOf(const CollectionContext& half, int index);
/// The colours that stand for the half, whichever the player has.
KoiLook ShowcaseLook(const CollectionContext& half);
/// What completing the half pays, or null.
const Reward* RewardOf(CollectionKind kind, const CollectionContext& half);
std::string PatternNameOf(const CollectionContext& half);

} // namespace tovan
