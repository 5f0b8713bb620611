#include "lib/utils/Base64.h"
#include "lib/utils/MD5.h"
#include "platform/core/Json.h"
#include "server/commands/Handlers.h"
#include "server/rules/Breeding.h"
#include "tovan/model/ShopRules.h"
#include "tovan/model/protocol/TickField.h"

namespace server {

namespace {

constexpr std::string_view LOCAL_ORDER_PREFIX = "LOCAL.";
constexpr std::size_t MAX_TRANSACTION_ID = 128;

struct Receipt {
    std::string transactionId;
    std::string productId;
    /// From the test store or the local billing. There is no real store to ask about any other.
    bool isLocal = false;
};

struct Refusal {
    std::string_view result;
    int errorCode;
    std::string_view details;
};
constexpr Refusal UNVERIFIED{"ok_unverified", 1, "This server cannot verify the receipt."};
constexpr Refusal UNKNOWN_PRODUCT{"ok_unknownProduct", 2, "The product is not on sale."};
constexpr Refusal ALREADY_PAID{"ok_alreadyPaid", 3, "This purchase has already been delivered."};

Receipt readReceipt(std::string_view type, std::string_view text)
{
    const core::Value receipt = core::tryParseJson(text).value_or(core::Value());
    if (type == "TestInAppPurchase")
        return {receipt["transactionId"].toText(), receipt["identifier"].toText(), true};
    if (type != "GooglePlayInAppPurchase")
        return {};
    const core::Value record =
        core::tryParseJson(lib::Base64::decode(receipt["receipt"].toText(), false)).value_or(core::Value());
    const std::string orderId = record["orderId"].toText();
    return {orderId, record["productId"].toText(), orderId.starts_with(LOCAL_ORDER_PREFIX)};
}

const Refusal* deliver(Account& account, const Command& command, const Receipt& receipt, const tovan::PearlOffer* offer)
{
    if (!receipt.isLocal || !command.acceptTestPurchases || receipt.transactionId.empty() ||
        receipt.transactionId.size() > MAX_TRANSACTION_ID)
        return &UNVERIFIED;
    if (!offer)
        return &UNKNOWN_PRODUCT;
    if (!account.world.store.useReceipt(lib::MD5::DigestHex(command.variable(4) + "|" + receipt.transactionId),
                                        account.identity))
        return &ALREADY_PAID;

    // The money is paid, so an offer that has run out in the meantime is delivered all the same.
    tovan::ShopRules::AwardPurchasedProduct(account.game, *offer);
    if (offer->koi)
        account.sendToInbox(*breeding::randomKoi(account, *offer->koi, false));
    return nullptr;
}

} // namespace

core::Value processInAppPurchase(Account& account, const Command& command)
{
    const Receipt receipt = readReceipt(command.variable(4), command.variable(5));
    const tovan::PearlOffer* offer = account.Data().ItemData().GetPearlsItemFromIdentifier(receipt.productId);
    const Refusal* refusal = deliver(account, command, receipt, offer);

    core::Value answer = result(refusal ? refusal->result : "ok");
    answer.set("transactionId", receipt.transactionId.substr(0, MAX_TRANSACTION_ID));
    if (offer)
        answer.set("productIndex", offer->index);
    if (refusal) {
        answer.set("errorCode", refusal->errorCode);
        answer.set("details", refusal->details);
    }
    tovan::TickField::Set(answer, tovan::TickField::InboxData{account.game.Inbox().ToString()});
    account.ledger.inboxChanged = false;
    return answer;
}

} // namespace server
