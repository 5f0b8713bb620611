#pragma once

#include "lib/ingamestore/InGameStoreClass.h"

namespace lib {

/// Sells through the payment dialog of the web page around a browser build. It opens once it knows both the products
/// and the player's currency. The page's word is final: nothing goes to the game server.
class FacebookInGameStoreClass final : public InGameStoreClass {
public:
    FacebookInGameStoreClass();

    /// The multiplier turns US dollars into the player's currency.
    void RegisterPlayerCurrencyAndLocale(double priceMultiplier, int decimalPlaces, std::string locale,
                                         std::string currencyCode);
    void BuyProduct(const std::string& identifier, unsigned quantity) override;

private:
    void ProductInfoReceived() override;
    void OnPaymentResult(const core::Value& result);

    std::optional<ProductClass> _productBeingPurchased;
    double _priceMultiplier = 0;
    int _decimalPlaces = 0;
    std::string _locale;
    std::string _currencyCode;
};

} // namespace lib
