/*
 * Switches the header box between a prey icon with its count and the game's name. Update shows one
 * ingredient's progress, and when that needs no more it starts a timer that leads to Choose.
 * Choose looks for the next needed prey and passes it back to Update, or tells the pond that only
 * crafting is left. The remembered prey ties these steps together, as the search prefers it over
 * others.
 */
#include "tovan/hud/PreyHintBox.h"

#include "tovan/hud/PreyIcon.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/HeaderBox.h"
#include "tovan/ui/Styles.h"

#include <fmt/format.h>

namespace tovan {

namespace {

constexpr double HEIGHT = HeaderBox::HEIGHT;
constexpr double LABEL_HEIGHT = 28;
constexpr core::Rect COUNT{HEIGHT, (HEIGHT - LABEL_HEIGHT) / 2, 91, LABEL_HEIGHT};

/// How many prey that place in the recipe asks for; none when it is not for prey.
std::optional<int> PreyNeeded(const GemProgressDataClass& gems, GemSlot slot)
{
    if (slot.rowIndex < 0 || slot.rowIndex >= gems.length())
        return {};
    const RecipeRow& row = gems.Rows()[slot.rowIndex];
    // The second ingredient is optional, so its address is taken only when it exists.
    const Ingredient* ingredient = slot.first ? &row.first : row.second ? &*row.second : nullptr;
    return ingredient && ingredient->type == RecipeItem::Prey ? std::optional(ingredient->count) : std::nullopt;
}

} // namespace

PreyHintBox::PreyHintBox(ScreenPondClass& pond)
    : _pond(pond),
      _icon(addChild(scene::make<scene::Image>())),
      _count(addChild(scene::make<ui::Label>(styles::BIG_WHITE_LEFT_LABEL))),
      _gameName(addChild(scene::make<ui::Label>(styles::BIG_WHITE_CENTER_LABEL, "VESSA")))
{
    setName("preyHint");
    setBackground(art::HeaderItemBackTexture.Image());
    setSize(WIDTH, HEIGHT);
    ui::stretchOver(*_count, COUNT);
    ui::stretchOver(*_gameName, {0, COUNT.y, WIDTH, LABEL_HEIGHT});
    ShowHint(false);
}

void PreyHintBox::Update(int preyId, int accumulated, GemSlot slot, bool visible)
{
    const auto koi = GameClass::Obj->Pond().PlayerKoi();
    if (!koi || koi->Gems().PortalCrafted()) {
        ShowGameName();
        return;
    }
    // Hiding keeps the remembered prey, unlike ShowGameName, so a later choice can return to it.
    if (!visible) {
        ShowHint(false);
        return;
    }
    const auto needed = PreyNeeded(koi->Gems(), slot);
    // With 5 needed, counts from 0 to 5 are shown and 6 is a surplus.
    if (!needed || accumulated < 0 || accumulated > *needed) {
        // A surplus leaves the hint that is showing alone.
        if (_gameName->isVisible()) {
            _hintedPrey.reset();
            ChooseLater();
        }
        return;
    }

    _hintedPrey = preyId;
    _icon->setTexture(PreyIcon(PreyIconSet::HeaderHint, preyId));
    ui::stretchOver(*_icon, {0, 0, HEIGHT, HEIGHT});
    _count->setText(fmt::format("{}/{}", accumulated, *needed));
    // If the theme has no icon for this prey, the game's name appears instead of a bare count.
    ShowHint(_icon->texture() != nullptr);
    // A full count such as 5/5 stays readable for the delay before the next choice. Otherwise a
    // pending choice is cancelled, as it could replace a hint that is still needed.
    if (accumulated >= *needed || koi->Gems().CountPreysRemaining(preyId) <= 0)
        ChooseLater();
    else
        _timer.stop();
}

void PreyHintBox::ShowGameName()
{
    ShowHint(false);
    _hintedPrey.reset();
}

void PreyHintBox::ShowHint(bool shown)
{
    _icon->setVisible(shown);
    _count->setVisible(shown);
    _gameName->setVisible(!shown);
}

void PreyHintBox::ChooseLater(int delayMs)
{
    _timer.startOnce(delayMs, {*this, &PreyHintBox::Choose});
}

void PreyHintBox::Choose()
{
    // Choose can also be called directly, and a timer still running would then choose a second
    // time.
    _timer.stop();
    const auto koi = GameClass::Obj->Pond().PlayerKoi();
    if (!koi)
        return;
    const GemProgressDataClass& gems = koi->Gems();
    if (const auto slot = FindNeededPrey(gems)) {
        const auto [row, first] = *slot;
        Update(gems.ItemIDForRow(row, first), gems.ItemCollectedForRow(row, first), *slot, true);
        return;
    }
    ShowGameName();
    if (!gems.PortalCrafted())
        _pond.GemsNeedToBeCrafted(gems);
}

std::optional<GemSlot> PreyHintBox::FindNeededPrey(const GemProgressDataClass& gems) const
{
    std::optional<GemSlot> found;
    for (int row = 0; row < gems.length(); ++row) {
        if (gems.IsRowCompleted(row))
            continue;
        for (const bool first : {true, false}) {
            const GemSlot slot{row, first};
            // A place that is not for prey counts as needing 0, so it is passed over.
            if (gems.ItemCollectedForRow(row, first) >= PreyNeeded(gems, slot).value_or(0))
                continue;
            if (gems.ItemIDForRow(row, first) == _hintedPrey)
                return slot;
            // The first match is only kept in reserve, because a later row may still need the
            // hinted prey. If row 0 needs prey 3 and row 2 needs the hinted prey 5, row 2 wins.
            if (!found)
                found = slot;
        }
    }
    return found;
}

} // namespace tovan
