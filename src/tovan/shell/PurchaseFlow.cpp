/*
 * Takes a pearl purchase from the request to the outcome. BuyFromInGameStore locks out further
 * purchases and shows a waiting alert; the store then reports by events. A verification event
 * sends the transaction to the server, whose answer goes back to the store as a verdict, while a
 * success, failure or cancellation ends the purchase. EndPurchase undoes the lock, the alert and
 * the time-out together. Unverified purchases are kept by the store, or in `_savedStoreData` until
 * there is one, and are saved with the snapshot.
 */
#include "tovan/shell/PurchaseFlow.h"

#include "lib/locale/Loc.h"
#include "lib/platforms/CatchErrors.h"
#include "lib/services/analytics/AnalyticsServiceClass.h"
#include "platform/host/Device.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/ShopRules.h"
#include "tovan/model/protocol/CommandAnswer.h"
#include "tovan/model/protocol/TickField.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/screens/shop/PopupGetPearlsClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/DataFileLoader.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"

#include <fmt/format.h>

#include <ranges>

namespace tovan {

namespace {

using lib::AlertType;
using lib::Loc;
using StoreEvent = lib::InGameStoreEventClass;

constexpr double VERIFICATION_TIME_OUT_SECONDS = 15;

/// The store's own screen may have sent the app to the background.
void ShowOutcome(const std::string& message, const std::string& title, AlertType type,
                 const core::Callback<>& onOk = {})
{
    // The lambda copies its texts and callback, as it may run after this call has returned.
    AppClass::Obj->CallBackgroundUnsafeFunction(
        {*GameClass::Obj, [=] { GameClass::ShowAlertOk(message, title, type, onOk); }});
}

void ClosePopupOnPearlsPurchased()
{
    if (auto* popup = PopupGetPearlsClass::Obj())
        popup->Hide();
}

// Only WAIT_FOR_SERVER and OK are singled out; any other result counts as a refusal. The
// transaction id and the error details go along in each case.
lib::ReceiptVerdict VerdictOf(const CommandAnswer::Purchase& answer)
{
    using enum lib::ReceiptVerdict::Outcome;
    const auto outcome = answer.result == ResultCode::Offline::WAIT_FOR_SERVER ? PENDING
                         : answer.result == ResultCode::OK                     ? DELIVERED
                                                                               : REFUSED;
    return {outcome, answer.transactionId, answer.productIndex, answer.errorCode, answer.details};
}

} // namespace

PurchaseFlow::PurchaseFlow(GameClass& game, DataFileLoader& dataFiles) : _game(game)
{
    dataFiles.listen(DataFileLoader::FILE_LOADED, *this, [this](const core::Event& event) {
        // New item data may change the offers, so the next OfferProducts must hand them to the
        // store again even when it is open.
        if (event.data<std::string_view>() == DataFiles::ITEMS)
            _itemDataOffered = false;
    });
}

void PurchaseFlow::InitaliseInGameStore()
{
    _store = lib::InGameStoreClass::SetupStore({*this, &PurchaseFlow::StoreEventHandler}, _game.RootURL(),
                                               _game.ServerIsOffline(), GameClass::HandleError,
                                               host::Device::current().settings().text("storePublicKey"));
    // The saved data are handed over once and emptied; from here on SaveToCache asks the store.
    _store->RestoreUnverifiedPurchases(std::exchange(_savedStoreData, {}));
    _game.ServerPhp().listen(ServerResponseEvent::PROCESS_IN_APP_PURCHASE, *this,
                             &PurchaseFlow::ProcessInAppPurchase_CompleteHandler);
}

void PurchaseFlow::OfferProducts()
{
    // A store that is not open gets the offers again on each call, since the flag alone does not
    // stop it. `_store` must exist, so InitaliseInGameStore comes first.
    if (_store->IsStoreOpen() && _itemDataOffered)
        return;
    _itemDataOffered = true;
    std::vector<lib::InGameStoreClass::Offer> offers;
    for (const PearlOffer& offer : _game.GetItemDataPearls() | std::views::join)
        offers.push_back({static_cast<unsigned>(offer.index), offer.id, offer.usdEstimate, offer.quantity});
    _store->SetProductListFromGame(offers);
}

void PurchaseFlow::SaveToCache(core::Value& tree) const
{
    // Before the store is set up, the data held from the last snapshot are written back, or an
    // early save would lose the purchases in them.
    tree.set("storeData", _store ? _store->UnverifiedPurchases() : _savedStoreData);
}

void PurchaseFlow::BuyFromInGameStore(const std::string& identifier, unsigned quantity)
{
    // The lock is taken last in the condition, so a missing or closed store never leaves it set. A
    // second request during a purchase finds it true and returns.
    if (!_store || !_store->IsStoreOpen() || std::exchange(_gameActionLockForBuy, true))
        return;
    AppClass::Obj->RootInstance().ShowWaitingForServerAlert(
        Loc::T("Harvesting Pearls", "IDS_BUY_PEARLS_WAIT_TRANSACTION"));
    // A store that cannot even start reports an error, and no outcome follows.
    const WipeWatch intact = _game.GameData().WatchWipes();
    _store->BuyProduct(identifier, quantity);
    // The watch was made before the call, so a wipe of the game data in the course of it shows
    // here. Without EndPurchase the lock and the waiting alert would stay.
    if (!intact)
        EndPurchase();
}

void PurchaseFlow::StoreEventHandler(const StoreEvent& event)
{
    lib::CatchErrors("GameClass::StoreEventHandler", GameClass::HandleError, [&] {
        if (event.type == StoreEvent::VERIFY_TRANSACTION)
            return Verify(event);

        // Comes first, so that the lock and the waiting alert are gone even if one of the steps
        // below throws. A verification has returned before this and keeps both.
        EndPurchase();
        if (event.type == StoreEvent::BUY_PRODUCT_SUCCEEDED)
            Deliver(event);
        else if (event.type == StoreEvent::BUY_PRODUCT_FAILED)
            ReportFailure(event);
        else
            ShowOutcome(Loc::T("Purchase is cancelled as requested.", "IDS_PURCHASE_CANCELLED_MESSAGE"),
                        Loc::T("Purchase Cancelled", "IDS_PURCHASE_CANCELLED_TITLE"), AlertType::ALERT_INFO);
    });
}

void PurchaseFlow::Verify(const StoreEvent& event)
{
    AppClass::Obj->RootInstance().ShowWaitingForServerAlert(Loc::T("Delivering Pearls", "IDS_BUY_PEARLS_WAIT_SERVER"));
    _game.ServerPhp().ProcessInAppPurchase(event.TransactionId, event.Message);
    // A new verification starts the 15 seconds afresh; a timer left over from an earlier one would
    // end the waiting too soon.
    _storeServerVerificationTimeout.cancel();
    _storeServerVerificationTimeout =
        scene::delayCall(VERIFICATION_TIME_OUT_SECONDS, {*this, &PurchaseFlow::ProcessInAppPurchaseTimeout});
}

void PurchaseFlow::Deliver(const StoreEvent& event)
{
    // The item data outlive a wipe, so the offer is known even while the game data are not.
    const PearlOffer* offer =
        event.Product ? _game.ItemData().GetPearlsItemFromIdentifier(event.Product->Identifier) : nullptr;
    if (!offer)
        return GameClass::HandleError("No pearl offer matches the purchase " + event.TransactionId, true);

    if (auto* analytics = _game.Analytics())
        analytics->TrackTransaction(event.TransactionId, offer->usdEstimate, offer->id, event.Product->Name);
    // The server has credited the purchase, so the start data that reload unloaded game data already hold it; the
    // player is still told that it went through.
    GameDataClass& gameData = _game.GameData();
    // Read once, so that the award and the closing call at the end go together or not at all. With
    // unloaded data, a purchase of 100 pearls changes no total here, and the message still
    // appears.
    const bool loaded = gameData.IsLoaded();
    if (loaded)
        ShopRules::AwardPurchasedProduct(gameData, *offer);

    std::string message = Loc::T(fmt::format("{} pearls have been added to your total.", offer->quantity),
                                 "IDS_PURCHASE_SUCCESSFUL_BODY", {offer->quantity});
    if (offer->koi)
        message += " " + Loc::T("Your new koi will be delivered to your Inbox.", "IDS_KOI_IN_INBOX_MESSAGE");
    ShowOutcome(message, Loc::T("Purchase Successful", "IDS_PURCHASE_SUCCESSFUL_TITLE"), AlertType::ALERT_SUCCESS,
                {*this, ClosePopupOnPearlsPurchased});
    if (loaded)
        gameData.StorePurchaseSuccessful(*offer);
}

void PurchaseFlow::ReportFailure(const StoreEvent& event)
{
    std::string text = event.ErrorDetails ? event.Message + "\n" + *event.ErrorDetails : event.Message;
    // The error handler gets the bare text, before the apology is put in front for the player.
    // Message E with details D is reported as E and D on two lines, and shown with the apology
    // above them.
    GameClass::HandleError(text, true);
    if (event.ErrorDetails)
        text =
            Loc::T("Unfortunately something went wrong with the purchase. Please let us know what you were trying to "
                   "buy and we'll look into it immediately.",
                   "IDS_RECEIPT_VERIFICATION_FAILED_MESSAGE") +
            "\n" + text;
    ShowOutcome(text, Loc::T("Transaction Failed", "IDS_TRANSACTION_FAILED"), AlertType::ALERT_ERROR);
}

void PurchaseFlow::EndPurchase()
{
    _storeServerVerificationTimeout.cancel();
    _gameActionLockForBuy = false;
    AppClass::Obj->RootInstance().HideWaitingForServerAlert();
}

void PurchaseFlow::ProcessInAppPurchase_CompleteHandler(const ServerResponseEvent& answer)
{
    // An answer that settles nothing leaves the time-out running, so that the waiting alert always goes.
    _store->OnReceiptVerifiedByServer(VerdictOf(CommandAnswer::Purchase::Read(answer.data)));
    // Inbox data may come with the answer, but are taken in only while the game data are loaded.
    if (answer.data.has(TickField::InboxData::KEY) && _game.GameData().IsLoaded())
        _game.ProcessInboxData(answer.data[TickField::InboxData::KEY].toText());
}

// Gives up the waiting, not the purchase: the listener for the answer stays, so a late one still
// reaches the store.
void PurchaseFlow::ProcessInAppPurchaseTimeout()
{
    EndPurchase();
    GameClass::ShowAlertOk(
        Loc::T("The server is taking a while to respond. If you still don't receive the pearls after a "
               "few more minutes, please send us a support message through the support button in "
               "the Help screen.",
               "IDS_TRANSACTION_SERVER_TIMEOUT_MESSAGE"),
        Loc::T("Taking longer than expected", "IDS_TRANSACTION_SERVER_TIMEOUT"), AlertType::ALERT_WARNING);
}

} // namespace tovan
