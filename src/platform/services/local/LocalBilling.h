#pragma once

#include "platform/services/Billing.h"

#include <set>

namespace services {

/// An app store on this computer, in which no money moves. It asks with a buy-or-cancel dialog, keeps what was bought
/// and not yet consumed in the home folder, and notes its requests in the outbox "billing".
class LocalBilling final : public Billing, public core::Object {
public:
    /// Makes the next request fail that can end in that notice. With `PurchaseFailed` the payment is declined.
    void failNext(Notice failure) { _failures.insert(failure); }

    void initialise(const std::string& publicKey, Listener listener) override;
    void restore(const std::vector<std::string>& productIds) override;
    void purchase(const std::string& productId, std::string_view itemType) override;
    void consume(const std::string& productId) override;

    std::optional<ProductDetails> productDetails(const std::string& productId) const override;
    std::optional<PurchaseRecord> purchaseRecord(const std::string& productId) const override;

private:
    void showDialog(const ProductDetails& product);
    void pay(const std::string& productId);
    void finishConsuming(const std::string& productId);
    /// Whether the request fails; if so, that is told.
    bool fails(Notice failure);
    void tellLater(Notice notice, std::string text);
    void save() const;

    Listener _listener;
    core::Value _content;
    /// The record's JSON of each purchase held, by product id.
    core::Value _held;
    std::set<Notice> _failures;
};

} // namespace services
