#pragma once

#include <string_view>

/// The receipts that the in-game stores hand up for the game server to verify: the store's name, and a JSON object of
/// that store's own. The stores write them and the server reads them, and neither spells them otherwise.
namespace lib::StoreReceipt {

/// The development store's, which any server that takes test purchases accepts.
struct Test {
    static constexpr std::string_view STORE = "TestInAppPurchase";
    /// The purchase's own id, in Unix milliseconds.
    static constexpr std::string_view TRANSACTION_ID = "transactionId";
    static constexpr std::string_view IDENTIFIER = "identifier";
    static constexpr std::string_view QUANTITY = "quantity";
};

/// The Android store's: the billing service's purchase record, as its JSON text in standard Base64, and its signature.
/// The record's keys, of which the server reads the order's and the product's, are core::PurchaseRecordKey.
struct GooglePlay {
    static constexpr std::string_view STORE = "GooglePlayInAppPurchase";
    static constexpr std::string_view RECORD = "receipt";
    static constexpr std::string_view SIGNATURE = "signature";
};

} // namespace lib::StoreReceipt
