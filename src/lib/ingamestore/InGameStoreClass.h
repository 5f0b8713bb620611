#pragma once

#include "lib/ingamestore/InGameStoreEventClass.h"
#include "lib/utils/Log.h"
#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <memory>

namespace lib {

/// What the game server said of a receipt.
struct ReceiptVerdict {
    enum class Outcome {
        /// The server has not been reached yet; its verdict is still to come.
        PENDING,
        DELIVERED,
        REFUSED,
    };
    Outcome outcome = Outcome::PENDING;
    /// As the receipt named it; empty when the server could read none.
    std::string transactionId;
    /// The product's index in the game's list.
    std::optional<unsigned> productIndex;
    std::optional<int> errorCode;
    /// Why it was refused, for the player.
    std::optional<std::string> details;
};

/// Sells the game's offers for real money. This base keeps the product list; each kind of store adds how a purchase is
/// made. Whoever sets the store up owns it, and while it lives it is `Obj`.
class InGameStoreClass : public core::Object {
public:
    using EventHandler = core::Callback<const InGameStoreEventClass&>;

    /// What the game's data say about a product.
    struct Offer {
        unsigned index = 0;
        std::string id;
        double usdEstimate = 0;
        int quantity = 0;
    };

    static inline InGameStoreClass* Obj = nullptr;

    /// The app store's billing on Android, and the test store elsewhere or against the development server. The setting
    /// "store" can ask for "test" instead. The web page's store is never made here.
    [[nodiscard]] static std::shared_ptr<InGameStoreClass> SetupStore(EventHandler handler,
                                                                      std::string_view baseServerUrl,
                                                                      bool serverIsOffline, ErrorHandler handleError,
                                                                      const std::string& publicKey = {});

    ~InGameStoreClass() override;

    /// Set-up hands both over; a store made without it takes them here.
    void SetHandlers(EventHandler handler, ErrorHandler handleError);
    void SetProductListFromGame(const std::vector<Offer>& offers);
    const std::vector<ProductClass>& Products() const { return _products; }
    std::optional<ProductClass> GetProductByID(std::string_view identifier) const;
    std::optional<ProductClass> GetProductByIndex(unsigned index) const;

    virtual void Destroy();
    /// Only while the store is open, and one purchase at a time. The outcome goes to the event handler.
    virtual void BuyProduct(const std::string& identifier, unsigned quantity = 1) = 0;
    virtual void OnReceiptVerifiedByServer(const ReceiptVerdict& /*verdict*/) {}
    virtual bool IsStoreOpen() const { return _open; }
    /// Whether the device can take purchases at all.
    virtual bool IsPurchaseEnabled() const { return true; }

    /// What the store needs in a later run to understand the verdicts on the receipts it has handed out.
    virtual core::Value UnverifiedPurchases() const { return {}; }
    virtual void RestoreUnverifiedPurchases(const core::Value& /*saved*/) {}

protected:
    virtual void ProductInfoReceived() { _open = true; }
    /// With the listed product of that identifier, none when it is not listed.
    void SendInGameStoreEvent(InGameStoreEventClass::Type type, std::string_view identifier, std::string transactionId,
                              std::string message = {}, std::optional<std::string> errorDetails = {}) const
    {
        SendInGameStoreEventWithProduct(
            {type, GetProductByID(identifier), std::move(transactionId), std::move(message), std::move(errorDetails)});
    }
    void SendInGameStoreEventWithProduct(const InGameStoreEventClass& event) const { _handler(event); }
    /// Unless it is silent, the game is wiped before this returns.
    void ReportError(const std::string& message, bool silent) const
    {
        if (_handleError)
            _handleError(message, silent);
    }

    bool _open = false;
    std::vector<ProductClass> _products;

private:
    EventHandler _handler;
    ErrorHandler _handleError;
};

} // namespace lib
