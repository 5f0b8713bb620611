/*
 * Plays an app store from a product list in the assets and a file of held purchases, answering
 * through the listener given to initialise(), which therefore has to come first. A purchase goes
 * from purchase() to a dialog and, on Buy, to pay(), which stores a record under the product id
 * and saves the file. The record blocks buying the same item again until consume() removes it.
 * Along the way, fails() decides whether a request ends in its failure notice instead.
 */
#include "platform/services/local/LocalBilling.h"

#include "platform/core/Json.h"
#include "platform/core/PurchaseRecordKey.h"
#include "platform/core/Random.h"
#include "platform/host/Device.h"
#include "platform/services/local/LocalContent.h"
#include "platform/services/local/LocalTexts.h"
#include "platform/services/local/SystemPopUp.h"

#include <fmt/format.h>
#include <unicode/numberformatter.h>

#include <cmath>

namespace services {

namespace {

constexpr std::pair<std::string_view, Billing::Notice> FAILURE_SETTINGS[] = {
    {"initialise", Billing::Notice::InitialisationFailed},
    {"restore", Billing::Notice::RestoreFailed},
    {"purchase", Billing::Notice::PurchaseFailed},
    {"consume", Billing::Notice::ConsumeFailed},
};

core::Path heldPurchasesFile()
{
    return host::Device::current().settings().home / "purchases.json";
}

/// A store writes its prices itself, in the way of the device's locale.
std::string priceText(double dollars)
{
    const icu::Locale locale(host::Device::current().settings().languages.front().c_str());
    UErrorCode status = U_ZERO_ERROR;
    // ICU calls do nothing once status holds an error, so the chain has no checks in between. Only
    // the notation follows the locale, while the currency stays US dollars: 1.99 reads $1.99 in US
    // English and 1,99 $ in German.
    const auto formatter = icu::number::NumberFormatter::withLocale(locale).unit(icu::CurrencyUnit(u"USD", status));
    std::string text;
    return formatter.formatDouble(dollars, status).toString(status).toUTF8String(text);
}

void note(std::string_view request, std::string_view productId = {})
{
    host::Device::current().outbox().write("billing", core::Value::Map{{"request", request}, {"product", productId}});
}

} // namespace

void LocalBilling::initialise(const std::string&, Listener listener)
{
    note("initialise");
    _listener = std::move(listener);
    _content = readLocalContent();
    _held = readKept(heldPurchasesFile());
    // Armed before the check below, so that the setting "initialise" makes this very call fail.
    // The other names wait for the first request of their kind.
    for (const auto& [name, failure] : FAILURE_SETTINGS)
        if (host::Device::current().settings().text("billingFails") == name)
            failNext(failure);

    if (!fails(Notice::InitialisationFailed))
        tellLater(Notice::Initialised, "");
}

void LocalBilling::restore(const std::vector<std::string>&)
{
    note("restore");
    if (!fails(Notice::RestoreFailed))
        tellLater(Notice::Restored, "");
}

// Neither the network nor an armed failure is looked at here. That happens in pay(), after Buy, so
// the dialog opens even when the payment is going to fail.
void LocalBilling::purchase(const std::string& productId, std::string_view)
{
    note("purchase", productId);
    const auto product = productDetails(productId);
    if (!product)
        tellLater(Notice::PurchaseFailed, "The store does not sell this item.");
    else if (_held.has(productId))
        tellLater(Notice::AlreadyOwned, productId);
    else
        core::Scheduler::current().callLater({*this, [this, product] { showDialog(*product); }}, ANSWER_DELAY_MS);
}

void LocalBilling::showDialog(const ProductDetails& product)
{
    // A cancelled dialog ends in the same notice as a failed payment, so only CANCELLED_MARK in
    // the text tells the two apart.
    const core::Callback<> cancel{
        *this, [this] { tellLater(Notice::PurchaseFailed, fmt::format("User canceled. ({})", CANCELLED_MARK)); }};
    showSystemQuestion(
        localText("Local store", "IDS_LOCAL_STORE_TITLE"),
        fmt::format("{} - {}\n{}\n\n{}", product.title, product.price, product.description,
                    localText("This store runs on your computer.\nNo money moves.", "IDS_LOCAL_STORE_NOTE")),
        {localText("Buy", "IDS_LOCAL_BUY"), {*this, [this, id = product.productId] { pay(id); }}},
        {localText("Cancel", "IDS_CANCEL"), cancel});
}

void LocalBilling::pay(const std::string& productId)
{
    if (fails(Notice::PurchaseFailed))
        return;
    const double nowMs = std::floor(core::Scheduler::current().clock().unixSeconds() * 1000);
    namespace Key = core::PurchaseRecordKey;
    core::Value record;
    // The time in milliseconds, then a random number padded to six digits: 1700000000000 and 42
    // give LOCAL.1700000000000000042.
    record.set(Key::ORDER_ID, fmt::format("LOCAL.{:.0f}{:06}", nowMs, core::random().integer(0, 999'999)));
    record.set(Key::PACKAGE_NAME, _content["packageName"]);
    record.set(Key::PRODUCT_ID, productId);
    record.set(Key::PURCHASE_TIME, nowMs);
    record.set(Key::PURCHASE_STATE, 0);
    record.set(Key::DEVELOPER_PAYLOAD, "");
    record.set(Key::PURCHASE_TOKEN, fmt::format("{:016x}", core::random().bits()));
    // Kept as JSON text and not as a map, so that purchaseRecord() can hand out the stored string
    // as it is.
    _held.set(productId, core::toJson(record));
    // Saved before the buyer is told. Unlike keep(), save() lets a write error through, and then
    // Purchased is not sent.
    save();
    note("paid", productId);
    tellLater(Notice::Purchased, productId);
}

void LocalBilling::consume(const std::string& productId)
{
    note("consume", productId);
    if (!fails(Notice::ConsumeFailed))
        core::Scheduler::current().callLater({*this, [this, productId] { finishConsuming(productId); }},
                                             ANSWER_DELAY_MS);
}

// Ownership is checked here, after the delay, and not in consume(). Of two quick calls for one
// held item, the first succeeds and the second gets ConsumeFailed.
void LocalBilling::finishConsuming(const std::string& productId)
{
    if (!_held.has(productId)) {
        _listener(Notice::ConsumeFailed, "The item is not owned.");
        return;
    }
    // Told while the record is still held, so a listener can read purchaseRecord() for the item
    // during this notice, but a purchase() of it made there is answered with AlreadyOwned.
    _listener(Notice::Consumed, productId);
    _held.erase(productId);
    save();
}

std::optional<ProductDetails> LocalBilling::productDetails(const std::string& productId) const
{
    const core::Value* product = _content["products"].find(productId);
    if (!product)
        return std::nullopt;
    // Like a real store's listing, the products read in the player's language.
    return ProductDetails{productId, localText((*product)["title"].toText(), (*product)["titleId"].toText()),
                          priceText((*product)["price"].toNumber()),
                          localText((*product)["description"].toText(), (*product)["descriptionId"].toText())};
}

std::optional<PurchaseRecord> LocalBilling::purchaseRecord(const std::string& productId) const
{
    if (!_held.has(productId))
        return std::nullopt;
    return PurchaseRecord{.itemType = std::string(CONSUMABLE), .json = _held[productId].toText(), .signature = "local"};
}

bool LocalBilling::fails(Notice failure)
{
    // Only starting up works without a network.
    const bool isCutOff = failure != Notice::InitialisationFailed && !host::Device::current().http().isOnline();
    // While cut off, erase() is not reached, so an armed failure stays for the next request made
    // online. Otherwise erase() takes it out, and it counts for one request only.
    if (!isCutOff && !_failures.erase(failure))
        return false;
    tellLater(failure, isCutOff ? "The store cannot be reached." : "The store could not complete the purchase.");
    return true;
}

void LocalBilling::tellLater(Notice notice, std::string text)
{
    core::Scheduler::current().callLater({*this, [this, notice, text = std::move(text)] { _listener(notice, text); }},
                                         ANSWER_DELAY_MS);
}

void LocalBilling::save() const
{
    core::replaceFile(heldPurchasesFile(), core::toJson(_held));
}

} // namespace services
