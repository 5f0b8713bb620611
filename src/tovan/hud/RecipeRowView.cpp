/*
 * Lays out one crafting formula and keeps its display in step with the shared progress object. The
 * constructor builds the children from the recipe, with one slot for each ingredient, and
 * layoutChildren places them by shares of the row's width. RefreshCounts and RefreshCompleted read
 * the progress afresh and change labels, button and tick, so they have to be called after the
 * progress changes. Receive does the same for a gem that lands, but shows the landing slot's count
 * as of its craft.
 */
#include "tovan/hud/RecipeRowView.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "tovan/model/GemDataClass.h"
#include "tovan/ui/Divider.h"
#include "tovan/ui/Styles.h"

#include <fmt/format.h>

namespace tovan {

namespace {

using lib::ControlsHelper;
using lib::Loc;

// Centres, as shares of the row's width.
constexpr double FIRST_X = 0.1297, SECOND_X = 0.375, ARROW_X = 0.5076, RESULT_X = 0.6168;
/// Left of the middle, and so halfway between the ingredients.
constexpr double PLUS_X = 0.5 - 0.2477;
// Shared by the button and the tick, of which one is visible at a time.
constexpr double BUTTON_X = 0.835;
// Centres, in units below the row's top. A prey's icon reaches lower than a gem.
constexpr double PICTURE_Y = 49, SIGN_Y = 45, PREY_COUNT_Y = 101, GEM_COUNT_Y = 97;

// On each side: a row 400 wide has its divider from 14 to 386.
constexpr double DIVIDER_MARGIN_SHARE = 0.035;
// In a row 400 wide the button is 0.243 * 400 + 25 = 122.2 wide.
constexpr double BUTTON_WIDTH_SHARE = 0.243, BUTTON_EXTRA_WIDTH = 25, BUTTON_HEIGHT = 82;
constexpr core::Size COUNT_SIZE{62, 26};

/// A gem without a colour of its own takes that of what this koi makes it from.
std::shared_ptr<RecipeItemView> MakeGemPicture(const GemProgressDataClass& gems, int id)
{
    return RecipeItemView::Gem(GemDataClass::GemHasNoColour(id) ? gems.AssignGemIDFromPreyEquation(id) : id);
}

} // namespace

// The body reads _recipe, since the parameter has been moved from by then. The two refreshes come
// last because they use the slots, the button and the tick.
RecipeRowView::RecipeRowView(std::shared_ptr<const GemProgressDataClass> gems, int level, int index, RecipeRow recipe,
                             core::Callback<> onCraft)
    : _gems(std::move(gems)), _level(level), _index(index), _recipe(std::move(recipe))
{
    setHeight(HEIGHT);
    _divider = addChild(scene::make<Divider>());
    _divider->setVisible(index > 0);
    // The first ingredient must be added first: SlotFor takes the front slot for it and the back
    // slot for the second. With a single ingredient both are the same slot.
    AddSlot(_recipe.first, true);
    _plus = ControlsHelper::CreateLabel("+", styles::UNLOCK_LEVEL_PLUS_TEXT_LABEL, this);
    _plus->setVisible(_recipe.second.has_value());
    if (_recipe.second)
        AddSlot(*_recipe.second, false);
    _result = addChild(MakeResultPicture());
    // Over the result: at narrow widths the portal's glow reaches the arrow.
    _arrow = addChild(art::arrowTexture.Image());
    _tick = addChild(art::tickTexture.Image());
    _button = ControlsHelper::CreatePulsingButton({.label = _recipe.resultType == RecipeItem::Portal
                                                                ? Loc::T("Activate", "IDS_UNLOCK_LEVEL_ACTIVATE_BUTTON")
                                                                : Loc::T("Craft", "IDS_UNLOCK_LEVEL_CRAFT_BUTTON"),
                                                   .style = styles::MEDIUM_PULSING_BUTTON,
                                                   .handler = {*this, std::move(onCraft)},
                                                   .parent = this,
                                                   .name = fmt::format("craftRow{}", index)});
    RefreshCounts();
    RefreshCompleted();
}

void RecipeRowView::AddSlot(const Ingredient& ingredient, bool first)
{
    // The ingredient supplies the type and the number needed, while the progress object decides
    // which prey or gem is meant.
    const int id = _gems->ItemIDForRow(_index, first);
    const auto picture = ingredient.type == RecipeItem::Prey ? RecipeItemView::Prey(id) : MakeGemPicture(*_gems, id);
    _slots.push_back(
        {addChild(picture), addChild(scene::make<ui::Label>()), ingredient.count, ingredient.type == RecipeItem::Prey});
    _slots.back().count->setSize(COUNT_SIZE.width, COUNT_SIZE.height);
    _slots.back().count->setBackground(art::HeaderItemBackTexture.Image());
}

std::shared_ptr<RecipeItemView> RecipeRowView::MakeResultPicture() const
{
    // A portal is drawn for the row's level and ignores resultId. Each call makes a new view, so
    // callers get one of their own, apart from the row's _result.
    return _recipe.resultType == RecipeItem::Portal ? RecipeItemView::Portal(_level)
                                                    : MakeGemPicture(*_gems, _recipe.resultId);
}

void RecipeRowView::layoutChildren()
{
    const double across = width();
    // The position is set first, as the width on the next line is worked out from it.
    _divider->setX(DIVIDER_MARGIN_SHARE * across);
    _divider->setWidth(across - 2 * _divider->x());
    // In a row 400 wide, two ingredients stand at 51.88 and 150, and a lone one, being the back
    // slot, at 150.
    for (const Slot& slot : _slots) {
        // A single ingredient stands in the second place.
        const double x = (&slot == &_slots.back() ? SECOND_X : FIRST_X) * across;
        slot.picture->setPosition(x, PICTURE_Y);
        ui::centreAt(*slot.count, {x, slot.isPrey ? PREY_COUNT_Y : GEM_COUNT_Y});
    }
    ui::centreAt(*_plus, {PLUS_X * across, SIGN_Y});
    ui::centreAt(*_arrow, {ARROW_X * across, SIGN_Y});
    _result->setPosition(RESULT_X * across, PICTURE_Y);
    ui::centreAt(*_tick, {BUTTON_X * across, PICTURE_Y});
    ControlsHelper::PositionDisplayObject(
        *_button, {BUTTON_X * across, SIGN_Y, true, BUTTON_WIDTH_SHARE * across + BUTTON_EXTRA_WIDTH, BUTTON_HEIGHT});
}

void RecipeRowView::RefreshCounts()
{
    for (const Slot& slot : _slots)
        ShowCount(slot, _gems->ItemCollectedForRow(_index, &slot == &_slots.front()));
    // Once the portal is crafted no row pulses, even if its ingredients are there.
    _button->SetPulsingEnabled(_gems->CanCraftRow(_index) && !_gems->PortalCrafted());
}

void RecipeRowView::RefreshCompleted()
{
    // The portal completes every row, including those that were never crafted.
    const bool completed = _gems->PortalCrafted() || _gems->IsRowCompleted(_index);
    _tick->setVisible(completed);
    _button->setVisible(!completed);
    for (const Slot& slot : _slots)
        slot.count->setVisible(!completed);
}

void RecipeRowView::Receive(bool first, int count)
{
    // This brings both slots up to date, and must come before the landing slot is set, or it would
    // overwrite that count.
    RefreshCounts();
    // The gem may have been used up while it flew.
    ShowCount(SlotFor(first), std::min(count, _gems->ItemCollectedForRow(_index, first)));
    SlotFor(first).picture->Pulse();
}

void RecipeRowView::ShowCount(const Slot& slot, int count)
{
    // With 3 needed, a count of 2 gives a red "2/3", and 3 or more gives blue, as in "4/3": a
    // surplus is shown as it is.
    slot.count->setText(fmt::format("{}/{}", count, slot.needed));
    slot.count->setStyleName(count < slot.needed ? styles::UNLOCK_LEVEL_ITEM_COUNT_RED_LABEL
                                                 : styles::UNLOCK_LEVEL_ITEM_COUNT_BLUE_LABEL);
}

} // namespace tovan
