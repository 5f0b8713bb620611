#pragma once

#include "platform/core/Object.h"

#include <optional>
#include <string>

namespace tovan {

class ScreenPondClass;

/// Nudges a new player who has not found out how to chase prey, spend ability points or craft a gem. A hint waits on
/// the game clock from when it is armed, and says each of its two texts once in a run. One of the pond's parts.
class PondHints final : public core::Object {
public:
    explicit PondHints(ScreenPondClass& pond) : _pond(pond) {}

    void ArmTapPreyHint();
    void ArmLevelUpHint() { _levelUp.Arm(); }
    /// Keeps the time of a hint that is armed already.
    void ArmGemHint();
    void DisarmLevelUpHint() { _levelUp.armedAt.reset(); }
    void DisarmGemHint() { _gem.armedAt.reset(); }

    void OnTouch(bool onPrey);
    /// Takes at most one step of the level-up and gem hints.
    void Tick();

private:
    struct Hint {
        /// Game milliseconds; none while it is not armed.
        std::optional<int> armedAt;
        bool firstShown = false;
        bool secondShown = false;

        void Arm();
        // Whether that text is due now. Saying so counts as showing it, and the second disarms the hint.
        bool TakeFirst(int afterMs);
        bool TakeSecond(int afterMs);
        bool HasWaited(int ms) const;
    };

    void ShowAlert(std::string text, void (PondHints::*act)());
    void SpendPoints();
    void CraftGem();

    ScreenPondClass& _pond;
    Hint _tapPrey, _levelUp, _gem;
    int _misses = 0;
};

} // namespace tovan
