#include "platform/host/TextLines.h"

#include "platform/core/Text.h"
#include "platform/host/Html.h"

#include <cstring>
#include <numeric>

namespace host {

namespace {

/// So that a text still fits a room that was made from its own measures.
constexpr double SLACK = 0.01;
/// Beyond this, Pango's whole numbers overflow.
constexpr double MAX_WIDTH = 1e6;
/// About fifty lines of Korean.
constexpr std::size_t PIECE_BYTES = 4096;

std::string wellFormed(std::string_view text)
{
    std::u32string characters = core::decodeUtf8(text);
    std::ranges::replace(characters, U'\0', U'\uFFFD');
    return core::encodeUtf8(characters);
}

double shareOfSpareRoom(TextAlign align)
{
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5 : 1;
}

} // namespace

TextLayout::Lines::Lines(std::string_view source, const TextFormat& format, const TextOptions& options) : base(format)
{
    if (options.html) {
        for (const TextRun& run : parseHtml(wellFormed(source), format, options.htmlClasses)) {
            spans.push_back({text.size(), run.format});
            text += run.text;
        }
    } else {
        text = wellFormed(source);
    }
    if (spans.empty())
        spans.push_back({0, format});

    configure(options);
    breakLines(text);
    shortened = std::ranges::any_of(
        paragraphs, [](const Paragraph& paragraph) { return pango_layout_is_ellipsized(paragraph.layout.get()); });
    if (options.wrap && options.ellipsis && options.height)
        shortenTo(*options.height, options.width);
    align(options.width);
}

const TextFormat& TextLayout::Lines::formatAt(std::size_t offset) const
{
    return spanAt(offset)->format;
}

void TextLayout::Lines::configure(const TextOptions& options)
{
    if (options.width && *options.width < MAX_WIDTH && (options.wrap || options.ellipsis)) {
        _room = std::max(0.0, *options.width) + SLACK;
        _keepsWordsWhole = options.wrap && _wrapsBetweenWords;
    }
    _ellipsizes = options.ellipsis && !options.wrap;
}

fonts::Layout TextLayout::Lines::layOutParagraph(const std::string& shown, std::size_t start, std::size_t end) const
{
    fonts::Layout paragraph = fonts::makeLayout();
    PangoAttrList* attributes = pango_attr_list_new();
    const auto first = spanAt(start);
    for (auto span = first; span != spans.end() && (span == first || span->start < end); ++span) {
        const auto next = span + 1;
        const bool last = next == spans.end() || next->start >= end;
        fonts::applyFormat(attributes, span->format, std::max(span->start, start) - start,
                           last ? PANGO_ATTR_INDEX_TO_TEXT_END : next->start - start);
    }
    pango_layout_set_text(paragraph.get(), shown.data() + start, static_cast<int>(end - start));
    pango_layout_set_attributes(paragraph.get(), attributes);
    pango_layout_set_wrap(paragraph.get(), PANGO_WRAP_WORD_CHAR);
    if (_room) {
        if (_keepsWordsWhole)
            keepWordsWhole(paragraph.get(), attributes);
        pango_layout_set_width(paragraph.get(), pango_units_from_double(*_room));
    }
    pango_attr_list_unref(attributes);
    if (_ellipsizes)
        pango_layout_set_ellipsize(paragraph.get(), PANGO_ELLIPSIZE_END);
    return paragraph;
}

void TextLayout::Lines::keepWordsWhole(PangoLayout* paragraph, PangoAttrList* attributes) const
{
    // Without a width, the paragraph is one line. Each character's width is put at its first byte, and added up.
    const char* text = pango_layout_get_text(paragraph);
    const auto bytes = static_cast<std::size_t>(std::strlen(text));
    std::vector<int> before(bytes + 1, 0);
    std::vector<int> widths;
    for (GSList* node = pango_layout_get_line_readonly(paragraph, 0)->runs; node; node = node->next) {
        auto* run = static_cast<PangoGlyphItem*>(node->data);
        widths.assign(run->item->num_chars, 0);
        pango_glyph_item_get_logical_widths(run, text, widths.data());
        const char* at = text + run->item->offset;
        for (const int width : widths) {
            before[at - text + 1] = width;
            at = g_utf8_next_char(at);
        }
    }
    std::partial_sum(before.begin(), before.end(), before.begin());
    const auto widthOf = [&](std::size_t start, std::size_t end) {
        return pango_units_to_double(before[end] - before[start]);
    };

    int count = 0;
    const PangoLogAttr* characters = pango_layout_get_log_attrs_readonly(paragraph, &count);
    // A word that may not break overflows its line, so one wider than the room keeps its breaks. Pango ignores a
    // list equal to the one it has, hence a new one.
    PangoAttrList* words = pango_attr_list_copy(attributes);
    std::optional<std::size_t> wordStart;
    std::size_t offset = 0;
    for (int i = 0; i < count; ++i) {
        const bool inWord = i + 1 < count && !characters[i].is_white;
        if (inWord && !wordStart) {
            wordStart = offset;
        } else if (!inWord && wordStart) {
            if (widthOf(*wordStart, offset) <= *_room) {
                PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
                whole->start_index = *wordStart;
                whole->end_index = offset;
                pango_attr_list_insert(words, whole);
            }
            wordStart.reset();
        }
        if (i + 1 < count)
            offset = g_utf8_next_char(text + offset) - text;
    }
    pango_layout_set_attributes(paragraph, words);
    pango_attr_list_unref(words);
}

void TextLayout::Lines::layOutPieces(const std::string& shown, std::size_t start, std::size_t end)
{
    // Keeping words whole gives each word a format, and Pango's break pass reads the text from its start up to each
    // format, which in one paragraph of many words costs the square of its length. A long paragraph is laid out a
    // piece at a time instead, each from the start of the last line of the one before, which is where the whole
    // paragraph would start that line too: what comes after a line's end does not change where it ends. A piece ends
    // at a space, so that its last word is measured whole.
    while (_keepsWordsWhole && end - start > PIECE_BYTES) {
        const std::size_t space = shown.find(' ', start + PIECE_BYTES);
        if (space >= end)
            break;
        fonts::Layout piece = layOutParagraph(shown, start, space);
        const auto* last =
            static_cast<PangoLayoutLine*>(g_slist_last(pango_layout_get_lines_readonly(piece.get()))->data);
        if (last->start_index == 0)
            break;
        const std::size_t next = start + static_cast<std::size_t>(last->start_index);
        paragraphs.push_back({start, next, std::move(piece)});
        start = next;
    }
    paragraphs.push_back({start, end, layOutParagraph(shown, start, end)});
}

void TextLayout::Lines::breakLines(const std::string& shown)
{
    paragraphs.clear();
    lines.clear();
    for (std::size_t start = 0;;) {
        int delimiter = 0;
        int next = 0;
        pango_find_paragraph_boundary(shown.data() + start, static_cast<int>(shown.size() - start), &delimiter, &next);
        layOutPieces(shown, start, start + delimiter);
        if (delimiter == next)
            break;
        start += next;
    }

    double top = 0;
    for (const Paragraph& paragraph : paragraphs) {
        const bool piece = paragraph.end - paragraph.start < std::strlen(pango_layout_get_text(paragraph.layout.get()));
        for (GSList* node = pango_layout_get_lines_readonly(paragraph.layout.get()); node; node = node->next) {
            Line line{static_cast<PangoLayoutLine*>(node->data), paragraph.start};
            if (piece && line.start() >= paragraph.end)
                break;
            auto span = spanAt(line.start());
            double size = span->format.size;
            for (; span != spans.end() && span->start < line.end(); ++span)
                size = std::max(size, span->format.size);

            PangoRectangle extent;
            pango_layout_line_get_extents(line.glyphs, nullptr, &extent);
            line.box = {0, top, pango_units_to_double(extent.width), size * (fonts::ASCENT + fonts::DESCENT)};
            line.baseline = top + size * fonts::ASCENT;
            top = line.box.bottom() + base.leading;
            lines.push_back(line);
        }
    }
}

void TextLayout::Lines::shortenTo(double height, std::optional<double> room)
{
    std::size_t kept = 1;
    while (kept < lines.size() && lines[kept].box.bottom() <= height + SLACK)
        ++kept;
    std::u32string shown = core::decodeUtf8(text.substr(0, lines[kept - 1].end()));
    // After a word that is kept whole, the "…" stays on the word's line, which may then be too wide rather than one
    // line too many.
    const auto tooWide = [&] { return room && lines.back().box.width > std::max(0.0, *room) + SLACK; };
    while (lines.size() > kept || (shortened && tooWide())) {
        shortened = true;
        shown.erase(shown.find_last_not_of(U' ') + 1);
        breakLines(core::encodeUtf8(shown + U'…'));
        if (shown.empty())
            break;
        shown.pop_back();
    }
}

void TextLayout::Lines::align(std::optional<double> room)
{
    if (!room || !std::isfinite(*room))
        room = std::ranges::max(lines, {}, [](const Line& line) { return line.box.width; }).box.width;
    for (Line& line : lines) {
        line.box.x = (*room - line.box.width) * shareOfSpareRoom(formatAt(line.start()).align);
        bounds = &line == &lines.front() ? line.box : bounds.united(line.box);
    }
}

std::vector<TextLayout::Lines::Span>::const_iterator TextLayout::Lines::spanAt(std::size_t offset) const
{
    return std::ranges::upper_bound(spans, offset, {}, &Span::start) - 1;
}

} // namespace host
