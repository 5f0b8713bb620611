#include "tovan/shell/TickAnswer.h"

#include "lib/locale/Loc.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "tovan/model/Fields.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/screens/koi/ScreenFishSlotsClass.h"
#include "tovan/screens/social/ScreenInboxClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"
#include "tovan/shell/RootClass.h"

#include <fmt/format.h>

#include <algorithm>

namespace tovan {

namespace {

constexpr std::string_view TO_SLOTS = "SLOTS";
constexpr std::string_view EGG_SLOTS_FULL = "EggSlotsFull";

bool CompletesCollection(int event)
{
    return event == GameDataClass::COLLECTION_PATTERN_COMMON_COMPLETE ||
           event == GameDataClass::COLLECTION_PATTERN_RARE_COMPLETE;
}

/// A key that the answer gives twice arrives as a list.
std::string SingleText(std::string_view key, const core::Value& value)
{
    if (value.isText())
        return value.toText();
    const std::string fault = value.isList() && key != "EGG"
                                  ? fmt::format("Error: We got more than one {} action in the same tick.", key)
                                  : fmt::format("unknown Object type returned for {} Action", key);
    throw std::runtime_error("GameClass::CommunicationsTick_CompleteHandler(): " + fault);
}

} // namespace

void TickAnswer::CommunicationsTick_CompleteHandler(const core::Value& answer)
{
    static constexpr std::pair<std::string_view, void (TickAnswer::*)(std::string_view)> STEPS[] = {
        {"sessions", &TickAnswer::AcknowledgeSessions},
        {"flags", &TickAnswer::ProcessFlags},
        {"inboxData", &TickAnswer::ProcessInboxData},
        {"partner", &TickAnswer::ProcessPartner},
        {"MATE", &TickAnswer::ProcessMateAction},
        {"EGG", &TickAnswer::ProcessEggHatchAction},
        {"treasure", &TickAnswer::ProcessTreasure},
        {"BOUGHT_FISH", &TickAnswer::ProcessBoughtFish},
        {"GEMS", &TickAnswer::ProcessGems},
        {"CLAIM_FISH", &TickAnswer::ProcessClaimedFish},
        {"achievements", &TickAnswer::ProcessNewlyUnlockedAchievements},
    };

    // Without a state there is nothing to apply it to, and the start data that are to come will hold it all.
    if (answer["result"].toText() != "ok" || !_game.GameData().IsLoaded())
        return;
    const WipeWatch intact = _game.GameData().WatchWipes();
    for (const auto& [key, step] : STEPS)
        if (answer.has(key) && intact)
            (this->*step)(SingleText(key, answer[key]));
}

void TickAnswer::AcknowledgeSessions(std::string_view text)
{
    for (const std::string& id : core::split(text, "~"))
        _game.GameData().Sessions().Acknowledge(id);
}

void TickAnswer::ProcessFlags(std::string_view text)
{
    if (core::toInt(text) & Settings::FLAG_SUPPORT_NEW)
        _game.SetFlagNewSupportMessages(true);
}

void TickAnswer::ProcessInboxData(std::string_view text)
{
    InboxClass& inbox = _game.GameData().Inbox();
    const int before = inbox.length();
    inbox.FromString(text);
    _game.GameData().SetNewGift(inbox.length() > before);
    if (inbox.length() > before && std::any_of(inbox.Items().begin() + before, inbox.Items().end(),
                                               [](const auto& item) { return item->IsFromFriend(); }))
        _game.Pond().AddNewGiftPanel();
    if (auto* screen = dynamic_cast<ScreenInboxClass*>(AppClass::Obj->RootInstance().activeScreen().get());
        screen && inbox.length() != before)
        screen->UpdateInboxScreen();
}

void TickAnswer::ProcessPartner(std::string_view text)
{
    const Fields fields(text, "|");
    if (fields.size() < 2)
        return;
    const std::string_view offer = fields[0];
    const int fid = fields.Int(1);
    PondLink& pond = _game.Pond();

    bool added = false;
    if (offer == EGG_SLOTS_FULL)
        pond.DoNotAddPartnerFish(EGG_SLOTS_FULL);
    else if (const auto koi = pond.PlayerKoi(); koi && koi->Fid() == fid)
        added = offer == "PossibleMissingSpurn" ? pond.HasPartnerFish() : pond.AddPartnerFish(offer, fid);
    if (!added)
        SpurnPartnerFor(fid);
}

void TickAnswer::SpurnPartnerFor(int fid)
{
    if (fid == 0 && _game.Pond().TakeFid0NeverSpurnedOrMated())
        _game.AnalyticsTrackFTUE("fid0_SpurnOrMate", "Spurn");
    const auto koi = _game.GameData().GetFish(fid);
    const auto session = koi && koi->Session() ? koi->Session() : _game.GameData().CurrentSession();
    session->AddAction("SPURN|" + std::to_string(fid));
}

void TickAnswer::ProcessMateAction(std::string_view text)
{
    const Fields fields(text, "|");
    if (fields.size() < 5 || fields[3].empty() || fields[4].empty())
        throw std::runtime_error(
            fmt::format("GameClass::ProcessMateAction(): Error: We have a malformed MATE action: {}", text));
    if (fields.Int(0) != 1)
        throw std::runtime_error(
            fmt::format("GameClass::ProcessMateAction(): Error: We got more than 1 egg in MATE action: {}", text));

    const WipeWatch intact = _game.GameData().WatchWipes();
    const auto egg = std::make_shared<EggDataClass>(_game.Host(), fields.Int(2), fields[3], fields[4], fields.Int(1));
    if (!intact)
        return;

    Nest& nest = _game.GameData().Eggs();
    nest.SetNewEgg(egg);
    if (_game.Pond().SpawnEggs(egg))
        return;
    if (nest.IsFull())
        GameClass::HandleError("ProcessMateAction() no egg spawn, and egg won't fit in list!!", true);
    else
        nest.AddEggToList(egg);
    nest.SetNewEgg(nullptr);
    _game.Pond().RemoveEgg();
}

void TickAnswer::ProcessEggHatchAction(std::string_view text)
{
    const Fields fields(text, "|");
    if (fields.size() < 2)
        return;
    if (fields[1].empty())
        return GameClass::HandleError("ProcessEggHatchAction - Error - no fish data");
    const auto koi = ReadKoi(fields[1]);
    if (!koi)
        return;

    const int event = AddNewFishToSlots(koi);
    if (!_game.GameData().IsLoaded())
        return;
    // The baby koi may never get to tell of a completed collection, so that is paid and noted for the koi list now.
    if (!_game.Pond().HatchEgg(koi, event) || CompletesCollection(event))
        Announce(event, *koi);
}

void TickAnswer::ProcessTreasure(std::string_view text)
{
    // The answer may offer a treasure whose opening the server has yet to hear of, in a later tick or in a session that
    // is not sent. An offer that still stands is repeated.
    const bool isOvertaken = _game.ServerPhp().QueuedMessagesCount() > 1;
    if (isOvertaken ||
        std::ranges::any_of(_game.GameData().Sessions().SessionQueue(), &PondSessionClass::HasOpenedTreasure))
        return;
    if (const auto koi = _game.Pond().PlayerKoi(); koi && !koi->Gems().PortalCrafted())
        if (Fields(text, "|").size() >= 3)
            _game.Pond().OfferTreasure(text);
}

void TickAnswer::ProcessBoughtFish(std::string_view text)
{
    // A koi bought for the inbox arrives with the inbox.
    if (const Fields fields(text, "|"); fields.size() == 2 && fields[0] == TO_SLOTS)
        DeliverKoi(fields[1]);
}

void TickAnswer::ProcessGems(std::string_view text)
{
    const Fields fields(text, "|");
    const auto koi = _game.GameData().GetFish(fields.Int(0));
    if (!koi || fields[1].empty())
        return;
    koi->SetSVR_gems(fields[1]);
    if (koi == _game.GameData().CurrentPondFish())
        _game.Pond().GemDataReinitialised();
}

void TickAnswer::ProcessClaimedFish(std::string_view text)
{
    const Fields fields(text, "|");
    if (fields[0] == TO_SLOTS)
        return DeliverKoi(fields[1]);
    if (fields[0] != "failed")
        return GameClass::HandleError(
            "We shouldn't have a gift coming from the inbox if there's no room in the SLOTS!");

    // The koi list waits for the claimed koi under an alert, which gives way to this one.
    AppClass::Obj->RootInstance().HideWaitingForServerAlert();
    GameClass::ShowAlertOk(
        lib::Loc::T("There was a problem processing the gift. Please try again later", "IDS_CLAIM_GIFT_FAILED"), {},
        lib::AlertType::ALERT_ERROR);
}

void TickAnswer::ProcessNewlyUnlockedAchievements(std::string_view text)
{
    _game.GameData().Achievements().AddNewlyUnlockedAchievements(core::toInt(text));
}

std::shared_ptr<GeneticsClass> TickAnswer::ReadKoi(std::string_view text)
{
    const WipeWatch intact = _game.GameData().WatchWipes();
    const auto koi = GeneticsClass::MakeFromString(_game.Host(), text);
    return intact ? koi : nullptr;
}

void TickAnswer::DeliverKoi(std::string_view text)
{
    if (const auto koi = ReadKoi(text))
        Announce(AddNewFishToSlots(koi), *koi);
}

int TickAnswer::AddNewFishToSlots(const std::shared_ptr<GeneticsClass>& koi)
{
    if (!_game.GameData().AddFishToSlots(koi)) {
        GameClass::HandleError("the server thinks we have room for this fish in SLOTS but we don't!");
        return GameDataClass::COLLECTION_NONE;
    }
    const int event = _game.GameData().RegisterFishInCollection(*koi);
    if (auto* list = dynamic_cast<ScreenFishSlotsClass*>(AppClass::Obj->RootInstance().activeScreen().get()))
        list->RefreshAfterNewFishAdded();
    return event;
}

void TickAnswer::Announce(int event, const GeneticsClass& koi)
{
    DisplayFishCollectionEvent(event, koi.SkinPatternIndex(), koi.ColourSpotIndex(), koi.ColourBaseIndex());
}

void TickAnswer::DisplayFishCollectionEvent(int event, int pattern, int spotColour, int baseColour)
{
    if (CompletesCollection(event)) {
        const bool rare = event == GameDataClass::COLLECTION_PATTERN_RARE_COMPLETE;
        if (_rewardedCollections.insert(GameDataClass::CompletionCode(pattern, rare)).second)
            _game.GameData().RewardCompletedCollection(pattern, rare);
    } else if (event != GameDataClass::COLLECTION_NONE) {
        _game.Pond().AddCollectionPanel(event, pattern, spotColour, baseColour);
    }
}

} // namespace tovan
