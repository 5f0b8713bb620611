#include "platform/host/TextLines.h"

#include "platform/core/Text.h"
#include "platform/host/Html.h"

#include <cstdlib>
#include <cstring>

namespace host {

namespace {

/// So that a text still fits a room that was made from its own measures.
constexpr double SLACK = 0.01;
/// Beyond this, Pango's whole numbers overflow.
constexpr double MAX_WIDTH = 1e6;
/// About fifty lines of Korean, or seventy of English.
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
    fonts::hideControls(attributes, std::string_view(shown).substr(start, end - start));
    pango_layout_set_text(paragraph.get(), shown.data() + start, static_cast<int>(end - start));
    pango_layout_set_attributes(paragraph.get(), attributes);
    pango_layout_set_wrap(paragraph.get(), PANGO_WRAP_WORD_CHAR);
    if (_room) {
        pango_layout_set_width(paragraph.get(), pango_units_from_double(*_room));
        if (_keepsWordsWhole)
            keepWordsWhole(paragraph.get(), attributes);
    }
    pango_attr_list_unref(attributes);
    if (_ellipsizes)
        pango_layout_set_ellipsize(paragraph.get(), PANGO_ELLIPSIZE_END);
    return paragraph;
}

void TextLayout::Lines::keepWordsWhole(PangoLayout* paragraph, PangoAttrList* attributes) const
{
    // A word runs up to white space, as Pango tells it. One of a single character has nowhere to break.
    const char* text = pango_layout_get_text(paragraph);
    struct Word {
        int start;
        int end;
        bool breaks = false;
    };
    std::vector<Word> words;
    const char* wordStart = nullptr;
    for (const char* at = text;; at = g_utf8_next_char(at)) {
        const bool inWord = *at && !g_unichar_isspace(g_utf8_get_char(at));
        if (inWord && !wordStart) {
            wordStart = at;
        } else if (!inWord && wordStart) {
            if (g_utf8_next_char(wordStart) != at)
                words.push_back({static_cast<int>(wordStart - text), static_cast<int>(at - text)});
            wordStart = nullptr;
        }
        if (!*at)
            break;
    }
    const auto keepWhole = [&] {
        // Pango ignores a list equal to the one it has, hence a new one.
        PangoAttrList* kept = pango_attr_list_copy(attributes);
        for (const Word& word : words) {
            if (word.breaks)
                continue;
            PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
            whole->start_index = word.start;
            whole->end_index = word.end;
            pango_attr_list_insert(kept, whole);
        }
        pango_layout_set_attributes(paragraph, kept);
        pango_attr_list_unref(kept);
    };
    keepWhole();

    // A word that may not break overflows its line, so one wider than the room keeps its breaks. Only such a word
    // makes a line too wide, which measuring the words of those lines alone finds.
    const int room = pango_layout_get_width(paragraph);
    bool anyBreaks = false;
    auto word = words.begin();
    for (GSList* node = pango_layout_get_lines_readonly(paragraph); node; node = node->next) {
        auto* line = static_cast<PangoLayoutLine*>(node->data);
        const int lineEnd = line->start_index + line->length;
        PangoRectangle extent;
        pango_layout_line_get_extents(line, nullptr, &extent);
        for (; word != words.end() && word->start < lineEnd; ++word) {
            if (extent.width <= room)
                continue;
            int left = 0;
            int right = 0;
            pango_layout_line_index_to_x(line, word->start, FALSE, &left);
            pango_layout_line_index_to_x(line, static_cast<int>(g_utf8_prev_char(text + word->end) - text), TRUE,
                                         &right);
            word->breaks = std::abs(right - left) > room;
            anyBreaks = anyBreaks || word->breaks;
        }
    }
    if (anyBreaks)
        keepWhole();
}

void TextLayout::Lines::layOutPieces(const std::string& shown, std::size_t start, std::size_t end)
{
    // Pango's break pass reads the text from its start up to each format, which in one paragraph of many formats, or
    // of many words kept whole, costs the square of its length. A long paragraph that wraps is laid out a piece at a
    // time instead, each from the start of the last line of the one before, which is where the whole paragraph would
    // start that line too: what comes after a line's end does not change where it ends. A piece ends at a space, so
    // that its last word is whole.
    while (_room && !_ellipsizes && end - start > PIECE_BYTES) {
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
