/*
 * Keeps the eggs and one timer, aimed at the egg with the least time left. Adding, deleting and
 * clearing end in RearmTimer, which picks that egg afresh; when the timer fires, the event goes
 * out and the next egg is picked.
 */
#include "tovan/model/Nest.h"

#include "tovan/model/GameDataClass.h"
#include "tovan/model/tuning/Lookup.h"

namespace tovan {

// Asking an egg for its times can report an error, and so empty the list: these functions walk a copy.

Nest::Egg Nest::GetEgg(int egid) const
{
    // Walked from the back, so of two eggs with the same id the later one is found.
    const Egg* egg = FindFirst(_eggList | std::views::reverse, egid, &EggDataClass::Egid);
    return egg ? *egg : nullptr;
}

void Nest::AddEggToList(Egg egg)
{
    _eggList.push_back(std::move(egg));
    RearmTimer();
}

void Nest::DeleteEgg(int egid)
{
    if (std::erase(_eggList, GetEgg(egid)) > 0)
        RearmTimer();
}

int Nest::NumberOfReadyEggs() const
{
    // The percentage is a fraction here: 1 is a complete incubation.
    const auto isReady = [](const Egg& egg) { return egg->PercentageOfIncubationComplete() >= 1; };
    return static_cast<int>(std::ranges::count_if(std::vector(_eggList), isReady));
}

void Nest::RearmTimer()
{
    const WipeWatch intact = _host.GameData().WatchWipes();
    Egg next;
    int fewestSeconds = 0;
    for (const Egg& egg : std::vector(_eggList)) {
        const int seconds = egg->ClientSecondsRemainingUntilHatch();
        // After a wipe the times gathered so far belong to eggs that are gone, so the timer and
        // the id are left as the wipe left them.
        if (!intact)
            return;
        // Eggs with no time left are passed over, and a tie goes to the later egg: of 30, 12 and
        // 12 seconds the third is chosen.
        if (seconds > 0 && (!next || seconds <= fewestSeconds)) {
            next = egg;
            fewestSeconds = seconds;
        }
    }
    _nextEggIdToBeReady = next ? next->Egid() : -1;
    if (next)
        _host.StartEggTimer(fewestSeconds * 1000.0, {*this, &Nest::OnTimer});
    else
        _host.StopEggTimer();
}

void Nest::OnTimer()
{
    // Dispatched before rearming, so that listeners still find the ready egg's id in
    // NextEggIdToBeReady.
    if (_nextEggIdToBeReady >= 0)
        _host.GameData().dispatch(GameDataClass::EVENT_EGG_READY);
    RearmTimer();
}

void Nest::Clear()
{
    _eggList.clear();
    _newEgg = nullptr;
    RearmTimer();
}

} // namespace tovan
