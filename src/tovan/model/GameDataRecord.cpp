// The game state as start data and in the local snapshot; see docs/records.md.

#include "platform/core/Json.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/StartDataKey.h"

namespace tovan {

namespace {

namespace Key = StartDataKey;

/// Start data are flat, so lists and records travel in them as JSON texts. Null when the key is absent.
core::Value Unpack(const core::Value& startData, std::string_view key)
{
    return startData.has(key) ? core::parseJson(startData[key].toText(), key) : core::Value();
}

} // namespace

void GameDataClass::Load(const core::Value& startData)
{
    const auto wipes = _wipeCount;
    // The order matters: the koi need the slot count and the timers need the flags, both read by
    // `LoadCounters`, and the egg timer is rearmed once the eggs are in.
    for (const auto step :
         {&GameDataClass::LoadCounters, &GameDataClass::LoadEggs, &GameDataClass::LoadFish, &GameDataClass::LoadInbox,
          &GameDataClass::LoadFriends, &GameDataClass::LoadHistory, &GameDataClass::StartTimers}) {
        (this->*step)(startData);
        // Going on after a wipe would fill the cleared state with the rest of a record that has
        // been given up.
        if (wipes != _wipeCount)
            return;
    }
    // An abandoned load returns before this, so it does not count as the first one.
    if (!std::exchange(_firstDataLoad, false))
        dispatch(EVENT_DATA_LOADED);
}

void GameDataClass::LoadPendingData()
{
    // The data move to a local first, because a wipe during the load resets `_pendingData` while
    // `Load` still reads from them. This also means that they are loaded only once.
    if (const auto startData = std::exchange(_pendingData, std::nullopt))
        Load(*startData);
}

void GameDataClass::LoadCounters(const core::Value& startData)
{
    _loaded = true;
    _flags = startData[Key::FLAGS].toInt(Settings::FLAG_SOUND | Settings::FLAG_MUSIC);
    // The counters fall back on their present values, so a record that omits the pearls leaves
    // them as they are. The collections below have no such fallback and are replaced in any case.
    _dragonPoints = startData[Key::DRAGON_POINTS].toInt(_dragonPoints);
    _premiumCurrency = startData[Key::PEARLS].toInt(_premiumCurrency);
    _fishSlotCount = startData[Key::FISH_SLOTS].toInt(_fishSlotCount);
    _fishCollection = Collection::FromJSON(Unpack(startData, Key::COLLECTION));
    _dragonCollection = Collection::FromJSON(Unpack(startData, Key::DRAGONS));
}

void GameDataClass::LoadEggs(const core::Value& startData)
{
    const auto wipes = _wipeCount;
    // Making an egg can report an error that wipes the state. The eggs are therefore gathered in a
    // local list and handed to the nest only if no wipe came in between; otherwise old eggs would
    // reappear in the cleared state.
    std::vector<Nest::Egg> eggs;
    for (const core::Value objects = Unpack(startData, Key::EGGS); const auto& object : objects.items())
        if (!object.isNull() && wipes == _wipeCount)
            eggs.push_back(EggDataClass::ToModel(_host, object));

    // Without the key, the new egg that the nest already holds is kept.
    Nest::Egg newEgg = _eggs.NewEgg();
    if (startData.has(Key::NEW_EGG) && wipes == _wipeCount)
        newEgg = EggDataClass::ToModel(_host, Unpack(startData, Key::NEW_EGG));

    if (wipes == _wipeCount) {
        _eggs.ReplaceEggList(std::move(eggs));
        _eggs.SetNewEgg(std::move(newEgg));
    }
}

void GameDataClass::LoadFish(const core::Value& startData)
{
    _fishList.clear();
    // A missing list differs from an empty one: it counts as not loaded, so `AddFishToSlots`
    // refuses koi and `ToStartData` writes no list.
    _hasFishList = startData.has(Key::FISH_LIST);
    if (!_hasFishList)
        return;
    // The first koi is taken even when the slot count is 0. Beyond that the slots set the limit:
    // with 2 slots, a third koi in the record is dropped.
    for (const core::Value objects = Unpack(startData, Key::FISH_LIST); const auto& object : objects.items())
        if (!object.isNull() && (_fishList.empty() || HasFreeSlot()))
            _fishList.push_back(GeneticsClass::ToModel(_host, object));

    // An id that matches no koi in the list is treated like a missing one, and the koi played last
    // takes its place.
    const auto named = startData.has(Key::CURRENT_FISH_ID) ? GetFish(startData[Key::CURRENT_FISH_ID].toInt()) : nullptr;
    _currentFish = named ? named : GetLastPlayedFish();
}

void GameDataClass::LoadInbox(const core::Value& startData)
{
    if (!startData.has(Key::INBOX_DATA))
        return;
    const int before = _inbox.length();
    _inbox.FromString(startData[Key::INBOX_DATA].toText());
    // Only a longer inbox counts as a new gift. The flag is never lowered here, so an earlier gift
    // that has not been viewed stays marked.
    _newGift |= _inbox.length() > before;
}

void GameDataClass::LoadFriends(const core::Value& startData)
{
    // Friends are replaced even when the key is absent, since `FriendList::Load` begins by
    // clearing the list.
    _friends.Load(Unpack(startData, Key::FRIENDS_PROFILES));
}

void GameDataClass::LoadHistory(const core::Value& startData)
{
    _awards.SetUnlocked(startData[Key::ACHIEVEMENTS].toInt());
    _lastAskPlayerRateUsTime = startData[Key::LAST_ASK_PLAYER_RATE_US_TIME].toInt();
    _userCreatedTime = startData[Key::CREATED].toInt();
    _vendorIdMismatchReported = Key::IsFlagSet(startData[Key::VENDOR_ID_MISMATCH_REPORTED]);
    _sessions.Load(startData);
}

void GameDataClass::StartTimers(const core::Value&)
{
    const PondTuning& pond = _host.Data().PondData();
    _host.CommunicationsStartTicking(HasFlag(Settings::FLAG_PAYING_PLAYER) ? pond.highQualityInterval
                                                                           : pond.normalQualityInterval);
    _eggs.RearmTimer();
}

core::Value GameDataClass::ToStartData() const
{
    core::Value record = core::Value::Map{
        {std::string(Key::DRAGON_POINTS), _dragonPoints},
        {std::string(Key::PEARLS), _premiumCurrency},
        {std::string(Key::FISH_SLOTS), _fishSlotCount},
        {std::string(Key::FLAGS), _flags},
        {std::string(Key::ACHIEVEMENTS), _awards.Unlocked()},
        {std::string(Key::LAST_ASK_PLAYER_RATE_US_TIME), _lastAskPlayerRateUsTime},
        {std::string(Key::CREATED), _userCreatedTime},
        {std::string(Key::VENDOR_ID_MISMATCH_REPORTED), _vendorIdMismatchReported},
        {std::string(Key::INBOX_DATA), _inbox.ToString()},
        {std::string(Key::FRIENDS_PROFILES), core::toJson(ToJSONList(_friends.FriendsProfiles()))},
    };
    if (_loaded) {
        record.set(Key::COLLECTION, core::toJson(_fishCollection.toJSON()));
        record.set(Key::DRAGONS, core::toJson(_dragonCollection.toJSON()));
        record.set(Key::EGGS, core::toJson(ToJSONList(_eggs.EggList())));
    }
    // `LoadDataFromCache` turns down a record without this list, so a snapshot taken after a wipe
    // does not restore an empty game.
    if (_hasFishList)
        record.set(Key::FISH_LIST, core::toJson(ToJSONList(_fishList)));
    if (_currentFish)
        record.set(Key::CURRENT_FISH_ID, _currentFish->Fid());
    return record;
}

void GameDataClass::SaveDataToCache(core::Value& tree, int clientServerTimeDifference) const
{
    core::Value record = ToStartData();
    // The new egg and the session queues go only into the snapshot, which has to bring back the
    // state by itself.
    if (_eggs.NewEgg())
        record.set(Key::NEW_EGG, core::toJson(_eggs.NewEgg()->toJSON()));
    _sessions.Save(record);
    record.set("clientServerTimeDifference", clientServerTimeDifference);

    // The profile is stored as a JSON text, the game data as a nested value. `LoadDataFromCache`
    // reads each in that form, so the two must change together.
    tree.set("playerProfile", core::toJson(_playerProfile.toJSON()));
    tree.set("gameData", std::move(record));
}

bool GameDataClass::LoadDataFromCache(const core::Value& tree, int& clientServerTimeDifference,
                                      const std::function<void(const core::Value&)>& processGameStartData)
{
    // Noted now, because the tree may be empty by the time the result is returned.
    const bool hasProfile = tree.has("playerProfile");
    _playerProfile.FromJSON(Unpack(tree, "playerProfile"));
    if (!tree.has("gameData"))
        return false;

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as an error while it loads empties the tree
    const core::Value record = tree["gameData"];
    // Set before the state is handed over, and also when the record is then refused for want of a
    // koi list.
    clientServerTimeDifference = record["clientServerTimeDifference"].toInt(clientServerTimeDifference);
    if (!record.has(Key::FISH_LIST)) {
        // The profile was already read from the same tree, so it is taken back along with the
        // refused record.
        _playerProfile.Clear();
        return false;
    }
    processGameStartData(record);
    return hasProfile;
}

} // namespace tovan
