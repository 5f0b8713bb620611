#pragma once

#include "server/account/Ledger.h"
#include "server/account/World.h"
#include "tovan/model/GameDataClass.h"

namespace server {

using Koi = std::shared_ptr<tovan::GeneticsClass>;

/// One player's account while a command works on it: the same game state that the client keeps, and the server's own
/// records beside it. Nothing reaches the store before `save`, so a command that throws has changed nothing.
class Account final : public tovan::ModelHost {
public:
    /// With no game in it yet, and not yet in the store.
    Account(const World& world, std::string device);
    Account(const World& world, const StoredAccount& stored);

    /// Null when there is no such account.
    static std::unique_ptr<Account> onDevice(const World& world, std::string_view device);
    static std::unique_ptr<Account> withSocialId(const World& world, std::string_view socialId);
    void save();

    /// Takes the place of a stored account without reading its game. That account's client gets reset.
    void takeOver(const StoredAccount& stored);
    /// Replaces the game by a new player's.
    void startNewGame();
    /// The first account to name a social id keeps it. False when another one has.
    bool linkSocialId(std::string_view socialId);

    /// Gives the koi an id and a free slot, and enters it in the collection, which may pay.
    void addKoi(const Koi& koi);
    void removeKoi(const tovan::GeneticsClass& koi);
    /// Whether a koi with this id is or ever was in the slots.
    bool hasHadKoi(int fid) const { return fid > 0 && fid < ledger.nextFid; }

    /// Also when the inbox is full.
    void sendToInbox(const tovan::GeneticsClass& koi, std::string_view senderUid = {},
                     std::string_view senderSocialId = {});
    bool isInboxFull() const { return game.Inbox().length() >= tovan::Settings::MAX_GIFT_INBOX_SLOTS; }
    /// Removes the item that has exactly this text and gives its koi; null when there is none.
    Koi takeFromInbox(std::string_view itemText);

    tovan::GameDataClass& GameData() override { return game; }
    const tovan::DataFiles& Data() const override { return world.rules.data; }
    int ServerTimeAtGameStart() const override { return world.now; }
    int ElapsedTimeInMillisecondsSinceGameStart() const override { return 0; }
    int DeviceTimeNow() const override { return world.now; }
    /// Throws unless it is silent: the server's own records are never malformed.
    void HandleError(const std::string& message, bool silent) override;

    const World& world;
    Identity identity;
    tovan::GameDataClass game{*this};
    Ledger ledger;
    Link link;
};

} // namespace server
