#include "tovan/pond/PondHousekeeping.h"

#include "tovan/pond/PondParts.h"
#include "tovan/prey/PreyManagerClass.h"

namespace tovan {

namespace {

constexpr double PERIOD_MS = 500;

} // namespace

void PondHousekeeping::Start()
{
    _timer.startRepeating(PERIOD_MS, {*this, &PondHousekeeping::Tick});
}

void PondHousekeeping::Tick()
{
    PondParts& parts = _pond.Parts();
    if (parts.koi)
        parts.prey->UpdatePreyTick();
    parts.breeding.Tick();
    parts.hints.Tick();
}

} // namespace tovan
