/*
 * Listens to one koi's genetics record and turns its events into changes on the pond screen. A
 * gained level goes to the koi, the gauge, the prey and the player in turn, while plain experience
 * only moves the gauge. The record must be set through Follow() before an event can arrive, as the
 * handlers read it without a test.
 */
#include "tovan/pond/PondLevels.h"

#include "lib/audio/AudioClass.h"
#include "lib/locale/Loc.h"
#include "tovan/hud/InfoPanelControllerClass.h"
#include "tovan/hud/InfoPanels.h"
#include "tovan/hud/ScreenPondHeaderClass.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/PondParts.h"
#include "tovan/pond/TextRiser.h"
#include "tovan/prey/PreyManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/LevelGaugeClass.h"
#include "tovan/ui/ScreenEvents.h"

#include <tuple>

namespace tovan {

namespace {

constexpr int ADULT_LEVEL = 4;
/// The very first level-up panel stays out for about 25 seconds.
constexpr int FIRST_PANEL_HIDE_DELAY = 166;
/// For levels 2, 3 and 4 of koi 0.
constexpr std::array<std::string_view, 3> MILESTONES{"fid0_gainLvl2", "fid0_gainLvl3", "fid0_gainLvl_Adult"};

} // namespace

void PondLevels::Follow(GeneticsClass* record)
{
    // The old record is let go first, so following the same record twice does not double its
    // events.
    if (_record)
        _record->unlisten(*this);
    _record = record;
    if (!record)
        return;
    record->listen(GeneticsClass::EVENT_LEVEL_GAINED, *this, &PondLevels::OnLevelGained);
    record->listen(GeneticsClass::EVENT_MID_LEVEL_GAINED, *this, &PondLevels::OnMidLevelGained);
    record->listen(GeneticsClass::EVENT_XP_GAINED, *this, &PondLevels::OnXpGained);
}

void PondLevels::OnLevelGained()
{
    PondParts& parts = _pond.Parts();
    const int level = _record->Level();
    parts.koi->LevelUp();
    parts.header->LevelGauge().Reset(*_record);
    if (const int points = _record->UnspentAttributePoints(); points > 0) {
        // Koi 1 reaching level 2 with exactly 2 points to spend gets the longer-lasting panel, and
        // only then is the hint armed.
        const bool firstEver = _record->Fid() == 1 && level == 2 && points == 2;
        parts.infoPanels->AddUniqueInfoPanel<InfoPanelLevelUpClass>(firstEver ? FIRST_PANEL_HIDE_DELAY
                                                                              : InfoPanelClass::PANEL_HIDE_DELAY);
        if (firstEver)
            parts.hints.ArmLevelUpHint();
        GameClass::Obj->Audio().Play("Qor_SFX_LevelUp");
    }
    parts.prey->NotifyFishGainLevel();
    // Level 2 maps to entry 0 and level 4 to entry 2; the range test keeps at() within the three
    // entries.
    if (_record->Fid() == 0 && level >= 2 && level <= ADULT_LEVEL)
        GameClass::Obj->AnalyticsTrackFTUE(MILESTONES.at(level - 2));

    // Level 3 passes without a text.
    if (level <= 2)
        TextRiser::Show(
            lib::Loc::T("Congratulations \n your koi has gained a level.", "IDS_TEXT_RISER_KOI_GAINED_LEVEL"));
    else if (level == ADULT_LEVEL)
        TextRiser::Show(lib::Loc::T("Your koi is now an adult \n it can now breed.", "IDS_TEXT_RISER_KOI_IS_ADULT"));
}

void PondLevels::OnMidLevelGained()
{
    if (_record->Level() >= ADULT_LEVEL)
        std::ignore = GameClass::Obj->CommunicationsTickHandler();
}

void PondLevels::OnXpGained()
{
    // The gauge counts from the start of the level: if the level begins at 100, a total of 130
    // shows as 30.
    _pond.Header().LevelGauge().Update(_record->Xp() - GeneticsClass::MinXpFromLevel(_record->Level()));
}

void PondLevels::LevelUpInfoPanelTouched()
{
    // Disarmed even when there is no koi, so the reminder does not follow a panel already touched.
    _pond.Parts().hints.DisarmLevelUpHint();
    if (!_pond.Fish())
        return;
    // The record is in place before the event goes out, ready for whatever the event opens.
    GameClass::Obj->GameData().Context = _pond.Fish()->Genetics();
    _pond.dispatch(screen_events::SHOW_FISH_DETAIL);
}

} // namespace tovan
