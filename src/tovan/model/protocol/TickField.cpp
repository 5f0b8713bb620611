/*
 * Writes and reads the texts of the tick's fields. Value joins the members with a separator, "~"
 * between session ids and "|" elsewhere, and Read takes the parts by position, so both must keep
 * the same order. Some readers give nothing when parts are missing; others return a value for
 * whatever text they get.
 */
#include "tovan/model/protocol/TickField.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "tovan/model/Fields.h"

#include <fmt/format.h>

namespace tovan::TickField {

namespace {

constexpr std::string_view PARTS = "|";
constexpr std::string_view SESSION_IDS = "~";

} // namespace

core::Value Sessions::Value() const
{
    return core::join(ids, SESSION_IDS);
}

std::optional<Sessions> Sessions::Read(std::string_view text)
{
    return Sessions{core::split(text, SESSION_IDS)};
}

// The result holds a value for any text, so it does not tell whether flags were sent.
std::optional<Flags> Flags::Read(std::string_view text)
{
    return Flags{core::toInt(text)};
}

core::Value Partner::Value() const
{
    return fmt::format("{}{}{}", offer, PARTS, fid);
}

std::optional<Partner> Partner::Read(std::string_view text)
{
    const Fields fields(text, PARTS);
    if (fields.size() < 2)
        return std::nullopt;
    return Partner{std::string(fields[0]), fields.Int(1)};
}

core::Value Mate::Value() const
{
    return fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}", PARTS, eggs, created, egid, triggerKoi, partnerKoi);
}

std::optional<Mate> Mate::Read(std::string_view text)
{
    const Fields fields(text, PARTS);
    // Both koi texts must be there and not empty, while the three numbers are not checked. Parts
    // after the fifth are ignored.
    if (fields.size() < 5 || fields[3].empty() || fields[4].empty())
        return std::nullopt;
    return Mate{fields.Int(0), fields.Int(1), fields.Int(2), std::string(fields[3]), std::string(fields[4])};
}

core::Value Egg::Value() const
{
    return fmt::format("{}{}{}", egid, PARTS, koi);
}

std::optional<Egg> Egg::Read(std::string_view text)
{
    const Fields fields(text, PARTS);
    // Only the number of parts counts here, not whether the koi's text is empty.
    if (fields.size() < 2)
        return std::nullopt;
    return Egg{fields.Int(0), std::string(fields[1])};
}

core::Value Treasure::Value() const
{
    const std::string text = fmt::format("{1}{0}{2}{0}{3}", PARTS, fid, seed, type);
    // With fid 4, seed 9 and type 2 the text is "4|9|2", and the mark follows as a fourth part
    // only while starting.
    return starting ? fmt::format("{}{}{}", text, PARTS, STARTING) : text;
}

std::optional<Treasure> Treasure::Read(std::string_view text)
{
    const Fields fields(text, PARTS);
    if (fields.size() < 3)
        return std::nullopt;
    // The mark is looked for in the whole text, not in the fourth part alone.
    return Treasure{fields.Int(0), fields.Int(1), fields.Int(2), text.find(STARTING) != std::string_view::npos};
}

core::Value Delivery::Value() const
{
    // Without a koi the separator goes too, leaving the destination alone. BoughtFish::Read
    // refuses such a text, as it wants exactly two parts, but ClaimFish::Read takes it.
    return koi.empty() ? destination : fmt::format("{}{}{}", destination, PARTS, koi);
}

std::optional<BoughtFish> BoughtFish::Read(std::string_view text)
{
    const Fields fields(text, PARTS);
    if (fields.size() != 2)
        return std::nullopt;
    return BoughtFish{{std::string(fields[0]), std::string(fields[1])}};
}

std::optional<ClaimFish> ClaimFish::Read(std::string_view text)
{
    const Fields fields(text, PARTS);
    return ClaimFish{{std::string(fields[0]), std::string(fields[1])}};
}

core::Value Gems::Value() const
{
    return fmt::format("{}{}{}", fid, PARTS, gems);
}

std::optional<Gems> Gems::Read(std::string_view text)
{
    const Fields fields(text, PARTS);
    // The gems' text itself is asked for, so an empty second part is refused, unlike in Egg::Read.
    if (fields[1].empty())
        return std::nullopt;
    return Gems{fields.Int(0), std::string(fields[1])};
}

std::optional<Achievements> Achievements::Read(std::string_view text)
{
    return Achievements{core::toInt(text)};
}

} // namespace tovan::TickField
