#include "platform/host/TextLines.h"

#include "platform/core/Text.h"
#include "platform/host/Html.h"

namespace host {

namespace {

/// So that a text still fits a room that was made from its own measures.
constexpr double SLACK = 0.01;
/// Beyond this, Pango's whole numbers overflow.
constexpr double MAX_WIDTH = 1e6;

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
    shortened = pango_layout_is_ellipsized(layout.get());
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
    PangoAttrList* attributes = pango_attr_list_new();
    for (std::size_t i = 0; i < spans.size(); ++i)
        fonts::applyFormat(attributes, spans[i].format, spans[i].start,
                           i + 1 < spans.size() ? spans[i + 1].start : PANGO_ATTR_INDEX_TO_TEXT_END);
    fonts::hideControls(attributes, text);
    pango_layout_set_attributes(layout.get(), attributes);

    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (options.width && *options.width < MAX_WIDTH && (options.wrap || options.ellipsis)) {
        const double room = std::max(0.0, *options.width) + SLACK;
        if (options.wrap && _wrapsBetweenWords)
            keepWordsWhole(attributes, room);
        pango_layout_set_width(layout.get(), pango_units_from_double(room));
    }
    pango_attr_list_unref(attributes);
    if (options.ellipsis && !options.wrap)
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
}

void TextLayout::Lines::keepWordsWhole(PangoAttrList* attributes, double room)
{
    // Measured on lines as long as their paragraphs.
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    int count = 0;
    const PangoLogAttr* characters = pango_layout_get_log_attrs_readonly(layout.get(), &count);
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
            if (widthOf(*wordStart, offset) <= room) {
                PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
                whole->start_index = *wordStart;
                whole->end_index = offset;
                pango_attr_list_insert(words, whole);
            }
            wordStart.reset();
        }
        if (i + 1 < count)
            offset = g_utf8_next_char(text.data() + offset) - text.data();
    }
    pango_layout_set_attributes(layout.get(), words);
    pango_attr_list_unref(words);
}

double TextLayout::Lines::widthOf(std::size_t start, std::size_t end) const
{
    int lineNumber = 0;
    int x = 0;
    pango_layout_index_to_line_x(layout.get(), static_cast<int>(start), FALSE, &lineNumber, &x);
    int* ranges = nullptr;
    int rangeCount = 0;
    pango_layout_line_get_x_ranges(pango_layout_get_line_readonly(layout.get(), lineNumber), static_cast<int>(start),
                                   static_cast<int>(end), &ranges, &rangeCount);
    int units = 0;
    for (int i = 0; i < rangeCount; ++i)
        units += ranges[2 * i + 1] - ranges[2 * i];
    g_free(ranges);
    return pango_units_to_double(units);
}

void TextLayout::Lines::breakLines(const std::string& shown)
{
    pango_layout_set_text(layout.get(), shown.data(), static_cast<int>(shown.size()));
    lines.clear();
    double top = 0;
    for (GSList* node = pango_layout_get_lines_readonly(layout.get()); node; node = node->next) {
        Line line{static_cast<PangoLayoutLine*>(node->data)};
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
