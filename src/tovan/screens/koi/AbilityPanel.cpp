/*
 * Lets the player spread a koi's points over its abilities without touching the koi until they are
 * saved. For each ability the panel keeps a reference to the koi's attribute beside an adjusted
 * copy of its value; "+" raises the copy, reset takes it back, and `SaveAbilityPointChanges`
 * writes it. `Refresh` works out the points left from these copies and passes them to the rows, so
 * it has to follow each change to them. The constructor does not call it, which leaves the first
 * call to the owner.
 */
#include "tovan/screens/koi/AbilityPanel.h"

#include "lib/audio/AudioClass.h"
#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/screens/koi/AbilityRow.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/ScreenEvents.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::ControlsHelper;
using lib::Loc;

AbilityPanel::AbilityPanel(std::shared_ptr<GeneticsClass> koi, BoostHandler onBoost)
    : _koi(std::move(koi)), _onBoost(std::move(onBoost))
{
    setLayout(ui::LinearLayout{.across = ui::Align::Stretch});
    AddHeading();
    AddAbility(_koi->AgilityAttribute(), "agility", Loc::T("Agility", "IDS_FISH_ABILITY_AGILITY"),
               Loc::T("Higher agility means your koi can make sharper turns, and also lunge at targets from further "
                      "away.",
                      "IDS_FISH_AGILITY_HELP"),
               screen_events::SHOW_SHOP_AGILITY_BOOST);
    AddAbility(_koi->SpeedAttribute(), "speed", Loc::T("Speed", "IDS_FISH_ABILITY_SPEED"),
               Loc::T("Allows you to swim faster and improves your chances of catching the faster targets.",
                      "IDS_FISH_SPEED_HELP"),
               screen_events::SHOW_SHOP_SPEED_BOOST);
    // Passes no boost event, so this row has no boost button even when there is a handler.
    AddAbility(_koi->IntelligenceAttribute(), "rarity", Loc::T("Rarity", "IDS_FISH_ABILITY_RARITY"),
               Loc::T("Higher rarity increases the chance that rare colours will be passed on to your offspring.",
                      "IDS_FISH_INTELLIGENCE_HELP"));
}

void AbilityPanel::AddHeading()
{
    const auto heading = ControlsHelper::CreateLayoutGroup({}, this);
    const auto badge = ControlsHelper::CreateImageLoader(art::abilityPointsBackgroundTexture.Texture(), heading);
    badge->setAnchors({.left = -4, .top = 0});
    // The heading takes its height from the badge; the other children are only anchored within it.
    heading->setHeight(badge->height());
    _abilityPointsLabel = ControlsHelper::CreateLabel({}, styles::LARGE_HEADING_LABEL, heading);
    _abilityPointsLabel->setAnchors({.horizontalCentre = ui::from(*badge), .verticalCentre = ui::from(*badge)});

    const auto reset =
        ControlsHelper::CreatePulsingButton({.style = styles::SMALL_PULSING_BUTTON,
                                             .handler = {*this, &AbilityPanel::ResetAbilityPointsTriggered},
                                             .parent = heading,
                                             .icon = art::iconResetTexture,
                                             .disabledIcon = art::iconResetInactiveTexture,
                                             .name = "resetPoints"});
    reset->SetPulsingEnabled(false);
    // There is nothing to take back yet. The first point added enables the button, and a reset
    // disables it again.
    reset->setEnabled(false);
    reset->alignPivot();
    reset->setAnchors({.right = 0, .verticalCentre = 0});
    _abilityPointsResetButton = reset;

    ControlsHelper::CreateLabel(Loc::T("Ability points to allocate", "IDS_KOI_STATS_FISH_ABILITIES"),
                                styles::FISH_STATS_LABEL, heading)
        ->setAnchors({.left = ui::from(*badge, 6), .right = ui::from(*reset, 6), .verticalCentre = 0});
}

void AbilityPanel::AddAbility(Attribute& attribute, std::string id, std::string title, std::string help,
                              std::string_view boostEvent)
{
    // The size is read before the new entry is pushed, so it is that entry's index. The callback
    // keeps an index and not a pointer, because the vector may move its entries as it grows.
    AbilityRow::Options options{
        .id = std::move(id),
        .title = std::move(title),
        .help = std::move(help),
        .cap = attribute.Cap(),
        .onAddPoint = {*this, [this, index = _abilities.size()] { AddPointButtonTriggered(index); }}};
    // The callback keeps a view of the event's name and no copy, so the text must outlive the row.
    if (_onBoost && !boostEvent.empty())
        options.onBoost = {*this, [this, boostEvent] { _onBoost(boostEvent); }};
    _abilities.push_back({attribute, attribute.Value(), addChild(scene::make<AbilityRow>(options))});
}

void AbilityPanel::Refresh()
{
    int room = 0, spent = 0;
    for (const Ability& ability : _abilities) {
        room += ability.attribute.Cap() - ability.attribute.Base();
        spent += ability.adjustedPoints - ability.attribute.Base();
    }
    // A koi has one point per level, but no more than its abilities have room for. At level 40
    // with room for 30 and 12 spent, 18 are left; at level 10 with 4 spent, 6 are. Spent points
    // count from the base, so those saved earlier are included.
    const int left = std::min(_koi->Level(), room) - spent;
    _abilityPointsLabel->setText(std::to_string(left));
    for (const Ability& ability : _abilities)
        ability.row->Show(ability.adjustedPoints, left > 0);
    // Reported only after the label and rows are up to date. With a negative number every "+" is
    // already disabled.
    if (left < 0)
        GameClass::HandleError(
            "ScreenFishDetailClass::Refresh(): _context.UnspentAttributePoints < 0 - should not happen");
}

void AbilityPanel::AddPointButtonTriggered(std::size_t index)
{
    GameClass::Obj->Audio().Play("Qor_UI_Upgrade");
    Ability& ability = _abilities[index];
    // `Refresh` enables "+" by the points left alone, so an ability at its cap can still be tapped
    // and is turned down here. The points left are not checked again, as the button is disabled
    // when there are none.
    if (ability.adjustedPoints >= ability.attribute.Cap()) {
        GameClass::ShowAlertOk(
            Loc::T("You have reached the limit of this attribute for this koi. No more points may be allocated.",
                   "IDS_KOI_ATTRIBUTE_LIMIT_REACHED"),
            {}, lib::AlertType::ALERT_INFO);
        return;
    }
    ++ability.adjustedPoints;
    _abilityPointsResetButton->setEnabled(true);
    Refresh();
}

// Goes back to the koi's present values and not to the base, so points that were saved before stay
// spent.
void AbilityPanel::ResetAbilityPointsTriggered()
{
    GameClass::Obj->Audio().Play("Qor_UI_Revert");
    for (Ability& ability : _abilities)
        ability.adjustedPoints = ability.attribute.Value();
    _abilityPointsResetButton->setEnabled(false);
    Refresh();
}

// An attribute is written only where the copy is higher. If the koi's own value has meanwhile
// risen from 5 to 7 and the copy is still 5, the 7 stays.
void AbilityPanel::SaveAbilityPointChanges()
{
    for (const Ability& ability : _abilities)
        if (ability.adjustedPoints > ability.attribute.Value())
            ability.attribute.SetValue(ability.adjustedPoints);
}

} // namespace tovan
