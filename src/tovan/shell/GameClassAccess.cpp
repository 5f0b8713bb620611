// What the controller only passes on.

#include "tovan/shell/GameJobs.h"

namespace tovan {

// The const covers only the pointer to the jobs. Like several getters below, this one gives out a
// reference through which the state can be changed, and which lasts as long as the controller.
GameDataClass& GameClass::GameData() const
{
    return _jobs->gameData;
}

ModelHost& GameClass::Host() const
{
    return _jobs->modelHost;
}

ServerInterfaceClass& GameClass::ServerPhp() const
{
    return _jobs->server;
}

PurchaseFlow& GameClass::Purchases() const
{
    return _jobs->purchases;
}

ShopRules::ClonePriceCache& GameClass::ClonePrices() const
{
    return _jobs->clonePrices;
}

SocialHookUp& GameClass::Social() const
{
    return _jobs->social;
}

lib::AudioClass& GameClass::Audio() const
{
    return _jobs->audio;
}

// The pointer is filled while the controller is constructed, and construction throws if no
// platform fits, so afterwards there is something to dereference. Code that runs earlier in the
// constructor must not call this.
lib::PlatformInterfaceClass& GameClass::ClientPlatform() const
{
    return *_jobs->clientPlatform;
}

// The controller keeps ownership. Callers have to test for null before each use, as
// AnalyticsTrackFTUE does.
lib::AnalyticsServiceClass* GameClass::Analytics() const
{
    return _jobs->analytics.get();
}

armature::WorldClock& GameClass::OutsidePondWorldClock() const
{
    return _jobs->outsidePondWorldClock;
}

// The getters for tuning, gems, items and services all read through here, so the loader's copy is
// the only one they give out.
const DataFiles& GameClass::Data() const
{
    return _jobs->dataFiles.Files();
}

const PondTuning& GameClass::PondData() const
{
    return Data().PondData();
}

const GemRecipes& GameClass::GemsData() const
{
    return Data().GemsData();
}

const ItemCatalogue& GameClass::ItemData() const
{
    return Data().ItemData();
}

const GameServicesCatalogue& GameClass::GameServicesData() const
{
    return Data().GameServicesData();
}

const std::vector<int>& GameClass::SlotPriceList() const
{
    return ItemData().slotPriceList;
}

const std::vector<std::vector<PearlOffer>>& GameClass::GetItemDataPearls() const
{
    return ItemData().pearlGroups;
}

// Callers can use the result without a check, and IsPondCreated tells which link they got. Do not
// keep the reference across AttachPond, which destroys the pond attached before.
PondLink& GameClass::Pond() const
{
    return _jobs->pond ? *_jobs->pond : _jobs->noPond;
}

void GameClass::AttachPond(std::unique_ptr<PondLink> pond)
{
    // Takes ownership. The new link is in place before the old one is deleted, so a pond that
    // calls Pond() while it is being destroyed reaches its successor. Passing null detaches the
    // pond, and Pond() falls back to the empty link.
    _jobs->pond = std::move(pond);
}

bool GameClass::IsPondCreated() const
{
    return _jobs->pond != nullptr;
}

bool GameClass::IsNewUser() const
{
    return _jobs->startUp.IsNewUser();
}

bool GameClass::ServerIsOffline() const
{
    return ServerPhp().ServerIsOffline();
}

bool GameClass::UsingLiveServer() const
{
    return ServerInterfaceClass::GetServerVersion() == ServerInterfaceClass::eVersionLive;
}

std::string GameClass::RootURL() const
{
    return ServerPhp().RootURL();
}

bool GameClass::Permissions() const
{
    return _jobs->permissions;
}

int GameClass::GetCurrentTime() const
{
    return _jobs->clock.GetCurrentTime();
}

bool GameClass::Paused() const
{
    return _jobs->clock.Paused();
}

bool GameClass::Deactivated() const
{
    return _jobs->clock.Deactivated();
}

int GameClass::ServerTimeNow() const
{
    return Host().ServerTimeNow();
}

int GameClass::ServerTimeAtGameStart() const
{
    return _jobs->clock.ServerTimeAtGameStart();
}

// Pauses count here, unlike in GetCurrentTime: ten seconds of which four were paused add 10000
// here and 6000 there.
int GameClass::ElapsedTimeInMillisecondsSinceGameStart() const
{
    return _jobs->clock.ElapsedTimeInMillisecondsSinceGameStart();
}

void GameClass::GetGameStartData()
{
    _jobs->startUp.GetGameStartData();
}

bool GameClass::CommunicationsTickHandler()
{
    return _jobs->tick.CommunicationsTickHandler();
}

int GameClass::AddNewFishToSlots(const std::shared_ptr<GeneticsClass>& koi)
{
    return _jobs->tickAnswer.AddNewFishToSlots(koi);
}

void GameClass::DisplayFishCollectionEvent(int event, int pattern, int spotColour, int baseColour)
{
    _jobs->tickAnswer.DisplayFishCollectionEvent(event, pattern, spotColour, baseColour);
}

void GameClass::SpurnPartnerFor(int fid)
{
    _jobs->tickAnswer.SpurnPartnerFor(fid);
}

void GameClass::ProcessInboxData(std::string_view text)
{
    _jobs->tickAnswer.ProcessInboxData(text);
}

// Static, so it goes through Obj and needs a living controller; HandleError is the one that also
// works without.
void GameClass::ServerResettingClient()
{
    Obj->_jobs->errors.ServerResettingClient();
}

void GameClass::ShowClientNeedsToBeUpdated()
{
    _jobs->errors.ShowClientNeedsToBeUpdated();
}

void GameClass::CheckCanAskForPlayerFeedback()
{
    _jobs->feedback.CheckCanAskForPlayerFeedback();
}

void GameClass::AskForPlayerFeedback()
{
    _jobs->feedback.AskForPlayerFeedback();
}

void GameClass::OpenSupport()
{
    _jobs->feedback.OpenSupport();
}

} // namespace tovan
