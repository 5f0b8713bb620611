/*
 * Fills the koi list one row at a time: AddNextListItem adds a row and schedules its own next
 * call, until the row that sells a slot is in and completed collections are looked at.
 * _nextAddListItemIndex carries the progress between calls, so whatever changes the rows elsewhere
 * must keep it in step. Beside this, a claimed koi starts a second chain of delayed calls, which
 * polls the queue of sent sessions while an alert is up.
 */
#include "tovan/screens/koi/ScreenFishSlotsClass.h"

#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/koi/PopupRewardsClass.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/ScreenEvents.h"

namespace tovan {

using lib::AlertType;
using lib::Loc;

namespace {

constexpr double SESSION_CHECK_SECONDS = 0.1;

} // namespace

ScreenFishSlotsClass::ScreenFishSlotsClass()
{
    AppClass::Obj->RootInstance().ResetScreenStack({RootClass::MAIN_MENU, RootClass::FISH_SLOTS});
    _headerTitle = Loc::T("My Koi", "IDS_KOI_SLOTS_HEADER");
    _enableBackgroundCaustics = true;
    _showPearls = true;
}

void ScreenFishSlotsClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    _list = content().addChild(scene::make<ui::List<ListItemRendererFishSlotsClass>>());
    _list->setAnchors(ui::Anchors::fill());
    _list->listenToRows(ui::TRIGGERED, {*this, &ScreenFishSlotsClass::OnRowTriggered});
    StartAddNextListItemDelayedCall(FIRST_ROW_SECONDS);

    // The id is passed on as a copy, because tapping a row overwrites the context that holds the
    // original.
    if (const auto* claim = std::get_if<WaitingForSessionToBeProcessed>(&GameClass::Obj->GameData().Context))
        WaitForSession(claim->sessionId);
}

void ScreenFishSlotsClass::onDispose()
{
    // The alert belongs to the root and would otherwise stay up after this screen is gone.
    StopWaiting();
    ScreenBasePanelClass::onDispose();
}

// Filling

void ScreenFishSlotsClass::RefreshAfterNewFishAdded()
{
    // Rows and index are reset together, since the index decides which koi the next row gets.
    _list->items().clear();
    _nextAddListItemIndex = 0;
    StartAddNextListItemDelayedCall();
    StopWaiting();
}

void ScreenFishSlotsClass::AddNextListItem()
{
    const GameDataClass& gameData = GameClass::Obj->GameData();
    // The index runs one past the slots to make room for the row that sells. With 3 slots and 2
    // koi, rows 0 and 1 hold koi, row 2 is free, row 3 is locked, and the call with index 4 ends
    // the fill.
    if (_nextAddListItemIndex > gameData.FishSlotCount())
        return CheckForCollectionCompletion();

    const int index = _nextAddListItemIndex++;
    const bool unlocked = index < gameData.FishSlotCount();
    const bool taken = unlocked && index < std::ssize(gameData.FishList());
    _list->items().add({.fish = taken ? gameData.FishList()[index] : nullptr, .unlocked = unlocked});
    StartAddNextListItemDelayedCall();
}

void ScreenFishSlotsClass::CheckForCollectionCompletion()
{
    // A celebration that is under way has the player's attention, and empties the list when it ends.
    const std::vector<int>& completed = GameClass::Obj->GameData().CollectionsRecentlyCompleted;
    // Each entry packs two values into one number: 7 gives 7 / 2 = 3 and 7 % 2 = 1. Only the last
    // entry is celebrated.
    if (!completed.empty() && !PopupRewardsClass::IsCelebrating())
        PopupRewardsClass::ShowPopupRewardsForCollectionCompletion(false, completed.back() / 2, completed.back() % 2);
}

// Taps

void ScreenFishSlotsClass::OnRowTriggered(ListItemRendererFishSlotsClass& row)
{
    // A free slot matches neither branch, so tapping it does nothing. For a koi, the fill is
    // stopped before the screen is left.
    if (row.item().fish) {
        StopAddNextListItemDelayedCall();
        GameClass::Obj->GameData().Context = row.item().fish;
        dispatch(screen_events::SHOW_FISH_DETAIL);
    } else if (!row.item().unlocked) {
        GameClass::ShowAlertYesNo(
            Loc::T("Would you like to buy an additional slot in your Koi List?", "IDS_BUY_SLOT_MESSAGE"),
            Loc::T("Buy Slot", "IDS_BUY_SLOT_TITLE"), AlertType::ALERT_INFO,
            {*this, &ScreenFishSlotsClass::BuyKoiSlotHandler});
    }
}

void ScreenFishSlotsClass::BuyKoiSlotHandler()
{
    const auto price = GameShopClass::NextFishSlotPrice();
    if (!price ||
        GameShopClass::BuyFishSlot(*price, GameClass::Obj->GameData().FishSlotCount()) != PurchaseOutcome::Bought)
        return;
    GameClass::ShowAlertOk(Loc::T("You now have an additional free slot in your Koi List.", "IDS_NEW_SLOT_MESSAGE"), {},
                           AlertType::ALERT_SUCCESS);

    // A fill that has begun anew under the question comes to the new slot by itself.
    auto& items = _list->items();
    if (items.empty() || items.at(items.size() - 1).unlocked)
        return;
    // The new row goes in just above the selling row, which must stay last. The index moves along
    // with it: after a complete fill with 3 slots it is 4, and with the fourth slot it must be 5,
    // or a fill call still pending would find 4 > 4 false and add a second selling row.
    items.insert(items.size() - 1, {});
    items.refresh(items.size() - 1);
    ++_nextAddListItemIndex;
}

// Waiting for a claimed koi

void ScreenFishSlotsClass::WaitForSession(std::string sessionId)
{
    if (!SessionQueues::GetSession(GameClass::Obj->GameData().Sessions().SentSessionQueue(), sessionId))
        return StopWaiting();
    // WaitForSession runs again on every check, and the flag lets only the first pass raise the
    // alert. In the same way StopWaiting hides it only if this screen has raised it.
    if (!std::exchange(_waiting, true))
        AppClass::Obj->RootInstance().ShowWaitingForServerAlert();
    scene::delayCall(SESSION_CHECK_SECONDS,
                     {*this, [this, sessionId = std::move(sessionId)] { WaitForSession(sessionId); }});
}

void ScreenFishSlotsClass::StopWaiting()
{
    if (std::exchange(_waiting, false))
        AppClass::Obj->RootInstance().HideWaitingForServerAlert();
}

} // namespace tovan
