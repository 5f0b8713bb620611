/*
 * Turns a store receipt into goods, once. The receipt is read into one form common to the stores,
 * its product is looked up among the offers, and `deliver` either hands the goods over or names a
 * refusal. Both ways end in the same kind of answer, which carries the verdict and the current
 * inbox.
 */
#include "lib/serialisation/StoreReceipt.h"
#include "lib/utils/Base64.h"
#include "lib/utils/MD5.h"
#include "platform/core/Json.h"
#include "platform/core/PurchaseRecordKey.h"
#include "server/commands/Handlers.h"
#include "server/rules/Breeding.h"
#include "tovan/model/ShopRules.h"
#include "tovan/model/protocol/TickField.h"

namespace server {

namespace {

using lib::StoreReceipt::GooglePlay;
using lib::StoreReceipt::Test;

constexpr std::string_view LOCAL_ORDER_PREFIX = "LOCAL.";
constexpr std::size_t MAX_TRANSACTION_ID = 128;

struct Receipt {
    std::string store;
    std::string transactionId;
    std::string productId;
    /// From the test store or the local billing. There is no real store to ask about any other.
    bool isLocal = false;
};

using PurchaseAnswer = tovan::CommandAnswer::Purchase;

namespace Refused = tovan::ResultCode::Purchase;

/// The words for the player.
std::string_view detailsOf(const Refused::Refusal& refusal)
{
    if (refusal.errorCode == Refused::UNKNOWN_PRODUCT.errorCode)
        return "The product is not on sale.";
    if (refusal.errorCode == Refused::ALREADY_PAID.errorCode)
        return "This purchase has already been delivered.";
    return "This server cannot verify the receipt.";
}

// Text that does not parse becomes an empty value instead of an error. A store other than these
// two leaves `isLocal` false, so `deliver` refuses it as unverified. Google Play's record is JSON
// in Base64 inside the receipt's own JSON, hence the second parse.
Receipt readReceipt(const tovan::CommandForm::Purchase& purchase)
{
    const std::string& type = purchase.store;
    // An id is kept as it is written: two long numbers that round to the same double are two purchases.
    const core::Value receipt = core::tryParseJsonWithNumberTexts(purchase.receipt).value_or(core::Value());
    if (type == Test::STORE)
        return {type, receipt[Test::TRANSACTION_ID].toText(), receipt[Test::IDENTIFIER].toText(), true};
    if (type != GooglePlay::STORE)
        return {type};
    const core::Value record =
        core::tryParseJson(lib::Base64::decode(receipt[GooglePlay::RECORD].toText(), false)).value_or(core::Value());
    const std::string orderId = record[core::PurchaseRecordKey::ORDER_ID].toText();
    return {type, orderId, record[core::PurchaseRecordKey::PRODUCT_ID].toText(),
            orderId.starts_with(LOCAL_ORDER_PREFIX)};
}

// Null means delivered. The receipt is used only after the other checks, so a refusal for an
// unknown product does not use it up.
const Refused::Refusal* deliver(Account& account, const Command& command, const Receipt& receipt,
                                const tovan::PearlOffer* offer)
{
    if (!receipt.isLocal || !command.acceptTestPurchases || receipt.transactionId.empty() ||
        receipt.transactionId.size() > MAX_TRANSACTION_ID)
        return &Refused::UNVERIFIED;
    if (!offer)
        return &Refused::UNKNOWN_PRODUCT;
    // The store is part of the key, so the same id from two stores counts as two purchases.
    if (!account.world.store.useReceipt(lib::MD5::DigestHex(receipt.store + "|" + receipt.transactionId),
                                        account.identity))
        return &Refused::ALREADY_PAID;

    // The money is paid, so an offer that has run out in the meantime is delivered all the same.
    tovan::ShopRules::AwardPurchasedProduct(account.game, *offer);
    if (offer->koi)
        account.sendToInbox(*breeding::randomKoi(account, *offer->koi, false));
    return nullptr;
}

} // namespace

core::Value processInAppPurchase(Account& account, const Command& command)
{
    const Receipt receipt = readReceipt(tovan::CommandForm::Purchase::Read(command.variables));
    const tovan::PearlOffer* offer = account.Data().ItemData().GetPearlsItemFromIdentifier(receipt.productId);
    const Refused::Refusal* refusal = deliver(account, command, receipt, offer);

    // An id of 200 characters has been refused by now, yet it is echoed, cut to 128.
    PurchaseAnswer verdict{.transactionId = receipt.transactionId.substr(0, MAX_TRANSACTION_ID)};
    if (offer)
        verdict.productIndex = offer->index;
    if (refusal) {
        verdict.result = refusal->result;
        verdict.errorCode = refusal->errorCode;
        verdict.details = detailsOf(*refusal);
    }
    core::Value answer = verdict.Value();
    tovan::TickField::Set(answer, tovan::TickField::InboxData{account.game.Inbox().ToString()});
    // The inbox goes out with this answer, refused or not, so it no longer counts as changed.
    account.ledger.inboxChanged = false;
    return answer;
}

} // namespace server
