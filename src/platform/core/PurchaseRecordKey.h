#pragma once

#include <string_view>

/// The keys of a purchase record as the app store writes and signs it, a JSON object: the billing service and its local
/// stand-in hand it up, the store keeps its public fields, and the game server reads the order and the product from it.
namespace core::PurchaseRecordKey {

inline constexpr std::string_view ORDER_ID = "orderId";
inline constexpr std::string_view PACKAGE_NAME = "packageName";
inline constexpr std::string_view PRODUCT_ID = "productId";
inline constexpr std::string_view PURCHASE_TIME = "purchaseTime";
inline constexpr std::string_view PURCHASE_STATE = "purchaseState";
inline constexpr std::string_view DEVELOPER_PAYLOAD = "developerPayload";
/// A secret.
inline constexpr std::string_view PURCHASE_TOKEN = "purchaseToken";

} // namespace core::PurchaseRecordKey
