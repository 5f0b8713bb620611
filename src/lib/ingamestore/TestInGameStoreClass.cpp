/*
 * Stands in for real billing by writing its own receipt. Online, `BuyProduct` sends the receipt
 * out as a `VERIFY_TRANSACTION` event, and the purchase ends when `OnReceiptVerifiedByServer` gets
 * a final verdict; offline, `BuyProduct` ends it by itself.
 */
#include "lib/ingamestore/TestInGameStoreClass.h"

#include "lib/serialisation/StoreReceipt.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"

namespace lib {

using enum InGameStoreEventClass::Type;

void TestInGameStoreClass::BuyProduct(const std::string& identifier, unsigned quantity)
{
    if (_offlineTestMode) {
        SendInGameStoreEvent(BUY_PRODUCT_SUCCEEDED, identifier, "dummyTransactionId");
        return;
    }
    // The clock's time in milliseconds serves as the transaction id.
    const std::uint32_t nowMs = core::toUint(core::Scheduler::current().clock().unixSeconds() * 1000);
    core::Value receipt;
    receipt.set(StoreReceipt::Test::TRANSACTION_ID, nowMs);
    receipt.set(StoreReceipt::Test::IDENTIFIER, identifier);
    receipt.set(StoreReceipt::Test::QUANTITY, quantity);
    SendInGameStoreEvent(VERIFY_TRANSACTION, identifier, std::string(StoreReceipt::Test::STORE), core::toJson(receipt));
}

void TestInGameStoreClass::OnReceiptVerifiedByServer(const ReceiptVerdict& verdict)
{
    using enum ReceiptVerdict::Outcome;
    // Sending nothing leaves the purchase open for a later verdict.
    if (verdict.outcome == PENDING)
        return;

    InGameStoreEventClass event{.type = verdict.outcome == DELIVERED ? BUY_PRODUCT_SUCCEEDED : BUY_PRODUCT_FAILED,
                                .TransactionId = verdict.transactionId};
    // The event keeps no product when the verdict names no index or one that is not listed.
    if (verdict.productIndex)
        event.Product = GetProductByIndex(*verdict.productIndex);
    if (event.type == BUY_PRODUCT_FAILED)
        event.ErrorDetails = verdict.details;
    SendInGameStoreEventWithProduct(event);
}

} // namespace lib
