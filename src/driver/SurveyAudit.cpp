/*
 * Turns the inks that the survey gathered into a list of layout problems. Inks whose drawer lies
 * under a pop-up are set aside first. Each of the rest is checked alone, against its owner's box
 * and the canvas and for shortening and missing characters; then the pairs are checked for
 * overlap. The free functions measure the rectangles and word the messages, and audit() changes
 * nothing in the survey.
 */
#include "driver/Survey.h"
#include "platform/core/Text.h"
#include "platform/ui/Kit.h"

#include <fmt/format.h>

namespace driver {

namespace {

using Map = core::Value::Map;

/// Units by which letters may pass an edge, or overlap each way, before the audit minds: antialiasing reaches as far.
constexpr double INK_TOLERANCE = 1;
/// Of a line's height, by which its letters may pass the top or bottom of their own control's box, as marks stacked
/// over or under a letter do.
constexpr double MARKS_TOLERANCE = 0.1;
/// Letters of a text that the audit quotes in a message.
constexpr std::size_t QUOTED_LETTERS = 40;

std::string inQuotes(std::string_view text)
{
    // Counts bytes, while the loop counts letters. Each round steps over a lead byte and the UTF-8
    // continuation bytes (binary 10xxxxxx) after it, so a two-byte "é" is one letter and is never
    // split.
    std::size_t end = 0;
    for (std::size_t letters = 0; end < text.size() && letters < QUOTED_LETTERS; ++letters)
        do
            ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    // The mark follows only if bytes are left: 40 letters are quoted whole, 41 as the first 40 and
    // "…". Line breaks become spaces to keep the message on one line.
    return fmt::format("\"{}{}\"", core::replaceAll(text.substr(0, end), "\n", " "), end < text.size() ? "…" : "");
}

/// As "U+0378, U+0379".
std::string codesOf(std::u32string_view characters)
{
    // Pads to four hexadecimal digits but does not cut longer codes: 0x378 gives U+0378 and
    // 0x1F600 gives U+1F600.
    std::vector<std::string> codes;
    for (const char32_t character : characters)
        codes.push_back(fmt::format("U+{:04X}", static_cast<std::uint32_t>(character)));
    return core::join(codes, ", ");
}

// Gives edges, where rectValue() gives origin and size: x 10 with width 5 reads "x 10.0 to 15.0".
std::string span(const core::Rect& rect)
{
    return fmt::format("x {:.1f} to {:.1f}, y {:.1f} to {:.1f}", rect.x, rect.right(), rect.y, rect.bottom());
}

Map rectValue(const core::Rect& rect)
{
    return {
        {"x", toTenths(rect.x)}, {"y", toTenths(rect.y)}, {"w", toTenths(rect.width)}, {"h", toTenths(rect.height)}};
}

// The list must not be empty; addInk() sees to that for the lines of an ink.
core::Rect unionOf(const std::vector<core::Rect>& rects)
{
    core::Rect all = rects.front();
    for (const core::Rect& rect : rects)
        all = all.united(rect);
    return all;
}

/// How far the ink passes each edge of the room, as "left by 3.0, bottom by 1.5", or nothing.
std::string overhang(const core::Rect& ink, const core::Rect& room, double upOrDown = INK_TOLERANCE)
{
    // Each distance is positive where the ink lies outside and negative where it lies inside. With
    // the room's left edge at 10 and the ink's at 7, the left side passes by 3.
    std::vector<std::string> sides;
    const std::tuple<const char*, double, double> passes[] = {{"left", room.x - ink.x, INK_TOLERANCE},
                                                              {"right", ink.right() - room.right(), INK_TOLERANCE},
                                                              {"top", room.y - ink.y, upOrDown},
                                                              {"bottom", ink.bottom() - room.bottom(), upOrDown}};
    // A distance equal to the tolerance still passes, so an empty result means that the ink fits.
    for (const auto& [side, by, tolerance] : passes)
        if (by > tolerance)
            sides.push_back(fmt::format("{} by {:.1f}", side, by));
    return core::join(sides, ", ");
}

/// The first lines of two texts whose letters overlap.
std::optional<std::pair<core::Rect, core::Rect>> overlapOf(const auto& one, const auto& other)
{
    // The common part must exceed the tolerance both ways: lines that share 20 units of width but
    // 0.8 of height do not count. The whole lines are returned, and the caller intersects them
    // again for its message.
    for (const core::Rect& a : one.lines)
        for (const core::Rect& b : other.lines)
            if (const core::Rect common = a.intersection(b);
                common.width > INK_TOLERANCE && common.height > INK_TOLERANCE)
                return std::pair(a, b);
    return {};
}

} // namespace

core::Value Survey::audit() const
{
    // Asks about the object that draws the letters, not the one that owns the text. Without a kit
    // nothing is covered.
    const auto covered = [](const Ink& ink) {
        return ui::Kit::exists() && ui::Kit::current().popUps().covers(*ink.drawer);
    };
    const core::Rect canvas{0, 0, _stage.stageWidth(), _stage.stageHeight()};
    core::Value::List problems;
    const auto addProblem = [&](std::string_view kind, core::Value::List texts, core::Value::List places,
                                std::string message) {
        problems.emplace_back(Map{{"problem", std::string(kind)},
                                  {"texts", std::move(texts)},
                                  {"ink", std::move(places)},
                                  {"message", std::move(message)}});
    };

    // Points into _inks, which stays unchanged throughout this const method.
    std::vector<const Ink*> shown;
    for (const Ink& ink : _inks)
        if (!covered(ink))
            shown.push_back(&ink);

    for (const Ink* ink : shown) {
        const Sight& owner = _sights[ink->owner];
        const core::Rect letters = unionOf(ink->lines);
        // The mean height, gaps included: two lines of 20 with 4 between them span 44 and give 22,
        // which lets marks pass the top or bottom by 2.2.
        const double lineHeight = letters.height / static_cast<double>(ink->lines.size());
        // Lines under 10 units high keep the plain tolerance of 1, as do the left and right sides
        // at any height. The box is the owner's unclipped one. An object that draws its own text
        // is not held against its own box.
        if (const std::string sides =
                overhang(letters, owner.box, std::max(INK_TOLERANCE, MARKS_TOLERANCE * lineHeight));
            !sides.empty() && owner.object != ink->drawer)
            addProblem("box", {owner.text}, {rectValue(letters)},
                       fmt::format("{} leaves its box ({}) at the {}: its letters lie at {}", inQuotes(owner.text),
                                   span(owner.box), sides, span(letters)));
        // Can find something because ink is not clipped at the canvas: on a canvas 570 wide,
        // letters that reach 573 leave it "right by 3.0".
        if (const std::string sides = overhang(letters, canvas); !sides.empty())
            addProblem("canvas", {owner.text}, {rectValue(letters)},
                       fmt::format("{} leaves the canvas ({:.0f} by {:.0f}) at the {}: its letters lie at {}",
                                   inQuotes(owner.text), canvas.width, canvas.height, sides, span(letters)));
        if (ink->drawer->isTextShortened())
            addProblem("shortened", {owner.text}, {rectValue(letters)},
                       fmt::format("{} is cut short with \"…\" to fit its box ({}): its letters lie at {}",
                                   inQuotes(owner.text), span(owner.box), span(letters)));
        if (!ink->missing.empty())
            addProblem("missing", {owner.text}, {rectValue(letters)},
                       fmt::format("{} holds characters that no font has, which show as boxes ({}): its letters lie "
                                   "at {}",
                                   inQuotes(owner.text), codesOf(ink->missing), span(letters)));
    }

    // Starting after the first ink takes each pair once and never sets an ink against itself.
    for (auto one = shown.begin(); one != shown.end(); ++one)
        for (auto other = std::next(one); other != shown.end(); ++other) {
            const Ink& first = **one;
            const Ink& second = **other;
            // Inks with one owner are parts of the same text, so they may overlap. The badge test
            // has a direction and is therefore made both ways.
            if (first.owner == second.owner || isBadgeOn(first, second) || isBadgeOn(second, first))
                continue;
            if (const auto meeting = overlapOf(first, second)) {
                const auto& [a, b] = *meeting;
                const std::string& firstText = _sights[first.owner].text;
                const std::string& secondText = _sights[second.owner].text;
                // One problem per pair, with the first two lines that meet, however many others
                // do.
                addProblem("overlap", {firstText, secondText}, {rectValue(a), rectValue(b)},
                           fmt::format("{} at {} and {} at {} overlap at {}", inQuotes(firstText), span(a),
                                       inQuotes(secondText), span(b), span(a.intersection(b))));
            }
        }
    return Map{{"problems", std::move(problems)}};
}

// Climbs from the first text's sight towards the root. For a "3" in a badge on a "Shop" button, it
// passes the badge, then meets the button and gives true; with the two swapped it gives false.
bool Survey::isBadgeOn(const Ink& one, const Ink& other) const
{
    const scene::DisplayObject* carrier = _sights[other.owner].object;
    bool inBadge = false;
    for (const scene::DisplayObject* inside = _sights[one.owner].object; inside; inside = inside->parent()) {
        // Tested before the badge check, so a carrier that is itself a badge does not excuse the
        // texts inside it.
        if (inside == carrier)
            return inBadge;
        if (const auto* control = dynamic_cast<const ui::Control*>(inside); control && control->isBadge())
            inBadge = true;
    }
    // The other's control is no ancestor, so a badge met on the way does not count.
    return false;
}

} // namespace driver
