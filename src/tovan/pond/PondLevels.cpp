#include "tovan/pond/PondLevels.h"

#include "lib/audio/AudioClass.h"
#include "lib/locale/Loc.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/PondParts.h"
#include "tovan/prey/PreyManagerClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

namespace {

constexpr int ADULT_LEVEL = 4;
/// For levels 2, 3 and 4 of koi 0.
constexpr std::array<std::string_view, 3> MILESTONES{"fid0_gainLvl2", "fid0_gainLvl3", "fid0_gainLvl_Adult"};

} // namespace

void PondLevels::Follow(GeneticsClass* record)
{
    if (_record)
        _record->unlisten(*this);
    _record = record;
    if (!record)
        return;
    record->listen(GeneticsClass::EVENT_LEVEL_GAINED, *this, &PondLevels::OnLevelGained);
    record->listen(GeneticsClass::EVENT_MID_LEVEL_GAINED, *this, &PondLevels::OnMidLevelGained);
}

void PondLevels::OnLevelGained()
{
    PondParts& parts = _pond.Parts();
    const int level = _record->Level();
    parts.koi->LevelUp();
    if (const int points = _record->UnspentAttributePoints(); points > 0) {
        const bool firstEver = _record->Fid() == 1 && level == 2 && points == 2;
        if (firstEver)
            parts.hints.ArmLevelUpHint();
        GameClass::Obj->Audio().Play("Qor_SFX_LevelUp");
    }
    parts.prey->NotifyFishGainLevel();
    if (_record->Fid() == 0 && level >= 2 && level <= ADULT_LEVEL)
        GameClass::Obj->AnalyticsTrackFTUE(MILESTONES.at(level - 2));
}

void PondLevels::OnMidLevelGained()
{
    if (_record->Level() >= ADULT_LEVEL)
        GameClass::Obj->CommunicationsTickHandler();
}

void PondLevels::LevelUpInfoPanelTouched()
{
    _pond.Parts().hints.DisarmLevelUpHint();
    if (!_pond.Fish())
        return;
    GameClass::Obj->GameData().Context = _pond.Fish()->Genetics();
    _pond.dispatch("showFishDetail");
}

} // namespace tovan
