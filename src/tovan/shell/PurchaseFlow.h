#pragma once

#include "lib/ingamestore/InGameStoreClass.h"
#include "platform/scene/Tween.h"

namespace tovan {

class DataFileLoader;
class GameClass;
class ServerResponseEvent;

/// Takes a purchase of pearls from the store, through the game server's verification, to the player's purse, and shows
/// the player each step. The game controller owns it, and it owns the store (docs/store.md).
class PurchaseFlow final : public core::Object {
public:
    PurchaseFlow(GameClass& game, DataFileLoader& dataFiles);

    /// After the up-test, and after the snapshot has been read.
    void InitaliseInGameStore();
    /// Gives the store the pearl offers to sell, when it is closed or the item data have loaded since it was last given
    /// them. The store then also delivers what was paid for in an earlier run.
    void OfferProducts();
    /// Does nothing while the store is closed or another purchase is under way.
    void BuyFromInGameStore(const std::string& identifier, unsigned quantity = 1);

    // Purchases that wait for their verdict travel in the snapshot with the commands that ask for it.

    void SaveToCache(core::Value& tree) const;
    void LoadFromCache(const core::Value& tree) { _savedStoreData = tree["storeData"]; }

private:
    void StoreEventHandler(const lib::InGameStoreEventClass& event);
    void Verify(const lib::InGameStoreEventClass& event);
    void Deliver(const lib::InGameStoreEventClass& event);
    void ReportFailure(const lib::InGameStoreEventClass& event);
    void EndPurchase();
    void ProcessInAppPurchase_CompleteHandler(const ServerResponseEvent& answer);
    void ProcessInAppPurchaseTimeout();

    GameClass& _game;
    std::shared_ptr<lib::InGameStoreClass> _store;
    core::Value _savedStoreData;
    bool _itemDataOffered = false;
    bool _gameActionLockForBuy = false;
    scene::Tween _storeServerVerificationTimeout;
};

} // namespace tovan
