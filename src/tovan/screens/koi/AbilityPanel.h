#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"

namespace tovan {

class AbilityRow;
class Attribute;
class GeneticsClass;

/// Where the player spends a koi's ability points. It works on a copy of the values, which can be reset until the koi
/// details, its owner, have it written into the koi.
class AbilityPanel final : public ui::LayoutGroup {
public:
    /// Is told the event that leads to an ability's boosts.
    using BoostHandler = core::Callback<std::string_view>;

    /// Without a handler there are no boost buttons.
    AbilityPanel(std::shared_ptr<GeneticsClass> koi, BoostHandler onBoost);

    void Refresh();
    /// Never lowers a value.
    void SaveAbilityPointChanges();

private:
    struct Ability {
        Attribute& attribute;
        int adjustedPoints;
        std::shared_ptr<AbilityRow> row;
    };

    void AddHeading();
    void AddAbility(Attribute& attribute, std::string id, std::string title, std::string help,
                    std::string_view boostEvent = {});
    void AddPointButtonTriggered(std::size_t index);
    void ResetAbilityPointsTriggered();

    std::shared_ptr<GeneticsClass> _koi;
    BoostHandler _onBoost;
    std::vector<Ability> _abilities;
    std::shared_ptr<ui::Label> _abilityPointsLabel;
    std::shared_ptr<ui::Button> _abilityPointsResetButton;
};

} // namespace tovan
