/*
 * Keeps a koi's derived figures in step with its stored ones: level with experience, energy with
 * its ceiling, and spendable points with both level and attributes. Experience changes go through
 * SetXp, which refreshes the cached level that GainXp compares to choose its events. Starting a
 * session first stops the old one, which is when energy damage is settled.
 */
#include "tovan/model/GeneticsClass.h"

#include "lib/utils/RandomClass.h"
#include "tovan/model/Fields.h"
#include "tovan/model/FishNamesClass.h"
#include "tovan/model/GameDataClass.h"

#include <fmt/format.h>

#include <cmath>

namespace tovan {

namespace {

/// Shifts the level curve so that level 1 begins at no experience.
constexpr double XP_OFFSET = 4.2;

} // namespace

GeneticsClass::GeneticsClass(ModelHost& host) : _host(host), _gems(std::make_shared<GemProgressDataClass>(host.Data()))
{
}

std::shared_ptr<GeneticsClass> GeneticsClass::MakeFromSkin(ModelHost& host, int pattern, int baseColour, int spotColour,
                                                           int xp)
{
    auto koi = std::make_shared<GeneticsClass>(host);
    koi->InitialiseFromSkin(pattern, baseColour, spotColour, xp);
    return koi;
}

void GeneticsClass::InitialiseFromSkin(int pattern, int baseColour, int spotColour, int xp)
{
    _fid = 0;
    _look = {pattern, baseColour, spotColour};
    for (Attribute* attribute : {&_maxVelocity, &_agilityBonus, &_energyBonus, &_intelligence}) {
        lib::RandomClass generator(static_cast<std::uint32_t>(_host.ElapsedTimeInMillisecondsSinceGameStart()));
        attribute->InitialiseFromRandom(generator);
    }
    SetXp(xp);
    _energy = static_cast<int>(MIN_ENERGY);
    _energyDamage = _giftCount = _lastUpdate = _lastClientUpdate = 0;
    _ascended = false;
    // This throws while the gems data is not loaded, so making a koi from a skin needs that data
    // first.
    _gems->InitialiseFromLevel(1);
}

std::string GeneticsClass::SkinPattern() const
{
    return fmt::format("Skin{:02}", SkinPatternIndex());
}

std::string GeneticsClass::DisplayDefaultName() const
{
    return FishNamesClass::Name(_look.pattern, _look.base, _look.spot);
}

double GeneticsClass::SumOfTrainable(int (Attribute::*figure)() const) const
{
    // Starting from 0.0 makes each addition a double, so large attribute figures cannot overflow
    // int.
    return 0.0 + (_maxVelocity.*figure)() + (_agilityBonus.*figure)() + (_intelligence.*figure)();
}

int GeneticsClass::AttributePointsSpent() const
{
    return Saturated(SumOfTrainable(&Attribute::Value) - SumOfTrainable(&Attribute::Base));
}

int GeneticsClass::UnspentAttributePoints() const
{
    const double headroom = SumOfTrainable(&Attribute::Cap) - SumOfTrainable(&Attribute::Base);
    // At level 12 with room for 9 points and 4 spent, 5 remain. The energy attribute takes no
    // part.
    return Saturated(std::min<double>(Level(), headroom) - AttributePointsSpent());
}

int GeneticsClass::EnergyStat() const
{
    return Saturated(_energyBonus.GetGameValue(MIN_ENERGY, MAX_ENERGY));
}

int GeneticsClass::Energy() const
{
    // The lowered value is written back, so raising the ceiling later does not restore the
    // surplus.
    return _energy = std::min(_energy, EnergyStat());
}

void GeneticsClass::SetEnergy(int energy)
{
    _energy = std::clamp(energy, 0, EnergyStat());
}

int GeneticsClass::MinXpFromLevel(int level)
{
    // Level 2 gives 4 * 2^3.4 - 4.2, about 38.02, hence 38. LevelFromXp is the inverse: 38 is
    // still level 1, and 39 is level 2.
    return Saturated(XP_MULT * std::pow(level, XP_POW) - XP_OFFSET);
}

int GeneticsClass::LevelFromXp(int xp)
{
    return Saturated(std::pow((xp + XP_OFFSET) / XP_MULT, 1 / XP_POW));
}

void GeneticsClass::SetXp(int xp)
{
    // A negative amount could make the base of the fractional power in LevelFromXp negative, which
    // yields NaN.
    _xp = std::max(xp, 0);
    _cachedLevel = LevelFromXp(_xp);
}

void GeneticsClass::GainXp(int amount)
{
    // Listeners may let go of the koi, and a second dispatch can follow the first.
    const auto keepAlive = core::pin(*this);
    const int oldXp = _xp;
    const int oldLevel = _cachedLevel;
    SetXp(Saturated(static_cast<double>(_xp) + amount));
    if (_cachedLevel != oldLevel) {
        dispatch(EVENT_LEVEL_GAINED);
        return;
    }
    // Level 2 runs from 38 to 163, so its middle is 100.5. Going from 95 to 110 sends the middle
    // event and then the experience event, while a change of level sends only its own.
    const double middle = MidLevelXp(oldLevel);
    if (oldXp < middle && _xp >= middle)
        dispatch(EVENT_MID_LEVEL_GAINED);
    dispatch(EVENT_XP_GAINED);
}

void GeneticsClass::StartNewSession()
{
    StopSession();
    if (_fid < 0)
        return;
    const auto keepAlive = core::pin(*this);
    _session = std::make_shared<PondSessionClass>(_host, this);
    _lastClientUpdate = _host.ServerTimeAt(_session->StartTimeInMilliseconds());
    SetEnergy(_energy);
    _host.GameData().Sessions().AddSession(_session);
}

void GeneticsClass::StopSession()
{
    if (_session && !_session->IsCompleted()) {
        _session->Stop();
        _lastClientUpdate = _host.ServerTimeAt(_session->EndTimeInMilliseconds());
        // The damage is reset as it is taken, so it counts once, and a negative one cannot add
        // energy. Energy 120 with damage 30 leaves 90.
        SetEnergy(Energy() - std::max(std::exchange(_energyDamage, 0), 0));
    }
    _session = nullptr;
    _host.GameData().Sessions().CloseLatestSession();
}

} // namespace tovan
