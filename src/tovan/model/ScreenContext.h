#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace tovan {

class EggDataClass;
class GeneticsClass;

/// One half of a pattern's collection, for the screen that shows its colours.
struct CollectionContext {
    /// The pattern's number.
    int index = 0;
    /// The pattern's whole mask.
    std::uint32_t pattern = 0;
    bool rare = false;
    bool justCompleted = false;
};

/// A pattern on sale in the random koi shop.
struct ShopPatternContext {
    int patternIndex = 0;
    /// The player's collection mask of the pattern.
    std::uint32_t patternData = 0;
    bool isCollectorsPattern = false;
    bool isUnlocked = false;
};

/// A reward that is to be shown. What an ascension leaves to be shown with it is display, and goes to the pop-up
/// directly.
struct RewardContext {
    /// The reward's name.
    std::string type;
    int pattern = 0;
};

/// A gift was claimed in this session: the koi list waits until the server has acknowledged it.
struct WaitingForSessionToBeProcessed {
    std::string sessionId;
};

/// What one screen hands to the next.
using ScreenContext =
    std::variant<std::monostate, std::shared_ptr<GeneticsClass>, std::shared_ptr<EggDataClass>, CollectionContext,
                 ShopPatternContext, RewardContext, WaitingForSessionToBeProcessed>;

} // namespace tovan
