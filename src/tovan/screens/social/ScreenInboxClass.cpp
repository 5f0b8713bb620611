/*
 * Gifts waiting in the inbox are shown here, to be accepted or deleted. Rows are added one by one
 * on a delayed call, so for a while the list may be shorter than the inbox it mirrors. Both
 * answers are recorded as actions in the current session, and `RemoveItem` then takes the item out
 * of inbox and list alike. Items are matched by their text, since rows may be rebuilt in between.
 */
#include "tovan/screens/social/ScreenInboxClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/ScreenEvents.h"
#include "tovan/ui/Styles.h"

#include <fmt/format.h>

namespace tovan {

using lib::ControlsHelper;
using lib::Loc;

ScreenInboxClass::ScreenInboxClass()
{
    _headerTitle = Loc::T("Inbox", "IDS_INBOX");
    _enableBackgroundCaustics = true;
}

void ScreenInboxClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    GameDataClass& gameData = GameClass::Obj->GameData();
    gameData.SetNewGift(false);

    // Made even when the inbox is full and "FULL" takes its place in the header, because
    // `ShowCount` writes to it in either case.
    _counter = ControlsHelper::CreateLabel();
    const auto status = header().rightItems().addChild(
        gameData.Inbox().length() < Settings::MAX_GIFT_INBOX_SLOTS
            ? _counter
            : ControlsHelper::CreateLabel(Loc::TU("FULL", "IDS_INBOX_LIST_FULL"), styles::HEADER_WARNING_LABEL));
    status->setPadding({.right = 10});

    _list = content().addChild(scene::make<ui::List<Row>>());
    _list->setAnchors(ui::Anchors::fill());
    _list->listenToRows(Row::ACCEPT, {*this, &ScreenInboxClass::OnAccept});
    _list->listenToRows(Row::DELETE, {*this, &ScreenInboxClass::OnDelete});

    _emptyText = ControlsHelper::CreateLabel({}, styles::BIG_WHITE_CENTER_LABEL, content());
    _emptyText->setAnchors({.left = 20, .right = 20, .verticalCentre = 0});

    // Needs both `_counter` and `_emptyText`, so it follows their creation.
    ShowCount();
    StartAddNextListItemDelayedCall(FIRST_ROW_SECONDS);
}

// Rebuilds the list from the inbox. The rows must be cleared first, as their number tells
// `AddNextListItem` where to start, and the pending call stopped, or two fills would run side by
// side.
void ScreenInboxClass::UpdateInboxScreen()
{
    _list->items().clear();
    ShowCount();
    StopAddNextListItemDelayedCall();
    AddNextListItem();
}

void ScreenInboxClass::SetInboxEmptyMessage(bool isEmpty)
{
    // A missing id and an empty one count alike as not connected.
    const bool hasId = !GameClass::Obj->GameData().PlayerProfile().PlatformId.value_or("").empty();
    _emptyText->setVisible(isEmpty);
    _emptyText->setText(
        hasId ? Loc::T("Your inbox is empty. \nSend koi to your friends \nto prompt them to send some to you!",
                       "IDS_EMPTY_INBOX_MESSAGE_2")
              : Loc::T("You must connect to Facebook \nto receive gifts from friends", "IDS_EMPTY_INBOX_MESSAGE_1"));
}

// With a, b, c shown of a, b, c, d, removing b leaves two rows, and the item at index 2 is now d,
// so none is skipped. Past the last item the chain ends.
void ScreenInboxClass::AddNextListItem()
{
    // Counting the rows keeps the place when an item is removed during the fill.
    if (const auto item = GameClass::Obj->GameData().Inbox().ItemAt(static_cast<int>(_list->items().size()))) {
        _list->items().add(item);
        StartAddNextListItemDelayedCall(ADD_INBOX_ITEM_TIME);
    }
}

void ScreenInboxClass::ShowCount()
{
    const int count = GameClass::Obj->GameData().Inbox().length();
    _counter->setText(fmt::format("{}/{}", count, Settings::MAX_GIFT_INBOX_SLOTS));
    SetInboxEmptyMessage(count == 0);
}

void ScreenInboxClass::OnAccept(Row& row)
{
    GameDataClass& gameData = GameClass::Obj->GameData();
    // Without a free slot nothing is claimed, and the koi stays in the inbox.
    if (!gameData.HasFreeSlot())
        return GameShopClass::AskBuyFishSlot();

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the tick below may rebuild the rows
    const InboxClass::Item item = row.item();
    const auto session = gameData.CurrentSession();
    session->AddAction(SessionAction::ClaimInboxItem{item->ToString()});
    // Names the session that carries the claim, and is set before the tick runs.
    gameData.Context = WaitingForSessionToBeProcessed{session->SessionId()};
    if (!GameClass::Obj->CommunicationsTickHandler())
        return;

    if (gameData.WillCompleteCollectionWithFish(*item->Genetics()))
        return GoToKoiList();
    GameClass::ShowAlertYesNo(
        Loc::T("Your new koi will added to your koi list. \nDo you want to see your koi list now?",
               "IDS_GIFT_ACCEPTED_MESSAGE"),
        {}, lib::AlertType::ALERT_SUCCESS, {*this, &ScreenInboxClass::GoToKoiList});
    // Does not depend on the answer, which only decides whether the koi list opens.
    RemoveItem(item->ToString());
}

void ScreenInboxClass::OnDelete(Row& row)
{
    // The item is found again by its text on "Yes": a rebuild while the question is open makes new rows, and an item
    // that has left the inbox meanwhile is not asked of the server again.
    const auto deleteItem = [this, itemText = row.item()->ToString()] {
        GameDataClass& gameData = GameClass::Obj->GameData();
        if (std::ranges::find(gameData.Inbox().Items(), itemText, &InboxItemClass::ToString) ==
            gameData.Inbox().Items().end())
            return;
        // Unlike `OnAccept`, this runs no tick: the refusal is only recorded in the session.
        gameData.CurrentSession()->AddAction(SessionAction::DeclineInboxItem{itemText});
        RemoveItem(itemText);
        if (gameData.Inbox().length() == 0 && AppClass::Obj->RootInstance().activeScreen().get() == this)
            SetInboxEmptyMessage(true);
    };
    GameClass::ShowAlertYesNo(
        Loc::T("This koi will be permanently removed from your inbox. Do you want to remove this koi?",
               "IDS_GIFT_CONFIRM_REMOVE_KOI_MESSAGE"),
        {}, lib::AlertType::ALERT_WARNING, {*this, deleteItem});
}

// The index is looked up separately in each, since a fill may not have reached the item: with five
// items and two rows, the fifth gives index 2 in the list, which equals its size, and no row is
// removed. The projection works on the items because `std::ranges::find` calls it through their
// pointers.
void ScreenInboxClass::RemoveItem(const std::string& itemText)
{
    const auto indexIn = [&](const auto& items) {
        return std::ranges::find(items, itemText, &InboxItemClass::ToString) - items.begin();
    };
    InboxClass& inbox = GameClass::Obj->GameData().Inbox();
    inbox.RemoveItemAt(static_cast<int>(indexIn(inbox.Items())));
    if (const auto index = indexIn(_list->items()); index < std::ssize(_list->items()))
        _list->items().removeAt(index);
}

void ScreenInboxClass::GoToKoiList()
{
    // The question may be answered after the player has moved to another screen, which must not be
    // replaced then.
    if (AppClass::Obj->RootInstance().activeScreen().get() == this)
        dispatch(screen_events::SHOW_FISH_SLOTS);
}

} // namespace tovan
