#pragma once

#include "tovan/ui/ListItemRendererBaseClass.h"

namespace ui {
class Label;
}

namespace tovan {

class LabelPremiumCurrencyClass;
class LevelGaugeClass;

/// A slot in the koi list.
struct FishSlotItem {
    /// Null while the slot is empty.
    std::shared_ptr<GeneticsClass> fish;
    /// False for the slot that is for sale.
    bool unlocked = true;
};

/// A row of the koi list, with a face for each kind of slot: a swimming koi with its level and name, the word "Empty",
/// or the button that sells the next slot.
class ListItemRendererFishSlotsClass final : public ListRow<FishSlotItem> {
public:
    ListItemRendererFishSlotsClass();

private:
    void initialize() override;
    std::shared_ptr<ui::LayoutGroup> AddFace();
    void InitialiseKoiFace();
    void InitialiseEmptyFace();
    void InitialiseUnlockButton();

    void commitData() override;
    void postLayout() override;

    void TouchTriggeredHandler(core::Event& event) override;
    void UnlockSlotButtonTriggeredHandler();

    std::shared_ptr<ui::LayoutGroup> _koiFace;
    std::shared_ptr<LevelGaugeClass> _levelGauge;
    std::shared_ptr<ui::Label> _fishNameLabel;
    std::shared_ptr<ui::LayoutGroup> _emptyFace;
    std::shared_ptr<ui::Control> _unlockSlotButton;
    std::shared_ptr<LabelPremiumCurrencyClass> _slotPriceLabel;
    /// Set while the button hands its tap to the list.
    bool _triggerUnlockSlots = false;
};

} // namespace tovan
