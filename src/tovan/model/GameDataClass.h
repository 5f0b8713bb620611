#pragma once

#include "tovan/model/Awards.h"
#include "tovan/model/Collection.h"
#include "tovan/model/FriendList.h"
#include "tovan/model/InboxClass.h"
#include "tovan/model/Nest.h"
#include "tovan/model/ScreenContext.h"
#include "tovan/model/SessionQueues.h"
#include "tovan/model/tuning/DataFiles.h"

#include <functional>

namespace tovan {

class GameDataClass;

/// Made by `GameDataClass::WatchWipes`, it says later whether the game state has been wiped since: true while the state
/// is the one it was made with. It must not outlive the state.
class WipeWatch final {
public:
    explicit operator bool() const;

private:
    friend class GameDataClass;
    WipeWatch(const GameDataClass& gameData, unsigned wipes) : _gameData(&gameData), _wipes(wipes) {}

    const GameDataClass* _gameData;
    unsigned _wipes;
};

/// The player's whole game state, built from start data. It keeps pearls, points, flags, koi and collections itself,
/// hands out the parts that keep the rest, and dispatches the events of them all. Its host owns it.
class GameDataClass final : public core::EventDispatcher {
public:
    static constexpr std::string_view EVENT_PREMIUM_CURRENCY_UPDATE = "EventPremiumCurrencyUpdate";
    static constexpr std::string_view EVENT_DRAGON_POINTS_UPDATE = "EventDragonPointsUpdate";
    /// After every load but the first.
    static constexpr std::string_view EVENT_DATA_LOADED = "EventDataLoaded";
    static constexpr std::string_view EVENT_EGG_READY = "EventEggReady";
    /// Carries the `PearlOffer`.
    static constexpr std::string_view EVENT_STORE_PURCHASE_SUCCESSFUL = "EventStorePurchaseSuccessful";
    /// These two carry a `FriendList::Profile`.
    static constexpr std::string_view FRIEND_DATA_UPDATED = "FriendDataUpdated";
    static constexpr std::string_view FRIEND_DATA_REMOVED = "FriendDataRemoved";
    /// The game controller dispatches these two; the first carries the friend's social id as a `std::string`.
    static constexpr std::string_view FRIEND_NOT_PLAYER = "FriendNotPlayer";
    static constexpr std::string_view SERVER_FRIENDS_DATA_READY = "ServerFriendsDataReady";

    static constexpr int STARTING_SLOT_COUNT = 2;

    /// What registering a koi brought about.
    enum CollectionEvent {
        COLLECTION_NONE,
        COLLECTION_FIRST_FOR_PATTERN_COMMON,
        COLLECTION_FIRST_FOR_PATTERN_RARE,
        COLLECTION_PATTERN_COMMON_COMPLETE,
        COLLECTION_PATTERN_RARE_COMPLETE,
        COLLECTION_FIRST_HATCH_INTO_COLLECTION,
    };

    /// Does not call the host, which may still be under construction.
    explicit GameDataClass(ModelHost& host);

    ModelHost& Host() const { return _host; }

    // Loading, saving and wiping

    /// Throws when a value does not parse. An error that wipes the state abandons the load.
    void Load(const core::Value& startData);
    /// Parks start data until the data files and the assets are in.
    void SetPendingData(core::Value startData) { _pendingData = std::move(startData); }
    bool HasPendingData() const { return _pendingData.has_value(); }
    void LoadPendingData();
    /// False before the first load and after a wipe.
    bool IsLoaded() const { return _loaded; }
    /// What `Load` reads, apart from the new egg and the session queues.
    core::Value ToStartData() const;

    /// Adds "playerProfile" and "gameData" to the snapshot's tree.
    void SaveDataToCache(core::Value& tree, int clientServerTimeDifference) const;
    /// Restores the profile and the clock difference, then hands the saved state over as start data. True when both
    /// parts were there and usable.
    bool LoadDataFromCache(const core::Value& tree, int& clientServerTimeDifference,
                           const std::function<void(const core::Value&)>& processGameStartData);

    /// Dispatches nothing. The inbox, and what was recently completed or unlocked, stay.
    void ClearAllData(bool includingProfileAndFriends = false);
    /// Whoever calls something that can report an error, and has more to do, watches the state across the call and
    /// goes on only while it is intact.
    [[nodiscard]] WipeWatch WatchWipes() const { return {*this, _wipeCount}; }

    // The parts

    SessionQueues& Sessions() { return _sessions; }
    Nest& Eggs() { return _eggs; }
    InboxClass& Inbox() { return _inbox; }
    FriendList& Friends() { return _friends; }
    Awards& Achievements() { return _awards; }
    UserProfileClass& PlayerProfile() { return _playerProfile; }
    const SessionQueues& Sessions() const { return _sessions; }
    const Nest& Eggs() const { return _eggs; }
    const InboxClass& Inbox() const { return _inbox; }
    const FriendList& Friends() const { return _friends; }
    const Awards& Achievements() const { return _awards; }
    const UserProfileClass& PlayerProfile() const { return _playerProfile; }

    std::shared_ptr<PondSessionClass> CurrentSession() { return _sessions.CurrentSession(); }
    void SetPlayerSocialData(const core::Value& data) { _playerProfile.CopySocialData(data); }

    // Pearls, dragon points and flags

    int PremiumCurrency() const { return _premiumCurrency; }
    void SetPremiumCurrency(int pearls);
    void AddPremiumCurrency(int pearls);
    int DragonPoints() const { return _dragonPoints; }
    /// Also posts the score to the leaderboard.
    void SetDragonPoints(int points);

    int PreferenceFlags() const { return _flags; }
    bool HasFlag(int flag) const { return (_flags & flag) != 0; }
    /// A change is recorded in the current session.
    void SetFlag(bool value, int flag);
    /// Records nothing.
    void ReplaceFlags(int flags) { _flags = flags; }

    // Koi

    int FishSlotCount() const { return _fishSlotCount; }
    void SetFishSlotCount(int count) { _fishSlotCount = count; }
    const GeneticsList& FishList() const { return _fishList; }
    bool HasFreeSlot() const { return std::ssize(_fishList) < _fishSlotCount; }
    /// False when the slots are full.
    bool AddFishToSlots(std::shared_ptr<GeneticsClass> koi);
    void RemoveFishFromSlots(const GeneticsClass& koi);
    /// Null when there is no such koi.
    std::shared_ptr<GeneticsClass> GetFish(int fid) const;
    std::shared_ptr<GeneticsClass> GetLastPlayedFish(const GeneticsClass* koiToSkip = nullptr) const;
    std::shared_ptr<GeneticsClass> CurrentPondFish() const { return _currentFish; }
    void SetCurrentPondFish(std::shared_ptr<GeneticsClass> koi) { _currentFish = std::move(koi); }

    // Collections and rewards

    const Collection& FishCollection() const { return _fishCollection; }
    const Collection& DragonCollection() const { return _dragonCollection; }
    bool HaveFishInCollection(const GeneticsClass& koi) const { return _fishCollection.Has(koi.Look()); }
    bool WillCompleteCollectionWithFish(const GeneticsClass& koi) const
    {
        return _fishCollection.WouldComplete(koi.Look());
    }
    /// Pays nothing: a completed half is paid by `RewardCompletedCollection`, when the player is told of it.
    CollectionEvent RegisterFishInCollection(const GeneticsClass& koi);
    /// Pays for a half of the koi collection and notes it in `CollectionsRecentlyCompleted`.
    void RewardCompletedCollection(int pattern, bool rare);
    /// Pays at once when the dragon completes a half.
    void RegisterDragonInCollection(const GeneticsClass& koi);

    /// The reward of that name, or the default for its kind, or null.
    const Reward* GetRewardsData(std::string_view name) const;
    void GiveRewards(std::string_view name);

    /// How the lists below name a half of a collection.
    static constexpr int CompletionCode(int pattern, bool rare) { return pattern * 2 + rare; }
    /// News that the player has not yet seen; whoever shows an entry removes it.
    std::vector<int> CollectionsRecentlyCompleted;
    std::vector<int> DragonCollectionsRecentlyCompleted;
    std::vector<int> CollectorsPatternIndexRecentlyUnlocked;

    // Offers and prompts

    void PrepareOnStartGame();
    void StorePurchaseSuccessful(const PearlOffer& offer);
    bool SpecialOffersSeen() const { return _specialOffersSeen; }
    void SetSpecialOffersSeen(bool seen) { _specialOffersSeen = seen; }
    bool SpecialOffersRedDotVisible() const { return _specialOffersExist && !_specialOffersSeen; }
    bool WantToWatchAnotherVideoAd() const { return _wantToWatchAnotherVideoAd; }
    void SetWantToWatchAnotherVideoAd(bool wanted) { _wantToWatchAnotherVideoAd = wanted; }
    /// Gifts have arrived since the inbox was last viewed.
    bool NewGift() const { return _newGift; }
    void SetNewGift(bool arrived) { _newGift = arrived; }

    int SecondsSinceLastAskPlayerRateUsTime() const;
    void SetNowAsLastAskPlayerRateUsTime() { _lastAskPlayerRateUsTime = _host.DeviceTimeNow(); }
    /// Server Unix seconds.
    int UserCreatedTime() const { return _userCreatedTime; }
    bool VendorIdMismatchReported() const { return _vendorIdMismatchReported; }
    void SetVendorIdMismatchReported(bool reported) { _vendorIdMismatchReported = reported; }

    /// The hand-over slot between screens.
    ScreenContext Context;

private:
    friend class WipeWatch;

    // The steps of a load. Each may end in a wipe.
    void LoadCounters(const core::Value& startData);
    void LoadEggs(const core::Value& startData);
    void LoadFish(const core::Value& startData);
    void LoadInbox(const core::Value& startData);
    void LoadFriends(const core::Value& startData);
    void LoadHistory(const core::Value& startData);
    void StartTimers(const core::Value& startData);

    void RewardHalf(std::string_view kind, int pattern, bool rare, std::vector<int>& recentlyCompleted);

    ModelHost& _host;
    SessionQueues _sessions;
    Nest _eggs;
    InboxClass _inbox;
    FriendList _friends;
    Awards _awards;
    UserProfileClass _playerProfile;

    Collection _fishCollection;
    Collection _dragonCollection;
    GeneticsList _fishList;
    std::shared_ptr<GeneticsClass> _currentFish;
    int _fishSlotCount = STARTING_SLOT_COUNT;
    int _premiumCurrency = 0;
    int _dragonPoints = 0;
    int _flags = 0;
    int _lastAskPlayerRateUsTime = 0;
    int _userCreatedTime = 0;

    std::optional<core::Value> _pendingData;
    /// Goes up with every `ClearAllData`.
    unsigned _wipeCount = 0;
    bool _loaded = false;
    bool _hasFishList = false;
    bool _firstDataLoad = true;
    bool _newGift = false;
    bool _specialOffersSeen = false;
    bool _specialOffersExist = false;
    bool _vendorIdMismatchReported = false;
    bool _wantToWatchAnotherVideoAd = true;
};

inline WipeWatch::operator bool() const
{
    return _gameData->_wipeCount == _wipes;
}

} // namespace tovan
