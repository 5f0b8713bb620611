#pragma once

#include "tovan/model/Attribute.h"
#include "tovan/model/GemProgressDataClass.h"
#include "tovan/model/KoiLook.h"
#include "tovan/model/ModelClass.h"

#include <array>

namespace tovan {

class PondSessionClass;

/// One koi as the server knows it: its looks, abilities, experience and gem progress, and on the device its open play
/// session. Records are shared between the game state, eggs, inbox items and whatever shows them.
class GeneticsClass final : public core::EventDispatcher, public ModelClass<GeneticsClass> {
public:
    static constexpr std::string_view MODEL = "GeneticsClass";
    /// Between the fields of a koi text.
    static constexpr std::string_view SEPARATOR = "~";

    static constexpr std::string_view EVENT_LEVEL_GAINED = "LevelGained";
    static constexpr std::string_view EVENT_MID_LEVEL_GAINED = "MidLevelGained";
    static constexpr std::string_view EVENT_XP_GAINED = "XpGained";

    static constexpr std::array<std::uint32_t, KoiLook::BASES> BASE_COLOURS = {0xE6E6E6, 0xF2D335, 0xB62727, 0x111111};
    static constexpr std::array<std::uint32_t, KoiLook::SPOTS> SPOT_COLOURS = {0xFFFFFF, 0xC48100, 0xE74530, 0x333333,
                                                                               0xD823B2, 0x62BAA1, 0x306316, 0x76A0CA};
    static constexpr int NUMBER_COMMON_SPOT_COLOURS = KoiLook::COMMON_SPOTS;

    // What attribute values 0 and 10 come to, in pond units, seconds and radians.
    static constexpr double MIN_VELOCITY = 80, MAX_VELOCITY = 155;
    static constexpr double MIN_ENERGY = 100, MAX_ENERGY = 200;
    static constexpr double MIN_LUNGE_ACCELERATION = 250, MAX_LUNGE_ACCELERATION = 800;
    static constexpr double MIN_LUNGE_RANGE = 50, MAX_LUNGE_RANGE = 100;
    static constexpr double MIN_TURN_SPEED = 0.7, MAX_TURN_SPEED = 4.8;
    static constexpr double MAX_LUNGE_SPEED = 300;

    static constexpr double XP_MULT = 4, XP_POW = 3.4;

    enum AttributeNumber { eAgility, eSpeed, eIntelligence, eEnergy };

    explicit GeneticsClass(ModelHost& host);
    static std::shared_ptr<GeneticsClass> MakeFromString(ModelHost& host, std::string_view text);
    static std::shared_ptr<GeneticsClass> MakeFromSkin(ModelHost& host, int pattern, int baseColour, int spotColour,
                                                       int xp = 0);

    /// Reads the full text or the short one. A bad text is reported, and the record is filled from what there is.
    void InitialiseFromString(std::string_view text);
    /// Makes this a koi that is only shown: id 0, random attributes, fresh gem progress.
    void InitialiseFromSkin(int pattern, int baseColour, int spotColour, int xp = 0);
    std::string ToFullString() const;
    /// Without the id and the ascended flag.
    std::string ToSubString() const;

    int Fid() const { return _fid; }
    void SetFid(int fid) { _fid = fid; }

    /// As received, which may be outside the tables. The accessors below give 0 for such an index.
    const KoiLook& Look() const { return _look; }
    int SkinPatternIndex() const { return _look.Safe().pattern; }
    int ColourBaseIndex() const { return _look.Safe().base; }
    int ColourSpotIndex() const { return _look.Safe().spot; }
    std::uint32_t ColourBase() const { return BASE_COLOURS[ColourBaseIndex()]; }
    std::uint32_t ColourSpot() const { return SPOT_COLOURS[ColourSpotIndex()]; }
    static bool IsRareColour(int spotColourIndex) { return spotColourIndex >= NUMBER_COMMON_SPOT_COLOURS; }
    /// The name of the pattern's picture.
    std::string SkinPattern() const;

    /// The player's name for the koi; empty when there is none.
    const std::string& AltName() const { return _altName; }
    void SetAltName(std::string name) { _altName = std::move(name); }
    std::string DisplayName() const { return _altName.empty() ? DisplayDefaultName() : _altName; }
    std::string DisplayDefaultName() const;

    Attribute& SpeedAttribute() { return _maxVelocity; }
    Attribute& AgilityAttribute() { return _agilityBonus; }
    Attribute& EnergyAttribute() { return _energyBonus; }
    Attribute& IntelligenceAttribute() { return _intelligence; }
    const Attribute& SpeedAttribute() const { return _maxVelocity; }
    const Attribute& AgilityAttribute() const { return _agilityBonus; }
    const Attribute& EnergyAttribute() const { return _energyBonus; }
    const Attribute& IntelligenceAttribute() const { return _intelligence; }
    int AttributePointsSpent() const;
    /// A koi earns a point a level, as far as speed, agility and intelligence have room.
    int UnspentAttributePoints() const;

    /// The distance within which the koi can eat.
    static constexpr double MouthSize() { return 25; }
    double SpeedStat() const { return _maxVelocity.GetGameValue(MIN_VELOCITY, MAX_VELOCITY); }
    int EnergyStat() const;
    /// Never above `EnergyStat`: a stored surplus is dropped on reading.
    int Energy() const;
    void SetEnergy(int energy);
    /// Taken off the energy when the session stops.
    int EnergyDamage() const { return _energyDamage; }
    void SetEnergyDamage(int damage) { _energyDamage = damage; }

    int Xp() const { return _xp; }
    /// 0 until the experience is first set.
    int Level() const { return _cachedLevel; }
    /// Dispatches the level events.
    void GainXp(int amount);
    /// The curve drops its fraction here, so from level 2 on a level begins one point above this.
    static int MinXpFromLevel(int level);
    static int LevelFromXp(int xp);
    static double MidLevelXp(int level) { return 0.5 * MinXpFromLevel(level) + 0.5 * MinXpFromLevel(level + 1); }

    int GiftCount() const { return _giftCount; }
    bool Ascended() const { return _ascended; }
    /// Server seconds of the server's last update, and of the last play on this device.
    int LastUpdate() const { return _lastUpdate; }
    int LastClientUpdate() const { return _lastClientUpdate; }
    void SetLastClientUpdate(int time) { _lastClientUpdate = time; }

    GemProgressDataClass& Gems() { return *_gems; }
    const GemProgressDataClass& Gems() const { return *_gems; }
    int PortalLevel() const { return _gems->PortalLevel(); }

    /// Null while the koi is not being played.
    std::shared_ptr<PondSessionClass> Session() const { return _session; }
    /// Stops the running session and queues a new one. The intro's parents, whose ids are negative, get none.
    void StartNewSession();
    void StopSession();

    // The JSON form.
    static std::span<const WireField<GeneticsClass>> description();
    std::string SVR_fid() const { return std::to_string(_fid); }
    std::string SVR_colour() const { return std::to_string(_look.base); }
    std::string SVR_skin() const { return std::to_string(_look.pattern); }
    std::string SVR_spot() const { return std::to_string(_look.spot); }
    std::string SVR_maxVelocity() const { return _maxVelocity.toData(); }
    std::string SVR_agilityBonus() const { return _agilityBonus.toData(); }
    std::string SVR_energyBonus() const { return _energyBonus.toData(); }
    std::string SVR_intelligence() const { return _intelligence.toData(); }
    std::string SVR_xp() const { return std::to_string(_xp); }
    std::string SVR_alt_name() const;
    std::string SVR_ascended() const { return _ascended ? "1" : "0"; }
    std::string SVR_giftCount() const { return std::to_string(_giftCount); }
    std::string SVR_energy() const { return std::to_string(_energy); }
    std::string SVR_lastUpdate() const { return std::to_string(_lastUpdate); }
    std::string SVR_gems() const { return _gems->toString(); }
    void SetSVR_fid(std::string_view text);
    void SetSVR_colour(std::string_view text);
    void SetSVR_skin(std::string_view text);
    void SetSVR_spot(std::string_view text);
    void SetSVR_maxVelocity(std::string_view text) { _maxVelocity.InitialiseFromString(text); }
    void SetSVR_agilityBonus(std::string_view text) { _agilityBonus.InitialiseFromString(text); }
    void SetSVR_energyBonus(std::string_view text) { _energyBonus.InitialiseFromString(text); }
    void SetSVR_intelligence(std::string_view text) { _intelligence.InitialiseFromString(text); }
    void SetSVR_xp(std::string_view text);
    void SetSVR_alt_name(std::string_view text);
    void SetSVR_ascended(std::string_view text);
    void SetSVR_giftCount(std::string_view text);
    void SetSVR_energy(std::string_view text);
    void SetSVR_lastUpdate(std::string_view text);
    void SetSVR_gems(std::string_view text) { _gems->InitialiseFromData(text); }

private:
    void SetXp(int xp);
    void ReportBadLook();
    /// The sum of one figure over the three attributes that points can be spent on.
    double SumOfTrainable(int (Attribute::*figure)() const) const;

    ModelHost& _host;
    int _fid = 0;
    KoiLook _look;
    Attribute _maxVelocity;
    Attribute _agilityBonus;
    Attribute _energyBonus;
    Attribute _intelligence;
    int _xp = 0;
    int _cachedLevel = 0;
    int _giftCount = 0;
    mutable int _energy = 0;
    int _energyDamage = 0;
    int _lastUpdate = 0;
    int _lastClientUpdate = 0;
    std::string _altName;
    bool _ascended = false;
    std::shared_ptr<PondSessionClass> _session;
    /// Shared, so that it outlasts a listener that drops the koi.
    std::shared_ptr<GemProgressDataClass> _gems;
};

using GeneticsList = std::vector<std::shared_ptr<GeneticsClass>>;

} // namespace tovan
