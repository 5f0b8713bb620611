/*
 * Works out when an egg hatches and what hatching it early costs. The parents' patterns give the
 * incubation time; added to the creation time it gives the hatch time, from which the remaining
 * seconds follow. The host supplies the clocks and the tuning and receives error reports. Sums are
 * made in double and saturated on their way back to int.
 */
#include "tovan/model/EggDataClass.h"

#include "platform/core/Numbers.h"
#include "tovan/model/Fields.h"
#include "tovan/model/tuning/DataFiles.h"

#include <cmath>

namespace tovan {

namespace {

constexpr int SECONDS_PER_HOUR = 3600;
constexpr int ORPHAN_INCUBATION_SECONDS = 72 * SECONDS_PER_HOUR;

} // namespace

EggDataClass::EggDataClass(ModelHost& host, int egid, std::string_view triggerFish, std::string_view partner,
                           int created)
    : _host(host), _egid(egid), _triggerFish(ReadParent(triggerFish)), _partner(ReadParent(partner)), _created(created)
{
}

std::shared_ptr<GeneticsClass> EggDataClass::ReadParent(std::string_view text) const
{
    // An empty text means no parent, which IncubationSeconds reports when it needs one.
    return text.empty() ? nullptr : GeneticsClass::MakeFromString(_host, text);
}

int EggDataClass::IncubationSeconds() const
{
    // Tested first, because the scripted egg's time does not depend on its parents.
    if (_egid == SCRIPTED_EGID)
        return Settings::FIRST_TIME_INCUBATION_SECONDS;
    if (!_triggerFish || !_partner) {
        _host.HandleError(_triggerFish ? "get IncubationSeconds: _partner == null"
                                       : "get IncubationSeconds: _triggerFish == null");
        // No field is read after the report, since the egg may be gone by then.
        return ORPHAN_INCUBATION_SECONDS;
    }
    const PondTuning& pond = _host.Data().PondData();
    const double hours =
        pond.IncubationHours(_triggerFish->Look().pattern) + pond.IncubationHours(_partner->Look().pattern);
    // The mean of both parents: 5 and 6 hours give 5.5 hours, or 19800 seconds.
    return Saturated(hours / 2 * SECONDS_PER_HOUR);
}

// The three below read their fields first, because a report from IncubationSeconds may drop this egg.

int EggDataClass::ServerHatchTime() const
{
    const double created = _created;
    return Saturated(created + IncubationSeconds());
}

int EggDataClass::ClientSecondsRemainingUntilHatch() const
{
    const double now = _host.ServerTimeNow();
    // Negative once the hatch time has passed.
    return Saturated(ServerHatchTime() - now);
}

double EggDataClass::PercentageOfIncubationComplete() const
{
    // Built from milliseconds, so the fraction moves on within a second too.
    const double age =
        _host.ServerTimeAtGameStart() + _host.ElapsedTimeInMillisecondsSinceGameStart() / 1000.0 - _created;
    const int seconds = IncubationSeconds();
    // An egg with no incubation time counts as complete, which also avoids dividing by zero.
    return seconds > 0 ? std::clamp(age / seconds, 0.0, 1.0) : 1;
}

std::optional<int> EggDataClass::HatchCost(int secondsRemaining) const
{
    const ItemCatalogue& items = _host.Data().ItemData();
    if (items.hatchIntervalSeconds <= 0) {
        _host.HandleError("The item data have no usable Hatch_intervalSeconds", true);
        return std::nullopt;
    }
    // The added second starts the next interval on a full one: with intervals of 60 seconds, 59
    // remaining cost one and 60 cost two. At 0 remaining one interval is still charged.
    const double intervals = std::ceil((secondsRemaining + 1.0) / items.hatchIntervalSeconds);
    // An egg long overdue has a negative count of intervals, which is held at a cost of 0.
    return std::max(0, Saturated(intervals * items.hatchCostPerInterval));
}

std::span<const WireField<EggDataClass>> EggDataClass::description()
{
    using Egg = EggDataClass;
    // Static, because the returned span refers to the table after the call ends.
    static constexpr WireField<Egg> FIELDS[] = {
        {Key::EGID, &Egg::SVR_egid, &Egg::SetSVR_egid},
        {Key::TRIGGER_FISH, &Egg::SVR_triggerFishData, &Egg::SetSVR_triggerFishData},
        {Key::PARTNER, &Egg::SVR_partnerData, &Egg::SetSVR_partnerData},
        {Key::CREATED, &Egg::SVR_created, &Egg::SetSVR_created},
    };
    return FIELDS;
}

void EggDataClass::SetSVR_egid(std::string_view text)
{
    _egid = core::toInt(text);
}

void EggDataClass::SetSVR_created(std::string_view text)
{
    _created = core::toInt(text);
}

} // namespace tovan
