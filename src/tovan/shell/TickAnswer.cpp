/*
 * Runs a fixed table of steps over the fields of a tick's answer: a field that is present is
 * turned into text, and its step changes the game state and then tells the pond or the active
 * screen. New koi share one path: they are read, put into the slots, registered in the collection
 * and announced. Reading or making an object may wipe the game state, so a watch taken before such
 * work is asked again after it, and the rest is skipped if the state is gone.
 */
#include "tovan/shell/TickAnswer.h"

#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/protocol/CommandAnswer.h"
#include "tovan/model/protocol/TickField.h"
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

namespace Field = TickField;

namespace {

// Decides between the two ways to announce an event: these two pay a reward, the others but
// COLLECTION_NONE put up a panel.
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
    // A list under the egg key gets the second message, like a number would. Both cases throw.
    const std::string fault = value.isList() && key != Field::Egg::KEY
                                  ? fmt::format("Error: We got more than one {} action in the same tick.", key)
                                  : fmt::format("unknown Object type returned for {} Action", key);
    // The throw leaves the loop over the steps, so fields handled before this one stay applied.
    throw std::runtime_error("GameClass::CommunicationsTick_CompleteHandler(): " + fault);
}

} // namespace

void TickAnswer::CommunicationsTick_CompleteHandler(const core::Value& answer)
{
    // The rows run from top to bottom, whatever order the answer gives its fields in. Sessions are
    // acknowledged before the treasure step looks through the session queue.
    static constexpr std::pair<std::string_view, void (TickAnswer::*)(std::string_view)> STEPS[] = {
        {Field::Sessions::KEY, &TickAnswer::AcknowledgeSessions},
        {Field::Flags::KEY, &TickAnswer::ProcessFlags},
        {Field::InboxData::KEY, &TickAnswer::ProcessInboxData},
        {Field::Partner::KEY, &TickAnswer::ProcessPartner},
        {Field::Mate::KEY, &TickAnswer::ProcessMateAction},
        {Field::Egg::KEY, &TickAnswer::ProcessEggHatchAction},
        {Field::Treasure::KEY, &TickAnswer::ProcessTreasure},
        {Field::BoughtFish::KEY, &TickAnswer::ProcessBoughtFish},
        {Field::Gems::KEY, &TickAnswer::ProcessGems},
        {Field::ClaimFish::KEY, &TickAnswer::ProcessClaimedFish},
        {Field::Achievements::KEY, &TickAnswer::ProcessNewlyUnlockedAchievements},
    };
    static_assert(std::size(STEPS) == std::tuple_size_v<Field::All>, "every field of the answer has its step");
    // Compares the keys row by row, so swapping two rows breaks the build. The size check above is
    // needed as well: a field appended to Field::All alone would pass here, as only the table's
    // rows are counted.
    static_assert(
        []<std::size_t... Index>(std::index_sequence<Index...>) {
            return ((STEPS[Index].first == std::tuple_element_t<Index, Field::All>::KEY) && ...);
        }(std::make_index_sequence<std::size(STEPS)>()),
        "the steps go in the fields' order");

    // Without a state there is nothing to apply it to, and the start data that are to come will hold it all.
    if (CommandAnswer::ResultOf(answer) != ResultCode::OK || !_game.GameData().IsLoaded())
        return;
    // Though const, the watch is asked anew before each field, so a step that wipes the state
    // stops the ones after it.
    const WipeWatch intact = _game.GameData().WatchWipes();
    for (const auto& [key, step] : STEPS)
        if (answer.has(key) && intact)
            (this->*step)(SingleText(key, answer[key]));
}

void TickAnswer::AcknowledgeSessions(std::string_view text)
{
    const auto sessions = Field::Sessions::Read(text);
    for (const std::string& id : sessions->ids)
        _game.GameData().Sessions().Acknowledge(id);
}

void TickAnswer::ProcessFlags(std::string_view text)
{
    // The bit only ever raises the flag here; an answer without it does not clear a flag that is
    // already set.
    if (Field::Flags::Read(text)->flags & Settings::FLAG_SUPPORT_NEW)
        _game.SetFlagNewSupportMessages(true);
}

void TickAnswer::ProcessInboxData(std::string_view text)
{
    InboxClass& inbox = _game.GameData().Inbox();
    // New items are found by count, on the rule that they stand at the end. With 3 items before
    // and 5 after, those at index 3 and 4 are searched for one from a friend.
    const int before = inbox.length();
    inbox.FromString(text);
    _game.GameData().SetNewGift(inbox.length() > before);
    // The length test must come first: in a list that has shrunk, begin() + before would lie past
    // the end.
    if (inbox.length() > before && std::any_of(inbox.Items().begin() + before, inbox.Items().end(),
                                               [](const auto& item) { return item->IsFromFriend(); }))
        _game.Pond().AddNewGiftPanel();
    // The cast gives null when another screen is active. An inbox of unchanged length does not
    // refresh the screen.
    if (auto* screen = dynamic_cast<ScreenInboxClass*>(AppClass::Obj->RootInstance().activeScreen().get());
        screen && inbox.length() != before)
        screen->UpdateInboxScreen();
}

void TickAnswer::ProcessPartner(std::string_view text)
{
    const auto partner = Field::Partner::Read(text);
    if (!partner)
        return;
    const auto& [offer, fid] = *partner;
    PondLink& pond = _game.Pond();

    // Stays false when the egg slots are full, when the offer is for a koi other than the one in
    // the pond, or when the pond does not take the partner. Each of these is answered with a
    // spurn. POSSIBLE_MISSING_SPURN adds no partner: it spurns only if the pond has none.
    bool added = false;
    if (offer == Field::Partner::EGG_SLOTS_FULL)
        pond.DoNotAddPartnerFish(Field::Partner::EGG_SLOTS_FULL);
    else if (const auto koi = pond.PlayerKoi(); koi && koi->Fid() == fid)
        added =
            offer == Field::Partner::POSSIBLE_MISSING_SPURN ? pond.HasPartnerFish() : pond.AddPartnerFish(offer, fid);
    if (!added)
        SpurnPartnerFor(fid);
}

void TickAnswer::SpurnPartnerFor(int fid)
{
    if (fid == 0 && _game.Pond().TakeFid0NeverSpurnedOrMated())
        _game.AnalyticsTrackFTUE("fid0_SpurnOrMate", "Spurn");
    const auto koi = _game.GameData().GetFish(fid);
    // The spurn goes into the koi's own session if it has one. A koi that is unknown or has no
    // session falls back to the current session.
    const auto session = koi && koi->Session() ? koi->Session() : _game.GameData().CurrentSession();
    session->AddAction(SessionAction::Spurn{fid});
}

void TickAnswer::ProcessMateAction(std::string_view text)
{
    const auto mate = Field::Mate::Read(text);
    if (!mate)
        throw std::runtime_error(
            fmt::format("GameClass::ProcessMateAction(): Error: We have a malformed MATE action: {}", text));
    // Exactly one egg is accepted; 0 and 2 both throw, before the nest or the pond is touched.
    if (mate->eggs != 1)
        throw std::runtime_error(
            fmt::format("GameClass::ProcessMateAction(): Error: We got more than 1 egg in MATE action: {}", text));

    // Taken before the egg is made, since making it may wipe the state. The nest is fetched only
    // once the state is known to be intact.
    const WipeWatch intact = _game.GameData().WatchWipes();
    const auto egg =
        std::make_shared<EggDataClass>(_game.Host(), mate->egid, mate->triggerKoi, mate->partnerKoi, mate->created);
    if (!intact)
        return;

    Nest& nest = _game.GameData().Eggs();
    nest.SetNewEgg(egg);
    // When the pond spawns the egg, it stays the nest's new egg. Otherwise it goes straight into
    // the list if there is room, and both the new egg and the pond's egg are cleared.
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
    const auto hatched = Field::Egg::Read(text);
    if (!hatched)
        return;
    if (hatched->koi.empty())
        return GameClass::HandleError("ProcessEggHatchAction - Error - no fish data");
    const auto koi = ReadKoi(hatched->koi);
    if (!koi)
        return;

    const int event = AddNewFishToSlots(koi);
    // Koi that do not fit the slots end in HandleError, which may wipe the state, so the pond is
    // left alone then.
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
    // One queued message still lets the offer through; two or more drop it.
    if (isOvertaken ||
        std::ranges::any_of(_game.GameData().Sessions().SessionQueue(), &PondSessionClass::HasOpenedTreasure))
        return;
    // The text is read only when the player's koi is in the pond and has not crafted its portal,
    // so an offer that cannot be used is not even parsed.
    if (const auto koi = _game.Pond().PlayerKoi(); koi && !koi->Gems().PortalCrafted())
        if (const auto treasure = Field::Treasure::Read(text))
            _game.Pond().OfferTreasure(*treasure);
}

void TickAnswer::ProcessBoughtFish(std::string_view text)
{
    // A koi bought for the inbox arrives with the inbox.
    if (const auto bought = Field::BoughtFish::Read(text); bought && bought->IsToSlots())
        DeliverKoi(bought->koi);
}

void TickAnswer::ProcessGems(std::string_view text)
{
    const auto gems = Field::Gems::Read(text);
    // Unreadable text and a koi the player no longer has both end as null, and the gems are
    // dropped without an error.
    const auto koi = gems ? _game.GameData().GetFish(gems->fid) : nullptr;
    if (!koi)
        return;
    koi->SetSVR_gems(gems->gems);
    // Only the koi in the pond needs its gems set up again there; for another koi the stored value
    // is enough.
    if (koi == _game.GameData().CurrentPondFish())
        _game.Pond().GemDataReinitialised();
}

void TickAnswer::ProcessClaimedFish(std::string_view text)
{
    const auto claimed = Field::ClaimFish::Read(text);
    if (claimed && claimed->IsToSlots())
        return DeliverKoi(claimed->koi);
    // Unreadable text and a destination other than the slots or FAILED are errors; only FAILED
    // goes on to tell the player.
    if (!claimed || claimed->destination != Field::ClaimFish::FAILED)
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
    _game.GameData().Achievements().AddNewlyUnlockedAchievements(Field::Achievements::Read(text)->bits);
}

std::shared_ptr<GeneticsClass> TickAnswer::ReadKoi(std::string_view text)
{
    // The watch has to start before the parsing, or a wipe caused by bad text would go unnoticed
    // and the koi would be added to a state that is gone.
    const WipeWatch intact = _game.GameData().WatchWipes();
    const auto koi = GeneticsClass::MakeFromString(_game.Host(), text);
    return intact ? koi : nullptr;
}

void TickAnswer::DeliverKoi(std::string_view text)
{
    // If the koi finds no slot, the event is COLLECTION_NONE and Announce shows nothing.
    if (const auto koi = ReadKoi(text))
        Announce(AddNewFishToSlots(koi), *koi);
}

int TickAnswer::AddNewFishToSlots(const std::shared_ptr<GeneticsClass>& koi)
{
    // The slots come first: a koi they refuse is never registered in the collection, so it cannot
    // complete one or earn a reward.
    if (!_game.GameData().AddFishToSlots(koi)) {
        GameClass::HandleError("the server thinks we have room for this fish in SLOTS but we don't!");
        return GameDataClass::COLLECTION_NONE;
    }
    const int event = _game.GameData().RegisterFishInCollection(*koi);
    // The list is refreshed only after the koi is in both the slots and the collection.
    if (auto* list = dynamic_cast<ScreenFishSlotsClass*>(AppClass::Obj->RootInstance().activeScreen().get()))
        list->RefreshAfterNewFishAdded();
    return event;
}

void TickAnswer::Announce(int event, const GeneticsClass& koi)
{
    // Spot colour goes before base colour. Both are plain ints, so swapping them would still
    // compile.
    DisplayFishCollectionEvent(event, koi.SkinPatternIndex(), koi.ColourSpotIndex(), koi.ColourBaseIndex());
}

void TickAnswer::DisplayFishCollectionEvent(int event, int pattern, int spotColour, int baseColour)
{
    if (CompletesCollection(event)) {
        const bool rare = event == GameDataClass::COLLECTION_PATTERN_RARE_COMPLETE;
        // insert() reports true only for a code not yet in the set, so a completion announced
        // twice, say at hatching and again by the baby koi, is paid once. Common and rare
        // completions of a pattern are told apart by the flag that goes into the code. Reset()
        // empties the set.
        if (_rewardedCollections.insert(GameDataClass::CompletionCode(pattern, rare)).second)
            _game.GameData().RewardCompletedCollection(pattern, rare);
    } else if (event != GameDataClass::COLLECTION_NONE) {
        _game.Pond().AddCollectionPanel(event, pattern, spotColour, baseColour);
    }
}

} // namespace tovan
