#include "lib/ingamestore/TestInGameStoreClass.h"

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
    const std::uint32_t nowMs = core::toUint(core::Scheduler::current().clock().unixSeconds() * 1000);
    const core::Value receipt =
        core::Value::Map{{"transactionId", nowMs}, {"identifier", identifier}, {"quantity", quantity}};
    SendInGameStoreEvent(VERIFY_TRANSACTION, identifier, "TestInAppPurchase", core::toJson(receipt));
}

void TestInGameStoreClass::OnReceiptVerifiedByServer(const core::Value& reply)
{
    const std::string result = reply["result"].toText();
    if (result == NO_VERDICT_YET)
        return;

    InGameStoreEventClass event{.type = result == "ok" ? BUY_PRODUCT_SUCCEEDED : BUY_PRODUCT_FAILED,
                                .TransactionId = reply["transactionId"].toText()};
    if (reply.has("productIndex"))
        event.Product = GetProductByIndex(reply["productIndex"].toUint());
    if (event.type == BUY_PRODUCT_FAILED && reply.has("details"))
        event.ErrorDetails = reply["details"].toText();
    SendInGameStoreEventWithProduct(event);
}

} // namespace lib
