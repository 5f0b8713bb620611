// The game state as start data and in the local snapshot; see docs/records.md.

#include "platform/core/Json.h"
#include "tovan/model/GameDataClass.h"

namespace tovan {

namespace {

/// Start data are flat, so lists and records travel in them as JSON texts. Null when the key is absent.
core::Value Unpack(const core::Value& startData, std::string_view key)
{
    return startData.has(key) ? core::parseJson(startData[key].toText(), key) : core::Value();
}

} // namespace

void GameDataClass::Load(const core::Value& startData)
{
    const auto wipes = _wipeCount;
    for (const auto step :
         {&GameDataClass::LoadCounters, &GameDataClass::LoadEggs, &GameDataClass::LoadFish, &GameDataClass::LoadInbox,
          &GameDataClass::LoadFriends, &GameDataClass::LoadHistory, &GameDataClass::StartTimers}) {
        (this->*step)(startData);
        if (wipes != _wipeCount)
            return;
    }
    if (!std::exchange(_firstDataLoad, false))
        dispatch(EVENT_DATA_LOADED);
}

void GameDataClass::LoadPendingData()
{
    if (const auto startData = std::exchange(_pendingData, std::nullopt))
        Load(*startData);
}

void GameDataClass::LoadCounters(const core::Value& startData)
{
    _loaded = true;
    _flags = startData["flags"].toInt(Settings::FLAG_SOUND | Settings::FLAG_MUSIC);
    _dragonPoints = startData["dp"].toInt(_dragonPoints);
    _premiumCurrency = startData["pc"].toInt(_premiumCurrency);
    _fishSlotCount = startData["fishSlots"].toInt(_fishSlotCount);
    _fishCollection = Collection::FromJSON(Unpack(startData, "collection"));
    _dragonCollection = Collection::FromJSON(Unpack(startData, "dragons"));
}

void GameDataClass::LoadEggs(const core::Value& startData)
{
    const auto wipes = _wipeCount;
    std::vector<Nest::Egg> eggs;
    for (const core::Value objects = Unpack(startData, "eggs"); const auto& object : objects.items())
        if (!object.isNull() && wipes == _wipeCount)
            eggs.push_back(EggDataClass::ToModel(_host, object));

    Nest::Egg newEgg = _eggs.NewEgg();
    if (startData.has("newEgg") && wipes == _wipeCount)
        newEgg = EggDataClass::ToModel(_host, Unpack(startData, "newEgg"));

    if (wipes == _wipeCount) {
        _eggs.ReplaceEggList(std::move(eggs));
        _eggs.SetNewEgg(std::move(newEgg));
    }
}

void GameDataClass::LoadFish(const core::Value& startData)
{
    _fishList.clear();
    _hasFishList = startData.has("fishList");
    if (!_hasFishList)
        return;
    for (const core::Value objects = Unpack(startData, "fishList"); const auto& object : objects.items())
        if (!object.isNull() && (_fishList.empty() || HasFreeSlot()))
            _fishList.push_back(GeneticsClass::ToModel(_host, object));

    const auto named = startData.has("currentFishID") ? GetFish(startData["currentFishID"].toInt()) : nullptr;
    _currentFish = named ? named : GetLastPlayedFish();
}

void GameDataClass::LoadInbox(const core::Value& startData)
{
    if (!startData.has("inboxData"))
        return;
    const int before = _inbox.length();
    _inbox.FromString(startData["inboxData"].toText());
    _newGift |= _inbox.length() > before;
}

void GameDataClass::LoadFriends(const core::Value& startData)
{
    _friends.Load(Unpack(startData, "friendsProfiles"));
}

void GameDataClass::LoadHistory(const core::Value& startData)
{
    _awards.SetUnlocked(startData["achievements"].toInt());
    _lastAskPlayerRateUsTime = startData["lastAskPlayerRateUsTime"].toInt();
    _userCreatedTime = startData["created"].toInt();
    const std::string reported = startData["vendorIdMismatchReported"].toText();
    // A save writes the flag as a Boolean, and a false one must not read as set.
    _vendorIdMismatchReported = !reported.empty() && reported != "false";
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
        {"dp", _dragonPoints},
        {"pc", _premiumCurrency},
        {"fishSlots", _fishSlotCount},
        {"flags", _flags},
        {"achievements", _awards.Unlocked()},
        {"lastAskPlayerRateUsTime", _lastAskPlayerRateUsTime},
        {"created", _userCreatedTime},
        {"vendorIdMismatchReported", _vendorIdMismatchReported},
        {"inboxData", _inbox.ToString()},
        {"friendsProfiles", core::toJson(ToJSONList(_friends.FriendsProfiles()))},
    };
    if (_loaded) {
        record.set("collection", core::toJson(_fishCollection.toJSON()));
        record.set("dragons", core::toJson(_dragonCollection.toJSON()));
        record.set("eggs", core::toJson(ToJSONList(_eggs.EggList())));
    }
    if (_hasFishList)
        record.set("fishList", core::toJson(ToJSONList(_fishList)));
    if (_currentFish)
        record.set("currentFishID", _currentFish->Fid());
    return record;
}

void GameDataClass::SaveDataToCache(core::Value& tree, int clientServerTimeDifference) const
{
    core::Value record = ToStartData();
    if (_eggs.NewEgg())
        record.set("newEgg", core::toJson(_eggs.NewEgg()->toJSON()));
    _sessions.Save(record);
    record.set("clientServerTimeDifference", clientServerTimeDifference);

    tree.set("playerProfile", core::toJson(_playerProfile.toJSON()));
    tree.set("gameData", std::move(record));
}

bool GameDataClass::LoadDataFromCache(const core::Value& tree, int& clientServerTimeDifference,
                                      const std::function<void(const core::Value&)>& processGameStartData)
{
    const bool hasProfile = tree.has("playerProfile");
    _playerProfile.FromJSON(Unpack(tree, "playerProfile"));
    if (!tree.has("gameData"))
        return false;

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as an error while it loads empties the tree
    const core::Value record = tree["gameData"];
    clientServerTimeDifference = record["clientServerTimeDifference"].toInt(clientServerTimeDifference);
    if (!record.has("fishList")) {
        _playerProfile.Clear();
        return false;
    }
    processGameStartData(record);
    return hasProfile;
}

} // namespace tovan
