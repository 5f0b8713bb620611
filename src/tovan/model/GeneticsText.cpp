// The koi record's text and JSON forms; see docs/records.md.

#include "lib/utils/Base64.h"
#include "platform/core/Numbers.h"
#include "tovan/model/Fields.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/model/tuning/DataFiles.h"

#include <fmt/format.h>

#include <cmath>

namespace tovan {

namespace {

using Koi = GeneticsClass;

// The full text is the fid, the twelve short fields and the ascended flag: 1 + 12 + 1 = 14.
// InitialiseFromString tells the two forms apart by the field count alone.
constexpr std::size_t FULL_FIELDS = 14;
constexpr std::size_t SHORT_FIELDS = 12;

/// The short text is the first twelve, in this order.
constexpr WireField<Koi> WIRE_FIELDS[] = {
    {"skin", &Koi::SVR_skin, &Koi::SetSVR_skin},
    {"colour", &Koi::SVR_colour, &Koi::SetSVR_colour},
    {"spot", &Koi::SVR_spot, &Koi::SetSVR_spot},
    {"maxVelocity", &Koi::SVR_maxVelocity, &Koi::SetSVR_maxVelocity},
    {"agilityBonus", &Koi::SVR_agilityBonus, &Koi::SetSVR_agilityBonus},
    {"energyBonus", &Koi::SVR_energyBonus, &Koi::SetSVR_energyBonus},
    {"intelligence", &Koi::SVR_intelligence, &Koi::SetSVR_intelligence},
    {"xp", &Koi::SVR_xp, &Koi::SetSVR_xp},
    {"energy", &Koi::SVR_energy, &Koi::SetSVR_energy},
    {"giftCount", &Koi::SVR_giftCount, &Koi::SetSVR_giftCount},
    {"lastUpdate", &Koi::SVR_lastUpdate, &Koi::SetSVR_lastUpdate},
    {"gems", &Koi::SVR_gems, &Koi::SetSVR_gems},
    {"fid", &Koi::SVR_fid, &Koi::SetSVR_fid},
    {"ascended", &Koi::SVR_ascended, &Koi::SetSVR_ascended},
    {"alt_name", &Koi::SVR_alt_name, &Koi::SetSVR_alt_name},
};

} // namespace

// The JSON form walks the whole table, while both texts take the first twelve entries. A key for
// JSON alone therefore belongs after "gems"; put earlier, it would push a field out of the short
// text and shift the ones behind it.
std::span<const WireField<GeneticsClass>> GeneticsClass::description()
{
    return WIRE_FIELDS;
}

std::shared_ptr<GeneticsClass> GeneticsClass::MakeFromString(ModelHost& host, std::string_view text)
{
    auto koi = std::make_shared<GeneticsClass>(host);
    koi->InitialiseFromString(text);
    return koi;
}

// Exactly twelve fields make a short text, which sets the fid to 0 and ascended to false. Any
// other count is read as a full text: field 0 is the fid, fields 1 to 12 go to the setters and
// field 13 is the ascended flag. The count is checked after the reading, so a text of the wrong
// length is reported but has already changed the record. The alternative name is in neither text
// and keeps its value.
void GeneticsClass::InitialiseFromString(std::string_view text)
{
    // A reported error may wipe the game state, and with it the last other owner of this koi,
    // while ReportBadLook still has members to read.
    const auto keepAlive = core::pin(*this);
    const Fields fields(text, SEPARATOR);
    const bool isShort = fields.size() == SHORT_FIELDS;
    _fid = isShort ? 0 : fields.Int(0);
    for (std::size_t index = isShort ? 0 : 1; const auto& field : description().first(SHORT_FIELDS))
        (this->*field.set)(fields[index++]);
    _ascended = !isShort && fields[FULL_FIELDS - 1] != "0";
    _energyDamage = 0;

    if (!isShort && fields.size() != FULL_FIELDS)
        _host.HandleError("Error GeneticsClass::InitialiseFromString incorrect number of elements");
    ReportBadLook();
}

// Reports each index outside its table and leaves it as it was read; KoiLook::Safe is what puts 0
// in its place. With four bases, 3 passes while 4 and -1 are reported.
void GeneticsClass::ReportBadLook()
{
    const auto check = [this](int index, int count, std::string_view what) {
        if (index < 0 || index >= count)
            _host.HandleError(fmt::format("Error GeneticsClass::InitialiseFromString invalid {}{}", what, index));
    };
    check(_look.pattern, _host.Data().PondData().numberOfSkinPatterns, "skin pattern index. ");
    check(_look.base, KoiLook::BASES, "colour base index. ");
    check(_look.spot, KoiLook::SPOTS, "colour spot index");
}

std::string GeneticsClass::ToFullString() const
{
    return fmt::format("{}{}{}{}{}", _fid, SEPARATOR, ToSubString(), SEPARATOR, SVR_ascended());
}

// The separator is written once the text holds something, so the first field, the skin, must not
// give an empty text, or the count would fall short of twelve.
std::string GeneticsClass::ToSubString() const
{
    std::string text;
    for (const auto& field : description().first(SHORT_FIELDS))
        text += (text.empty() ? "" : std::string(SEPARATOR)) + (this->*field.get)();
    return text;
}

std::string GeneticsClass::SVR_alt_name() const
{
    return lib::Base64::encode(_altName, true);
}

void GeneticsClass::SetSVR_alt_name(std::string_view text)
{
    _altName = lib::Base64::decode(text, true);
}

void GeneticsClass::SetSVR_fid(std::string_view text)
{
    _fid = core::toInt(text);
}

void GeneticsClass::SetSVR_colour(std::string_view text)
{
    _look.base = core::toInt(text);
}

void GeneticsClass::SetSVR_skin(std::string_view text)
{
    _look.pattern = core::toInt(text);
}

void GeneticsClass::SetSVR_spot(std::string_view text)
{
    _look.spot = core::toInt(text);
}

void GeneticsClass::SetSVR_xp(std::string_view text)
{
    SetXp(ReadCount(text));
}

// Goes by the number, so 1, -1 and 0.5 all mean ascended, and a NaN does not. InitialiseFromString
// compares the text with "0" instead.
void GeneticsClass::SetSVR_ascended(std::string_view text)
{
    _ascended = std::abs(core::toNumber(text)) > 0;
}

void GeneticsClass::SetSVR_giftCount(std::string_view text)
{
    _giftCount = ReadCount(text);
}

void GeneticsClass::SetSVR_energy(std::string_view text)
{
    _energy = ReadCount(text);
}

// Both stamps take the same count, so neither is ahead of the other after a read.
void GeneticsClass::SetSVR_lastUpdate(std::string_view text)
{
    _lastClientUpdate = _lastUpdate = ReadCount(text);
}

} // namespace tovan
