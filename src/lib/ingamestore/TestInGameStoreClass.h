#pragma once

#include "lib/ingamestore/InGameStoreClass.h"

namespace lib {

/// A store that needs no billing service: each purchase is a test receipt for the game server to verify. When the
/// server was offline at set-up, every purchase succeeds at once.
class TestInGameStoreClass final : public InGameStoreClass {
public:
    explicit TestInGameStoreClass(bool serverIsOffline) : _offlineTestMode(serverIsOffline) {}

    void BuyProduct(const std::string& identifier, unsigned quantity) override;
    void OnReceiptVerifiedByServer(const ReceiptVerdict& verdict) override;

private:
    bool _offlineTestMode;
};

} // namespace lib
