#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/Image.h"
#include "platform/ui/Label.h"

#include <optional>

namespace tovan {

class GemProgressDataClass;
class ScreenPondClass;
struct GemSlot;

/// The box in the pond's header that shows which prey the gem recipe asks for next and how many are caught, or else
/// the game's name. It stays with one prey for as long as that is needed.
class PreyHintBox final : public ui::Control {
public:
    static constexpr double WIDTH = 129;
    static constexpr int NEXT_HINT_DELAY_MS = 1000;

    explicit PreyHintBox(ScreenPondClass& pond);

    /// Shows the progress of one ingredient, and moves on a little later if that needs no more.
    void Update(int preyId, int accumulated, GemSlot slot, bool visible);
    void ShowGameName();
    /// Tells the pond when no prey is needed and only crafting is left.
    void Choose();
    void ChooseLater(int delayMs = NEXT_HINT_DELAY_MS);

private:
    void ShowHint(bool shown);
    std::optional<GemSlot> FindNeededPrey(const GemProgressDataClass& gems) const;

    ScreenPondClass& _pond;
    std::shared_ptr<scene::Image> _icon;
    std::shared_ptr<ui::Label> _count;
    std::shared_ptr<ui::Label> _gameName;
    std::optional<int> _hintedPrey;
    core::Timer _timer;
};

} // namespace tovan
