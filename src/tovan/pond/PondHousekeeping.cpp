/*
 * Runs a repeating timer whose tick updates the prey while there is a koi, then gives breeding and
 * the hints their turn either way.
 */
#include "tovan/pond/PondHousekeeping.h"

#include "tovan/model/Settings.h"
#include "tovan/pond/PondParts.h"
#include "tovan/prey/PreyManagerClass.h"

namespace tovan {

void PondHousekeeping::Start()
{
    _timer.startRepeating(Settings::POND_HOUSEKEEPING_MS, {*this, &PondHousekeeping::Tick});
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
