#include "lib/ingamestore/GooglePlayInGameStoreClass.h"

#include "lib/serialisation/StoreReceipt.h"
#include "lib/utils/Base64.h"
#include "platform/core/Json.h"
#include "platform/core/PurchaseRecordKey.h"
#include "platform/core/Text.h"
#include "platform/services/Services.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace lib {

using enum InGameStoreEventClass::Type;
using services::Billing;

namespace {

/// The player's purchase fails with this when there is nothing to consume, since no other outcome would come and the
/// game would wait for one for good.
constexpr const char* PURCHASE_NOT_FOUND = "The store has no record of the purchase.";

namespace RecordKey = core::PurchaseRecordKey;

/// Which the store adds to the record.
constexpr std::string_view ITEM_TYPE = "itemType";

/// All of a record that may be shown, reported or saved: neither its token nor its JSON text, which holds the token.
constexpr std::array PUBLIC_FIELDS = {ITEM_TYPE,
                                      RecordKey::ORDER_ID,
                                      RecordKey::PACKAGE_NAME,
                                      RecordKey::PRODUCT_ID,
                                      RecordKey::PURCHASE_TIME,
                                      RecordKey::PURCHASE_STATE,
                                      RecordKey::DEVELOPER_PAYLOAD};

core::Value PublicFields(const core::Value& purchase)
{
    core::Value fields = core::Value::Map{};
    for (const std::string_view key : PUBLIC_FIELDS)
        fields.set(key, purchase[key]);
    return fields;
}

core::Value PublicFields(const services::PurchaseRecord& record)
{
    core::Value all = core::tryParseJson(record.json).value_or(core::Value());
    all.set(ITEM_TYPE, record.itemType);
    return PublicFields(all);
}

} // namespace

GooglePlayInGameStoreClass::GooglePlayInGameStoreClass(const std::string& publicKey)
    : _billing(services::Services::current().billing)
{
    if (_billing)
        _billing->initialise(publicKey, {*this, &GooglePlayInGameStoreClass::OnNotice});
}

void GooglePlayInGameStoreClass::Destroy()
{
    _billing = nullptr;
    _initialised = false;
    _awaitingVerification = {};
    _buying.reset();
    _consuming.clear();
    InGameStoreClass::Destroy();
}

void GooglePlayInGameStoreClass::BuyProduct(const std::string& identifier, unsigned)
{
    if (!_initialised)
        return;
    _buying = identifier;
    _billing->purchase(identifier, Billing::CONSUMABLE);
}

void GooglePlayInGameStoreClass::ProductInfoReceived()
{
    if (!_initialised || _products.empty())
        return;
    std::vector<std::string> identifiers;
    identifiers.reserve(_products.size());
    for (const ProductClass& product : _products)
        identifiers.push_back(product.Identifier);
    _billing->restore(identifiers);
}

void GooglePlayInGameStoreClass::OnNotice(Billing::Notice notice, const std::string& text)
{
    if (!_billing)
        return;
    using enum Billing::Notice;
    switch (notice) {
    case Initialised:
    case InitialisationFailed:
        _initialised = notice == Initialised;
        ProductInfoReceived();
        break;
    case Purchased:
        _productAwaitingConsumption = text;
        _billing->restore({});
        break;
    case AlreadyOwned:
        if (!Consume(text))
            FailPurchase(PURCHASE_NOT_FOUND);
        break;
    case Consumed:
        if (const auto asked = std::ranges::find(_consuming, text); asked != _consuming.end())
            _consuming.erase(asked);
        SendForVerification(text);
        break;
    case Restored:
        OnRestored();
        break;
    case RestoreFailed:
        // Rather than wait for a restore that may not come in this run; the next one consumes whatever is held.
        if (_productAwaitingConsumption)
            FailPurchase(text);
        else
            ReadProductDetails();
        break;
    case PurchaseFailed:
        FailPurchase(text);
        break;
    case ConsumeFailed:
        OnConsumeFailed(text);
        break;
    }
}

void GooglePlayInGameStoreClass::OnRestored()
{
    if (!_productAwaitingConsumption) {
        ReadProductDetails();
        for (const ProductClass& product : _products)
            Consume(product.Identifier);
    } else if (!Consume(*_productAwaitingConsumption)) {
        FailPurchase(PURCHASE_NOT_FOUND);
    }
}

void GooglePlayInGameStoreClass::ReadProductDetails()
{
    std::vector<ProductClass> known;
    for (ProductClass& product : _products) {
        if (const auto details = _billing->productDetails(product.Identifier)) {
            product.Name = details->title;
            product.LocalizedPrice = details->price;
            product.Description = details->description;
            known.push_back(product);
        }
    }
    _products = std::move(known);
    _open = _open || !_products.empty();
}

bool GooglePlayInGameStoreClass::Consume(const std::string& productId)
{
    if (!_billing->purchaseRecord(productId))
        return false;
    _consuming.push_back(productId);
    _billing->consume(productId);
    return true;
}

void GooglePlayInGameStoreClass::OnConsumeFailed(const std::string& message)
{
    if (_consuming.empty())
        return;
    const std::string productId = std::move(_consuming.front());
    _consuming.pop_front();
    // The player's own purchase fails, so that the game stops waiting for it and the player can buy again; what was
    // paid for stays held, and a later restore delivers it. Another purchase, which a restore found, stays held for
    // the next one.
    if (productId == _buying)
        FailPurchase(message);
}

void GooglePlayInGameStoreClass::SendForVerification(const std::string& productId)
{
    const auto record = _billing->purchaseRecord(productId);
    if (!record) {
        if (productId == _buying)
            FailPurchase(PURCHASE_NOT_FOUND);
        return;
    }
    if (_productAwaitingConsumption == productId)
        _productAwaitingConsumption.reset();
    if (_buying == productId)
        _buying.reset();

    core::Value receipt;
    receipt.set(StoreReceipt::GooglePlay::RECORD, Base64::encode(record->json, false));
    receipt.set(StoreReceipt::GooglePlay::SIGNATURE, record->signature);
    SendInGameStoreEvent(VERIFY_TRANSACTION, productId, std::string(StoreReceipt::GooglePlay::STORE),
                         core::toJson(receipt));

    const core::Value purchase = PublicFields(*record);
    _awaitingVerification.set(purchase[RecordKey::ORDER_ID].toText(), purchase);
}

void GooglePlayInGameStoreClass::FailPurchase(const std::string& message)
{
    // What was paid for stays with the billing service, where a later restore finds it.
    _productAwaitingConsumption.reset();
    if (std::exchange(_buying, std::nullopt))
        SendInGameStoreEventWithProduct(
            {.type = core::contains(message, Billing::CANCELLED_MARK) ? BUY_PRODUCT_CANCELLED : BUY_PRODUCT_FAILED,
             .Message = message});
}

void GooglePlayInGameStoreClass::OnReceiptVerifiedByServer(const ReceiptVerdict& verdict)
{
    const std::string& orderId = verdict.transactionId;
    const core::Value* purchase = orderId.empty() ? nullptr : _awaitingVerification.find(orderId);
    if (!purchase && _awaitingVerification.size() == 1)
        purchase = &_awaitingVerification.entries().front().second;
    if (!purchase || verdict.outcome == ReceiptVerdict::Outcome::PENDING)
        return;
    TransactionVerified(*purchase, verdict.outcome == ReceiptVerdict::Outcome::DELIVERED,
                        verdict.errorCode ? fmt::format("Error Code: {}.", *verdict.errorCode) : "");
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the purchase may be the entry that it erases
void GooglePlayInGameStoreClass::TransactionVerified(core::Value purchase, bool verified, const std::string& errorText)
{
    const std::string orderId = purchase[RecordKey::ORDER_ID].toText();
    _awaitingVerification.erase(orderId);

    const std::string productId = purchase[RecordKey::PRODUCT_ID].toText();
    if (verified)
        SendInGameStoreEvent(BUY_PRODUCT_SUCCEEDED, productId, orderId);
    else
        SendInGameStoreEvent(BUY_PRODUCT_FAILED, productId, orderId, errorText + "\nPlease contact the developer.",
                             core::toJson(PublicFields(purchase)));
}

// Kept across runs: the receipt waits in the server client's queue, which the snapshot keeps, and its verdict may come
// in a later run, which without the record could settle nothing and would leave the purchase unpaid. As one text,
// since order ids need not be fit to be the keys of a save tree.

core::Value GooglePlayInGameStoreClass::UnverifiedPurchases() const
{
    return core::toJson(_awaitingVerification);
}

void GooglePlayInGameStoreClass::RestoreUnverifiedPurchases(const core::Value& saved)
{
    const core::Value purchases = core::tryParseJson(saved.toText()).value_or(core::Value());
    for (const auto& [orderId, purchase] : purchases.entries())
        _awaitingVerification.set(orderId, purchase);
}

} // namespace lib
