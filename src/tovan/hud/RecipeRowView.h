#pragma once

#include "lib/controls/PulsingButton.h"
#include "platform/ui/Label.h"
#include "tovan/hud/RecipeItemView.h"
#include "tovan/model/GemProgressDataClass.h"

namespace tovan {

/// One row of the crafting sheet, which owns it: the ingredients with their counts, the result, and a craft button
/// that gives way to a tick. It keeps no counts, but reads the koi's progress whenever it is told to.
class RecipeRowView final : public ui::Control {
public:
    static constexpr double HEIGHT = 115;

    RecipeRowView(std::shared_ptr<const GemProgressDataClass> gems, int level, int index, RecipeRow recipe,
                  core::Callback<> onCraft);

    const RecipeRow& Formula() const { return _recipe; }

    // In the parent's units.
    core::Point ResultCentre() const { return position() + _result->position(); }
    core::Point IngredientCentre(bool first) const { return position() + SlotFor(first).picture->position(); }
    std::shared_ptr<RecipeItemView> MakeResultPicture() const;

    void RefreshCounts();
    void RefreshCompleted();
    /// A crafted gem lands on an ingredient, which shows the count that it had right after that craft.
    void Receive(bool first, int count);

private:
    struct Slot {
        std::shared_ptr<RecipeItemView> picture;
        std::shared_ptr<ui::Label> count;
        int needed;
        bool isPrey;
    };

    void AddSlot(const Ingredient& ingredient, bool first);
    const Slot& SlotFor(bool first) const { return first ? _slots.front() : _slots.back(); }
    static void ShowCount(const Slot& slot, int count);
    void layoutChildren() override;

    std::shared_ptr<const GemProgressDataClass> _gems;
    int _level;
    int _index;
    RecipeRow _recipe;
    /// One or two.
    std::vector<Slot> _slots;
    ui::View _divider;
    ui::View _plus;
    ui::View _arrow;
    ui::View _result;
    ui::View _tick;
    std::shared_ptr<lib::PulsingButton> _button;
};

} // namespace tovan
