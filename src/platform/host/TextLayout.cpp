/*
 * Answers questions about a text that is already laid out: its measures, its missing characters
 * and where carets stand. The constructor does all the work by building one constant `Lines`,
 * which copies of the layout share and the other methods only read. Caret positions are byte
 * offsets; `caretAt` finds a line, asks Pango for the character and leaves stepping over it to
 * `nextCaret`, which, like `previousCaret`, searches a list of stops built anew at each call.
 */
#include "platform/host/TextLayout.h"

#include "platform/core/Text.h"
#include "platform/host/TextLines.h"

namespace host {

namespace {

/// Every offset at which a caret may stand, in order.
template <class Paragraphs>
std::vector<std::size_t> caretStops(const Paragraphs& paragraphs)
{
    std::vector<std::size_t> stops;
    for (const auto& paragraph : paragraphs) {
        int count = 0;
        const PangoLogAttr* characters = pango_layout_get_log_attrs_readonly(paragraph.layout.get(), &count);
        const char* text = pango_layout_get_text(paragraph.layout.get());
        // A paragraph's start, and its end before its delimiter, are always stops; a piece's end is the next one's
        // start.
        stops.push_back(paragraph.start);
        const char* at = text;
        // Pango gives one more attribute than there are characters; the last stands for the end of
        // the text.
        for (int i = 1; i < count; ++i) {
            at = g_utf8_next_char(at);
            const std::size_t offset = paragraph.start + (at - text);
            // A piece is laid out past its end, and those further stops are the next piece's. A
            // whole paragraph reaches its end only at the last attribute, which is kept.
            if (offset >= paragraph.end && i + 1 < count)
                break;
            if (characters[i].is_cursor_position || i + 1 == count)
                stops.push_back(offset);
        }
    }
    return stops;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, const TextOptions& options)
    : _lines(std::make_shared<Lines>(text, format, options))
{
}

void TextLayout::setLanguage(std::string_view language)
{
    fonts::setLanguage(language);
    const std::string tag = core::asciiLower(language);
    // "ko_KR.UTF-8" is cut to "ko", while "kok" stays whole and does not match. `Lines` reads the
    // flag as it is built, so existing layouts keep their breaks.
    _wrapsBetweenWords = tag.substr(0, tag.find_first_of("-_.@")) == "ko";
}

const std::string& TextLayout::plainText() const
{
    // Still the whole text when the lines show a shortened one.
    return _lines->text;
}

core::Size TextLayout::size() const
{
    // `bounds` may be wider than any line: in a room of 100, a left and a right aligned line of 40
    // each span 100, yet the widest is 40.
    double widest = 0;
    for (const Lines::Line& line : _lines->lines)
        widest = std::max(widest, line.box.width);
    return {widest, _lines->bounds.height};
}

core::Rect TextLayout::bounds() const
{
    return _lines->bounds;
}

double TextLayout::baseline() const
{
    return _lines->lines.front().baseline;
}

int TextLayout::lineCount() const
{
    return static_cast<int>(_lines->lines.size());
}

bool TextLayout::isShortened() const
{
    return _lines->shortened;
}

std::u32string TextLayout::missingCharacters() const
{
    std::u32string missing;
    for (const Lines::Line& line : _lines->lines)
        for (GSList* node = line.glyphs->runs; node; node = node->next) {
            const PangoGlyphString* glyphs = static_cast<PangoGlyphItem*>(node->data)->glyphs;
            for (int i = 0; i < glyphs->num_glyphs; ++i) {
                const PangoGlyph glyph = glyphs->glyphs[i].glyph;
                // A glyph that no font has is its character's code plus the flag: 0x1000E000
                // stands for U+E000. The mark for invalid input has that bit set too, so it is
                // ruled out by name.
                const char32_t character = glyph & ~PANGO_GLYPH_UNKNOWN_FLAG;
                if ((glyph & PANGO_GLYPH_UNKNOWN_FLAG) && glyph != PANGO_GLYPH_INVALID_INPUT &&
                    missing.find(character) == missing.npos)
                    missing += character;
            }
        }
    return missing;
}

core::Rect TextLayout::caretRect(std::size_t offset) const
{
    // The last line that starts at or before the offset, so a caret at a wrap stands on the lower
    // line. The first line starts at 0, which keeps the step back in range.
    const Lines::Line& line = *(std::ranges::upper_bound(_lines->lines, offset, {}, &Lines::Line::start) - 1);
    double x = line.box.width;
    if (offset < line.end()) {
        int units = 0;
        pango_layout_line_index_to_x(line.glyphs, static_cast<int>(offset - line.offset), FALSE, &units);
        x = pango_units_to_double(units);
    }
    return {line.box.x + x, line.box.y, 0, line.box.height};
}

std::size_t TextLayout::caretAt(core::Point point) const
{
    const auto& lines = _lines->lines;
    // Leaving the last line out of the search makes it the answer for a point below the text.
    const Lines::Line& line = *std::find_if(lines.begin(), lines.end() - 1,
                                            [&](const Lines::Line& each) { return point.y < each.box.bottom(); });
    // One unit beyond an edge is enough to count as outside, and keeps a far point within Pango's
    // whole numbers.
    const double x = std::clamp(point.x - line.box.x, -1.0, line.box.width + 1);
    int offset = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(line.glyphs, pango_units_from_double(x), &offset, &trailing);
    // On the far half of a two-byte "é" at offset 3, the caret goes to 5.
    return trailing > 0 ? nextCaret(line.offset + offset) : line.offset + offset;
}

std::size_t TextLayout::nextCaret(std::size_t offset) const
{
    const auto stops = caretStops(_lines->paragraphs);
    // The stops are those of the text as shown, where "…" takes three bytes: "abc" shown as "ab…"
    // has stops 0, 1, 2 and 5, and 5 is cut to 3.
    return std::min(*std::upper_bound(stops.begin(), stops.end() - 1, offset), _lines->text.size());
}

std::size_t TextLayout::previousCaret(std::size_t offset) const
{
    const auto stops = caretStops(_lines->paragraphs);
    // Searching from the second stop on makes the first one its own predecessor.
    return *(std::lower_bound(stops.begin() + 1, stops.end(), offset) - 1);
}

} // namespace host
