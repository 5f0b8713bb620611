/*
 * Passes the game controller's calls on to the pond screen and its header, panels, camera, koi and
 * breeding. The controller holds the link, and the link holds the screen, so dropping the link
 * ends the pond. Calls that need a koi or the treasure manager do nothing when there is none, and
 * the others take the loaded screen for granted.
 */
#include "tovan/pond/PondScreenLink.h"

#include "tovan/hud/GemCraftingButtonControllerClass.h"
#include "tovan/hud/InfoPanelControllerClass.h"
#include "tovan/hud/InfoPanels.h"
#include "tovan/hud/ScreenPondHeaderClass.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/PondViewportClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/pond/TreasureManagerClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

std::shared_ptr<ui::Screen> PondScreenLink::GetScreenPondInstance()
{
    GameClass& game = *GameClass::Obj;
    if (game.IsPondCreated()) {
        // Later calls reuse the screen and refresh it with the current koi instead of loading it
        // again.
        ScreenPondClass::Obj->Refresh(game.GameData().CurrentPondFish());
    } else {
        // The link is attached before load() runs, so the controller already holds it during
        // loading.
        game.AttachPond(std::make_unique<PondScreenLink>(scene::make<ScreenPondClass>()));
        ScreenPondClass::Obj->load(game.GameData().CurrentPondFish());
    }
    return core::pin(*ScreenPondClass::Obj);
}

PondScreenLink::~PondScreenLink()
{
    // Disposes of the screen outright, since merely dropping this pointer would leave it alive for
    // as long as another holder keeps it.
    _pond->dispose();
}

// Null while the pond has no koi, so callers must test the result.
std::shared_ptr<GeneticsClass> PondScreenLink::PlayerKoi() const
{
    return _pond->Fish() ? _pond->Fish()->Genetics() : nullptr;
}

void PondScreenLink::Boost(int attribute, int increase, int seconds)
{
    // A boost that arrives without a koi is dropped, not kept for the next one.
    if (_pond->Fish())
        _pond->Fish()->Boost(attribute, increase, seconds);
}

void PondScreenLink::GemDataReinitialised()
{
    _pond->GemDataReinitialised();
}

void PondScreenLink::UpdatePreyHint(int preyType, int accumulated, int rowIndex, bool first)
{
    _pond->Header().UpdatePreyHint(preyType, accumulated, rowIndex, first);
}

void PondScreenLink::OfferTreasure(const TickField::Treasure& treasure)
{
    // The offer is lost if no treasure manager exists at this moment.
    if (TreasureManagerClass::Obj)
        TreasureManagerClass::Obj->SetUnclaimedTreasure(treasure);
}

// Sets fixed values and does not bring back earlier ones: everything visible, zoom 1 and the koi
// opaque, whatever they were before.
void PondScreenLink::RestorePond()
{
    _pond->Header().Show();
    _pond->InfoPanelController().setVisible(true);
    _pond->GemCraftingButtonController().SetGameplayVisible(true);
    _pond->Camera().SetZoom(1);
    if (_pond->Fish())
        _pond->Fish()->setAlpha(1);
}

void PondScreenLink::AddCollectionPanel(int event, int pattern, int spotColour, int baseColour)
{
    InfoPanelControllerClass& panels = _pond->InfoPanelController();
    // This panel carries its own data, so it is built here and handed over; the panels without
    // data are added by type through AddUniqueInfoPanel().
    panels.AddInfoPanel(scene::make<InfoPanelCollectionAlertClass>(panels, event, pattern, spotColour, baseColour));
}

void PondScreenLink::AddAchievementPanel(int index, const Achievement& award)
{
    InfoPanelControllerClass& panels = _pond->InfoPanelController();
    panels.AddInfoPanel(scene::make<InfoPanelNewAchievementClass>(panels, index, award));
}

void PondScreenLink::AddNewGiftPanel()
{
    _pond->InfoPanelController().AddUniqueInfoPanel<InfoPanelNewGiftClass>();
}

void PondScreenLink::AddFeedbackPanel()
{
    _pond->InfoPanelController().AddUniqueInfoPanel<InfoPanelPlayerFeedbackClass>();
}

void PondScreenLink::AddVideoPanel()
{
    InfoPanelControllerClass& panels = _pond->InfoPanelController();
    // A video panel that is already up is left as it is.
    if (!panels.GetFirstInfoPanelOfType<InfoPanelIncentivisedAdsClass>())
        panels.AddUniqueInfoPanel<InfoPanelIncentivisedAdsClass>();
}

void PondScreenLink::RemoveVideoPanel()
{
    _pond->InfoPanelController().RemoveUniqueInfoPanel<InfoPanelIncentivisedAdsClass>();
}

bool PondScreenLink::HasPartnerFish() const
{
    // Looks only at whether breeding holds a partner, not at what that partner is doing.
    return _pond->Breeding().PartnerFish() != nullptr;
}

bool PondScreenLink::AddPartnerFish(std::string_view koiText, int playerFid)
{
    // The answer is breeding's own and is passed back unchanged, as it is for the eggs.
    return _pond->Breeding().AddPartnerFish(koiText, playerFid);
}

void PondScreenLink::DoNotAddPartnerFish(std::string_view reason)
{
    _pond->Breeding().DoNotAddPartnerFish(reason);
}

bool PondScreenLink::TakeFid0NeverSpurnedOrMated()
{
    return _pond->Breeding().TakeFid0NeverSpurnedOrMated();
}

bool PondScreenLink::SpawnEggs(const std::shared_ptr<EggDataClass>& egg)
{
    return _pond->Breeding().SpawnEggs(egg);
}

// Without an egg this does nothing, so it may be called at any time after loading.
void PondScreenLink::RemoveEgg()
{
    // A hatching egg has nothing to do with the late one, and only its end brings the header back.
    if (PondHatchery& hatchery = _pond->Breeding().hatchery; hatchery.Egg() && !hatchery.Egg()->IsHatching())
        hatchery.RemoveEgg();
}

bool PondScreenLink::HatchEgg(const std::shared_ptr<GeneticsClass>& koi, int collectionEvent)
{
    // Goes straight to the hatchery, whereas new eggs go through breeding first.
    return _pond->Breeding().hatchery.HatchEgg(koi, collectionEvent);
}

} // namespace tovan
