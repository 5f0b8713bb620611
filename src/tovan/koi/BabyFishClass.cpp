/*
 * Sets a new koi swimming after the player's koi and holds one collection event until its
 * countdown has run out. SetShowCollectionEvent stores the event, RemoteFrameUpdate counts down,
 * and Announce shows it, with a rewards popup if it completed a collection.
 */
#include "tovan/koi/BabyFishClass.h"

#include "tovan/model/GameDataClass.h"
#include "tovan/screens/koi/PopupRewardsClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

BabyFishClass::BabyFishClass(KoiPond& pond, lib::Vector2 position, std::shared_ptr<GeneticsClass> genetics)
    : CompanionFish(pond, "BabyFish_")
{
    InitialiseFromGenetics(std::move(genetics));
    SetPosition(position);
    ChangeState(eAPPROACH, pond.PlayerKoi());
}

void BabyFishClass::RemoteFrameUpdate(double seconds, int tick, Target target, bool forceFlow, std::optional<double>)
{
    CompanionFish::RemoteFrameUpdate(seconds, tick, target, forceFlow);
    _countdown -= seconds;
    // The exchange clears the event before Announce runs, so each one is told once. The countdown
    // itself goes on below zero, which has no effect while no event is set.
    if (_collectionEvent != GameDataClass::COLLECTION_NONE && _countdown < 0)
        Announce(std::exchange(_collectionEvent, GameDataClass::COLLECTION_NONE));
}

void BabyFishClass::SetShowCollectionEvent(int event)
{
    // A new event replaces one still waiting and starts the three seconds again.
    _collectionEvent = event;
    _countdown = SHOW_COLLECTION_EVENT_TIME;
}

void BabyFishClass::Announce(int event) const
{
    const KoiLook look = Record().Look().Safe();
    GameClass::Obj->DisplayFishCollectionEvent(event, look.pattern, look.spot, look.base);
    const bool completes = event == GameDataClass::COLLECTION_PATTERN_COMMON_COMPLETE ||
                           event == GameDataClass::COLLECTION_PATTERN_RARE_COMPLETE;
    // The koi list may have been quicker to celebrate it.
    const bool isNews = std::ranges::count(GameClass::Obj->GameData().CollectionsRecentlyCompleted,
                                           GameDataClass::CompletionCode(look.pattern, look.IsRare())) > 0;
    // Other events end with the display above.
    if (completes && isNews)
        PopupRewardsClass::ShowPopupRewardsForCollectionCompletion(false, look.pattern, look.IsRare());
}

} // namespace tovan
