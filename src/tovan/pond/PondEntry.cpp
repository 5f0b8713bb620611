/*
 * Decides whether a koi resumes its visit or enters afresh, and runs a fresh entry from clearing
 * the pond to starting play. Refresh either keeps the present koi or calls Enter, which ends the
 * old visit, furnishes the pond and then begins the intro or normal play. The intro has no player
 * koi until AdmitHatchedKoi brings one. OnShown and OnLeft bracket the koi's session, and the
 * level noted on leaving decides the next resumption.
 */
#include "tovan/pond/PondEntry.h"

#include "lib/audio/AudioClass.h"
#include "platform/core/Drop.h"
#include "tovan/hud/FullScreenCircularGaugeClass.h"
#include "tovan/hud/GemCraftingButtonControllerClass.h"
#include "tovan/hud/InfoPanelControllerClass.h"
#include "tovan/hud/InfoPanels.h"
#include "tovan/hud/ScreenPondHeaderClass.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/pond/PondParts.h"
#include "tovan/pond/TreasureManagerClass.h"
#include "tovan/prey/PreyManagerClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"

namespace tovan {

namespace {

constexpr double INTRO_MUSIC_DELAY_SECONDS = 0.6;
constexpr int PREY_HINT_DELAY_MS = 3000;

bool IsFirstPlay(const GeneticsClass& record)
{
    // True for a sole koi with Fid 1 and no experience; a second koi in the list, or a single
    // point of Xp, gives normal play.
    const GeneticsList& koi = GameClass::Obj->GameData().FishList();
    return record.Xp() == 0 && koi.size() == 1 && koi.front()->Fid() == 1;
}

} // namespace

void PondEntry::Refresh(std::shared_ptr<GeneticsClass> record)
{
    AppClass::Obj->RootInstance().ResetScreenStack({RootClass::MAIN_MENU, RootClass::POND});
    GameDataClass& gameData = GameClass::Obj->GameData();
    if (CanResume(record.get())) {
        _pond.Header().Show();
    } else {
        if (!record)
            record = gameData.CurrentPondFish();
        // A press that was under way at a wipe still leads here, behind the alert that offers the reload.
        if (!record && !gameData.IsLoaded())
            return;
        if (!record)
            return GameClass::HandleError("ScreenPondClass::Refresh, Error inContext==null");
        Enter(record);
    }
    // This must follow Enter, whose clearing would remove an egg launched earlier. The egg waiting
    // to hatch survives that clearing and is launched here.
    _pond.Breeding().Refresh();
    _pond.Parts().portal.ResetReminder();
    if (!gameData.Eggs().IsFull())
        _pond.InfoPanelController().RemoveUniqueInfoPanel<InfoPanelEggsListFullClass>();
}

bool PondEntry::CanResume(const GeneticsClass* record) const
{
    // The record's level is read only once it has proved to be the present koi's. A koi left at
    // level 3 that has since reached 4 enters afresh.
    return _pond.Fish() && _pond.Fish()->Genetics().get() == record && record->Level() == _levelWhenLeft;
}

void PondEntry::OnShown()
{
    // In the intro there is no koi yet; AdmitHatchedKoi calls this again when there is.
    if (!_pond.Fish())
        return;
    const auto record = _pond.Fish()->Genetics();
    record->StartNewSession();
    _pond.Parts().levels.Follow(record.get());
    _pond.GemCraftingButtonController().SetCurrentFish(record);
}

void PondEntry::OnLeft()
{
    _pond.Parts().levels.Follow(nullptr);
    if (!_pond.Fish())
        return;
    const auto record = _pond.Fish()->Genetics();
    record->StopSession();
    _levelWhenLeft = record->Level();
}

void PondEntry::EndVisit()
{
    // The order matters: breeding goes before the koi, because a dance and a partner's movement
    // refer to it. Cancelling the music first keeps a delayed intro sound from playing into the
    // next visit.
    PondParts& parts = _pond.Parts();
    _introMusic.cancel();
    parts.ascension.Reset();
    parts.breeding.Reset();
    parts.portal.Reset();
    parts.steering.Reset();
    parts.frame.Reset();
    parts.damageFrame->Reset();
    core::drop(parts.koi);
    // A flower that goes takes its treasure with it, so the treasure manager goes later.
    core::drop(parts.decorations);
    core::drop(parts.prey);
    core::drop(parts.treasures);
}

void PondEntry::Enter(const std::shared_ptr<GeneticsClass>& record)
{
    // Done ahead of EndVisit, whose reset of breeding is silent, so that an unmated partner is
    // still reported as spurned.
    _pond.Breeding().RemovePartnerFish();
    EndVisit();
    _pond.RingGauge().HideImmediately();
    _pond.InfoPanelController().Reset(false);
    // Furnish and BeginPlay read the portal's state from the gems, so these are loaded first.
    record->Gems().LoadData();
    Furnish(*record);
    if (IsFirstPlay(*record))
        BeginIntro();
    else
        BeginPlay(record);
}

void PondEntry::Furnish(const GeneticsClass& record)
{
    PondParts& parts = _pond.Parts();
    // At portal level 3 the size index is 2 until the portal has been opened, and 3 from then on.
    _pond.SetPondSizeIndex(record.PortalLevel() - (record.Gems().PortalOpened() ? 0 : 1));
    parts.world.camera.SetZoom(1);
    parts.world.SnapTo({});
    parts.rim.Reset();
    parts.decorations = std::make_shared<DecoratorManagerClass>(_pond, record.Fid());
    parts.prey = std::make_shared<PreyManagerClass>(_pond);
    parts.prey->UpdateAvailablePrey(record.PortalLevel());
    parts.treasures = std::make_shared<TreasureManagerClass>(_pond);
}

void PondEntry::BeginIntro()
{
    PondParts& parts = _pond.Parts();
    GameClass::Obj->Audio().MusicPlay(lib::AudioClass::FIRST_GAME_START);
    _introMusic =
        scene::delayCall(INTRO_MUSIC_DELAY_SECONDS, {*this, [] { GameClass::Obj->Audio().Play("Qor_Music_Intro"); }});
    parts.header->Hide(true);
    parts.hints.ArmTapPreyHint();
    // Relies on Furnish having just made the treasure manager.
    parts.treasures->SetUnclaimedTreasure(TickField::STARTING_TREASURE);
    parts.breeding.BeginIntro();
}

void PondEntry::BeginPlay(const std::shared_ptr<GeneticsClass>& record)
{
    GameClass::Obj->Audio().MusicPlay(lib::AudioClass::GAME_START);
    AddPlayerKoi(record);
    _pond.Header().ShowGameName();
    _pond.Header().DelayedChoosePreyHint(PREY_HINT_DELAY_MS);
    // A portal crafted on an earlier visit but not yet opened is set up again.
    if (record->Gems().PortalCrafted() && !record->Gems().PortalOpened()) {
        _pond.GemPortalCreated();
        // The way is shown, but a koi that has only just entered is not sent along it.
        _pond.DestroyTap();
    }
}

void PondEntry::AdmitHatchedKoi(std::shared_ptr<GeneticsClass> record)
{
    AddPlayerKoi(std::move(record));
    // Off the stage no session is started; that is left to the next showing.
    if (_pond.stage())
        OnShown();
}

void PondEntry::AddPlayerKoi(std::shared_ptr<GeneticsClass> record)
{
    PondParts& parts = _pond.Parts();
    // The record is read here because the next statement moves it into the koi. The button shows
    // only while no portal has been crafted or opened.
    parts.gemButton->SetGameplayVisible(!record->Gems().PortalCrafted() && !record->Gems().PortalOpened());
    parts.koi = scene::make<PlayerFishClass>(parts.surroundings, std::move(record));
    _pond.InsertBeneath(parts.koi, _pond.TopPlantHolder());
    parts.header->InitialiseGauges();
    parts.header->Show();
}

} // namespace tovan
