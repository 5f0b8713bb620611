#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <optional>

namespace services {

/// What the app store knows of a product.
struct ProductDetails {
    std::string productId;
    std::string title;
    /// Formatted, in the player's currency.
    std::string price;
    std::string description;
};

/// A purchase that the app store holds until it is consumed.
struct PurchaseRecord {
    std::string itemType;
    /// As the app store wrote and signed it, with the keys of core::PurchaseRecordKey.
    std::string json;
    std::string signature;
};

/// The app store's billing service. Every request is answered by one notice, in a later frame.
class Billing {
public:
    /// The first four carry a message, as do the failures; the others carry the product's id.
    enum class Notice {
        Initialised,
        InitialisationFailed,
        Restored,
        RestoreFailed,
        Purchased,
        PurchaseFailed,
        AlreadyOwned,
        Consumed,
        ConsumeFailed,
    };
    using Listener = core::Callback<Notice, const std::string&>;

    /// The item type of a product that can be bought again and again.
    static constexpr std::string_view CONSUMABLE = "inapp";
    /// In the message of a purchase that failed because the player cancelled it.
    static constexpr std::string_view CANCELLED_MARK = "response: -1005";

    virtual ~Billing() = default;

    virtual void initialise(const std::string& publicKey, Listener listener) = 0;
    /// Refreshes the purchases held, and the details of these products.
    virtual void restore(const std::vector<std::string>& productIds) = 0;
    /// Shows the purchase dialog.
    virtual void purchase(const std::string& productId, std::string_view itemType) = 0;
    /// Consumptions are answered in the order they were asked for.
    virtual void consume(const std::string& productId) = 0;

    virtual std::optional<ProductDetails> productDetails(const std::string& productId) const = 0;
    /// A consumed purchase is still given while its notice is handled.
    virtual std::optional<PurchaseRecord> purchaseRecord(const std::string& productId) const = 0;
};

} // namespace services
