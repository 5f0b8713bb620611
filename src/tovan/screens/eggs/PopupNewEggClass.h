#pragma once

#include "tovan/ui/PopupBaseClass.h"

namespace tovan {

class EggClass;
class EggDataClass;

/// Greets the game's new egg, which lies in the pond beneath, and stays until the player has kept, hatched or released
/// it. The pond shows it.
class PopupNewEggClass final : public PopupBaseClass {
    struct Key {};

public:
    /// Shows it. Null, and nothing is shown, when reading the egg's parents wiped the game state.
    [[nodiscard]] static std::shared_ptr<PopupNewEggClass> Offer();
    /// Made only by `Offer`.
    explicit PopupNewEggClass(Key);

private:
    void initialize() override;
    void InitialiseTitleLayout() override;
    /// False when reading the egg's parents wiped the game state.
    [[nodiscard]] bool InitialiseEgg();
    void InitialiseButtons();
    void AnimateInUIComponents(double backgroundSeconds, double titleSeconds) override;
    void AnimateOutUIComponents(double backgroundSeconds, double titleSeconds) override;
    void HidePopup(bool dispose) override;

    void EnterFrameHandler();
    void AddToEggListButtonHandler();
    void GotoEggListButtonHandler();
    void GotoPondButtonHandler() { Hide(); }
    void HatchNowButtonHandler();
    void ReleaseEggButtonHandler();
    void YesReleaseEggButtonHandler();

    std::shared_ptr<EggDataClass> _eggData;
    std::shared_ptr<EggClass> _egg;
    /// Holds the glow, the egg and the diagram.
    std::shared_ptr<scene::Sprite> _picture;
    std::shared_ptr<ui::Button> _hatchButton;
    bool _eggReady = false;
    /// The label is rewritten only when this changes.
    std::optional<int> _secondsShown;
    /// Rises over the pond once the pop-up has gone.
    std::string _risingMessage;
};

} // namespace tovan
