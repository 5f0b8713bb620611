#pragma once

#include "tovan/screens/koi/CelebrationPopup.h"

namespace tovan {

/// The last link of a celebration: announces the collector's pattern that was unlocked last, and offers the way to it
/// in the shop. Making one empties the game state's list of such patterns, which must not be empty.
class PopupUnlockCollectorsPatternClass final : public CelebrationPopup {
public:
    PopupUnlockCollectorsPatternClass();

private:
    void initialize() override;
    void InitialiseKoi();
    void InitialiseQuestion();

    void YesButtonTriggeredHandler();
    void NoButtonTriggeredHandler();
    void OnKeyDown() override { NoButtonTriggeredHandler(); }

    int _patternIndex;
};

} // namespace tovan
