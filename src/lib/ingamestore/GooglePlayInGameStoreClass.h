#pragma once

#include "lib/ingamestore/InGameStoreClass.h"
#include "platform/services/Billing.h"

#include <deque>

namespace lib {

/// Sells through the app store's billing service. A purchase is consumed as soon as it is bought and then sent to the
/// game server, whose "ok" makes it count. What was bought but never consumed is picked up by the next restore.
class GooglePlayInGameStoreClass final : public InGameStoreClass {
public:
    static bool IsSupported() { return true; }

    explicit GooglePlayInGameStoreClass(const std::string& publicKey);

    void Destroy() override;
    void BuyProduct(const std::string& identifier, unsigned quantity) override;
    void OnReceiptVerifiedByServer(const ReceiptVerdict& verdict) override;
    bool IsStoreOpen() const override { return _open && _initialised; }
    bool IsPurchaseEnabled() const override { return _initialised; }

    core::Value UnverifiedPurchases() const override;
    void RestoreUnverifiedPurchases(const core::Value& saved) override;

    /// Ends a purchase, given by the fields of its record. A failure's details name the purchase by all its fields but
    /// the token and the record's JSON text, whatever else is given.
    void TransactionVerified(core::Value purchase, bool verified, const std::string& errorText = {});

private:
    void ProductInfoReceived() override;
    void OnNotice(services::Billing::Notice notice, const std::string& text);
    void OnRestored();
    void ReadProductDetails();
    /// False when the billing service holds no such purchase.
    bool Consume(const std::string& productId);
    void OnConsumeFailed(const std::string& message);
    void SendForVerification(const std::string& productId);
    /// Ends the purchase that the player is waiting for, if there is one.
    void FailPurchase(const std::string& message);

    std::shared_ptr<services::Billing> _billing;
    bool _initialised = false;
    /// The product that the player asked for, from the request until its receipt is handed out. A restore may consume
    /// and hand out other purchases meanwhile, which must neither end nor fail this one.
    std::optional<std::string> _buying;
    /// The products asked to be consumed, in order; the billing service answers each in turn, and a failure does not
    /// say whose it is.
    std::deque<std::string> _consuming;
    std::optional<std::string> _productAwaitingConsumption;
    /// The fields of each record, without its token, by order id.
    core::Value _awaitingVerification;
};

} // namespace lib
