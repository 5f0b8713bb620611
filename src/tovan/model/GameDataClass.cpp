/*
 * Changes the player's counters, flags and koi slots, and wipes them. The setters for pearls,
 * points and flags do nothing more when the value stays the same; otherwise they store it first,
 * so listeners and the session see the new state. A wipe also raises a count, by which longer
 * operations notice that the state they were working on is gone.
 */
#include "tovan/model/GameDataClass.h"

#include "tovan/model/Fields.h"
#include "tovan/model/ShopRules.h"
#include "tovan/model/tuning/Lookup.h"

namespace tovan {

GameDataClass::GameDataClass(ModelHost& host)
    : _host(host), _sessions(host), _eggs(host), _inbox(host), _friends(host), _awards(host)
{
}

void GameDataClass::ClearAllData(bool includingProfileAndFriends)
{
    ++_wipeCount;
    // With both false, `ToStartData` leaves out the collections, eggs and koi instead of recording
    // them as empty.
    _loaded = _hasFishList = false;
    Context = {};
    _pendingData.reset();
    _fishCollection = _dragonCollection = {};
    _currentFish = nullptr;
    _fishList.clear();
    _fishSlotCount = STARTING_SLOT_COUNT;
    _premiumCurrency = _dragonPoints = _flags = 0;
    _awards.SetUnlocked(0);
    _sessions.Clear();
    _eggs.Clear();
    if (includingProfileAndFriends) {
        _playerProfile.Clear();
        _friends.Clear();
    }
}

void GameDataClass::SetPremiumCurrency(int pearls)
{
    if (std::exchange(_premiumCurrency, pearls) != pearls)
        dispatch(EVENT_PREMIUM_CURRENCY_UPDATE);
}

void GameDataClass::AddPremiumCurrency(int pearls)
{
    // The sum is made in `double` because 2147483647 + 1 would overflow an `int`; here it stays at
    // 2147483647.
    SetPremiumCurrency(Saturated(static_cast<double>(_premiumCurrency) + pearls));
}

void GameDataClass::SetDragonPoints(int points)
{
    if (std::exchange(_dragonPoints, points) == points)
        return;
    dispatch(EVENT_DRAGON_POINTS_UPDATE);
    _awards.UpdateLeaderboardScore(Awards::LEADERBOARD_DRAGON_POINTS, points);
}

void GameDataClass::SetFlag(bool value, int flag)
{
    // `HasFlag` is true when any bit matches, so pass a single bit: with flags 1, setting 3 would
    // stop here.
    if (value == HasFlag(flag))
        return;
    _flags = value ? _flags | flag : _flags & ~flag;
    CurrentSession()->AddAction(SessionAction::SetUserFlags{_flags});
}

bool GameDataClass::AddFishToSlots(std::shared_ptr<GeneticsClass> koi)
{
    // Without a loaded list the free slots mean nothing, so the koi is refused.
    if (!_hasFishList || !HasFreeSlot())
        return false;
    _fishList.push_back(std::move(koi));
    return true;
}

void GameDataClass::RemoveFishFromSlots(const GeneticsClass& koi)
{
    // Compares addresses, so another object with the same id does not remove the koi.
    const auto slot =
        std::ranges::find_if(_fishList, [&koi](const auto& candidate) { return candidate.get() == &koi; });
    if (slot != _fishList.end())
        _fishList.erase(slot);
}

std::shared_ptr<GeneticsClass> GameDataClass::GetFish(int fid) const
{
    const auto* koi = FindFirst(_fishList, fid, &GeneticsClass::Fid);
    return koi ? *koi : nullptr;
}

std::shared_ptr<GeneticsClass> GameDataClass::GetLastPlayedFish(const GeneticsClass* koiToSkip) const
{
    std::shared_ptr<GeneticsClass> latest;
    // A koi whose last update is 0 is never chosen, so the result can be null although there are
    // koi. On a tie the earlier one stays.
    for (const auto& koi : _fishList)
        if (koi.get() != koiToSkip && koi->LastClientUpdate() > (latest ? latest->LastClientUpdate() : 0))
            latest = koi;
    return latest;
}

void GameDataClass::PrepareOnStartGame()
{
    _specialOffersExist = ShopRules::SpecialOfferExists(*this);
}

void GameDataClass::StorePurchaseSuccessful(const PearlOffer& offer)
{
    dispatch(EVENT_STORE_PURCHASE_SUCCESSFUL, false, offer);
    // The red dot reads this stored answer, so it has to be worked out again after a purchase.
    _specialOffersExist = ShopRules::SpecialOfferExists(*this);
}

int GameDataClass::SecondsSinceLastAskPlayerRateUsTime() const
{
    return Saturated(static_cast<double>(_host.DeviceTimeNow()) - _lastAskPlayerRateUsTime);
}

} // namespace tovan
