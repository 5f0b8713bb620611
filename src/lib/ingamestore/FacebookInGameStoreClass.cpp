/*
 * Passes a purchase to the surrounding web page and turns the page's answer into a store event.
 * The product list and the currency may arrive in either order; both lead to ProductInfoReceived,
 * which prices the products and opens the store once it has the two. BuyProduct fills
 * _productBeingPurchased and OnPaymentResult empties it, so one purchase at most is pending, and
 * an answer that finds none is dropped.
 */
#include "lib/ingamestore/FacebookInGameStoreClass.h"

#include "lib/utils/Amounts.h"
#include "platform/core/Text.h"
#include "platform/services/PageBridge.h"
#include "platform/services/Services.h"

#include <fmt/format.h>

namespace lib {

using enum InGameStoreEventClass::Type;

namespace {

constexpr std::string_view CANCELLED_BY_PLAYER = "1383010";

} // namespace

FacebookInGameStoreClass::FacebookInGameStoreClass()
{
    if (const auto& page = services::Services::current().pageBridge)
        page->addCallback("sendToPaymentCallback",
                          {*this, [this](const core::Value::List& arguments) {
                               // An answer without arguments is still passed on, so that it ends
                               // the pending purchase instead of blocking later ones.
                               OnPaymentResult(arguments.empty() ? core::Value() : arguments[0]);
                           }});
}

void FacebookInGameStoreClass::RegisterPlayerCurrencyAndLocale(double priceMultiplier, int decimalPlaces,
                                                               std::string locale, std::string currencyCode)
{
    _priceMultiplier = priceMultiplier;
    _decimalPlaces = decimalPlaces;
    _locale = std::move(locale);
    _currencyCode = std::move(currencyCode);
    ProductInfoReceived();
}

void FacebookInGameStoreClass::ProductInfoReceived()
{
    // Written as a negation so that a NaN multiplier is refused along with zero and negative ones.
    if (_products.empty() || !(_priceMultiplier > 0))
        return;
    for (ProductClass& product : _products) {
        product.LocalizedPrice =
            Common::PriceToString(product.UsdEstimate * _priceMultiplier, _decimalPlaces, _locale, _currencyCode);
        // Falls back to the dollar estimate when no text could be made for the player's currency,
        // so that the multiplier is left out here.
        if (product.LocalizedPrice.empty())
            product.LocalizedPrice = Common::PriceToString(product.UsdEstimate, 2, "en_US", "USD");
    }
    _open = true;
}

void FacebookInGameStoreClass::BuyProduct(const std::string& identifier, unsigned)
{
    // A request during a pending purchase is ignored without an event, as is an unknown identifier
    // below. The quantity is not used.
    if (_productBeingPurchased)
        return;
    _productBeingPurchased = GetProductByID(identifier);
    if (!_productBeingPurchased)
        return;

    // The texts are for the error report. The player is shown the game's own word for an error, and no payment
    // result will come, so the purchase ends here and the next one can start.
    std::string failure;
    try {
        const auto& page = services::Services::current().pageBridge;
        if (!page)
            throw std::runtime_error("there is no page to pay in");
        // The page gets only the part after the last dot: "game.coins.small" is sent as "small".
        page->call("BuyTransaction", {core::split(identifier, ".").back()});
        return;
    } catch (const services::SecurityError& error) {
        failure = fmt::format("FacebookInGameStoreClass::BuyProduct(): SecurityError {}", error.what());
    } catch (const std::exception& error) {
        failure = fmt::format("FacebookInGameStoreClass::BuyProduct(): Error {}", error.what());
    }
    _productBeingPurchased.reset();
    ReportError(failure, false);
}

void FacebookInGameStoreClass::OnPaymentResult(const core::Value& result)
{
    // Taken out before any event is sent, so that a listener can start the next purchase at once
    // and a repeated answer finds nothing to settle.
    const auto product = std::exchange(_productBeingPurchased, std::nullopt);
    if (!product)
        return;

    const std::string paymentId = result["payment_id"].toText();
    const std::string errorCode = result["error_code"].toText();
    // Success needs both the payment id and the "completed" status. An id with another status goes
    // on to the error code, and counts as failed unless that code is the cancellation.
    if (result.has("payment_id") && result["status"] == "completed")
        SendInGameStoreEventWithProduct({BUY_PRODUCT_SUCCEEDED, product, paymentId, result["signed_request"].toText()});
    else if (errorCode == CANCELLED_BY_PLAYER)
        SendInGameStoreEventWithProduct({BUY_PRODUCT_CANCELLED, product, paymentId});
    else
        SendInGameStoreEventWithProduct({BUY_PRODUCT_FAILED, product, paymentId,
                                         fmt::format("{} - {}.", result["error_message"].toText(), errorCode)});
}

} // namespace lib
