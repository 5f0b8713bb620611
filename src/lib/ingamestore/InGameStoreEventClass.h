#pragma once

#include "lib/ingamestore/ProductClass.h"

namespace lib {

/// The outcome of one step of a purchase, which a store hands straight to the game. All but `VERIFY_TRANSACTION` end
/// the purchase; after that one the store waits for the game server's verdict on the receipt.
struct InGameStoreEventClass {
    enum Type { BUY_PRODUCT_SUCCEEDED, BUY_PRODUCT_FAILED, BUY_PRODUCT_CANCELLED, VERIFY_TRANSACTION };

    Type type;
    /// None when the store cannot tell which.
    std::optional<ProductClass> Product;
    /// For a verification, the kind of receipt.
    std::string TransactionId;
    /// For a verification, the receipt as JSON; for a failure, a text for the player.
    std::string Message;
    /// For support.
    std::optional<std::string> ErrorDetails;
};

} // namespace lib
