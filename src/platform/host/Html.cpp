/*
 * Turns loosely written HTML into runs of formatted text. `HtmlReader` eats its view of the text
 * from the front, one tag, reference, space or stretch of text at a time, and keeps a stack of
 * open elements whose top gives the format for new text. Spaces and block breaks are only noted
 * when met, and `write` pays them once more text comes. Broken markup is read as well as it can
 * be, not refused.
 */
#include "platform/host/Html.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <map>
#include <set>
#include <utility>

namespace host {

namespace {

constexpr std::string_view SPACES = " \t\r\n\f";
constexpr std::size_t MAX_NESTING = 64;
// Counts from `&` to `;`: "&#x10FFFF;", the highest character, is exactly 10 long.
constexpr std::size_t MAX_REFERENCE_LENGTH = 10;
constexpr double MIN_FONT_SIZE = 4;
constexpr double MAX_FONT_SIZE = 127;

const std::map<std::string_view, char32_t> NAMED_CHARACTERS = {
    {"amp", U'&'},   {"lt", U'<'},    {"gt", U'>'},    {"quot", U'"'},  {"apos", U'\''}, {"nbsp", U'\u00A0'},
    {"copy", U'©'},  {"reg", U'®'},   {"trade", U'™'}, {"ndash", U'–'}, {"mdash", U'—'}, {"hellip", U'…'},
    {"lsquo", U'‘'}, {"rsquo", U'’'}, {"ldquo", U'“'}, {"rdquo", U'”'}, {"bull", U'•'},  {"times", U'×'},
};
const std::map<std::string_view, double> HEADING_SCALES = {{"h1", 1.5}, {"h2", 1.3}, {"h3", 1.15},
                                                           {"h4", 1},   {"h5", 1},   {"h6", 1}};
const std::map<std::string_view, TextAlign> ALIGNMENTS = {
    {"left", TextAlign::Left}, {"center", TextAlign::Centre}, {"right", TextAlign::Right}};
const std::set<std::string_view> BLOCKS = {"p", "div", "center", "li", "ul", "ol", "tr"};
const std::set<std::string_view> HIDDEN = {"script", "style", "head"};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// Removes and returns what comes before the position; all, if that is beyond the end.
std::string_view take(std::string_view& text, std::size_t position)
{
    const std::string_view taken = text.substr(0, position);
    text.remove_prefix(taken.size());
    return taken;
}

std::optional<char32_t> characterNamed(std::string_view name)
{
    if (const auto named = NAMED_CHARACTERS.find(name); named != NAMED_CHARACTERS.end())
        return named->second;
    if (!name.starts_with('#'))
        return {};
    const bool isHex = name.starts_with("#x") || name.starts_with("#X");
    const double code = core::parseInt(name.substr(isHex ? 2 : 1), isHex ? 16 : 10);
    // Zero, surrogates and numbers past the last character become U+FFFD, and so would a NaN,
    // which fails the first test.
    const bool isCharacter = code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return isCharacter ? static_cast<char32_t>(code) : U'\uFFFD';
}

struct Tag {
    std::string name;
    bool closes = false;
    // The values point into the text being parsed, so that must outlive the tag; keys are in lower
    // case.
    std::map<std::string, std::string_view> attributes;

    std::string_view operator[](const std::string& key) const
    {
        const auto found = attributes.find(key);
        return found == attributes.end() ? std::string_view() : core::trim(found->second);
    }
};

std::string_view takeAttributeValue(std::string_view& html)
{
    take(html, html.find_first_not_of(SPACES));
    if (!html.starts_with('"') && !html.starts_with('\''))
        return take(html, html.find_first_of(" \t\r\n>"));
    const std::string_view quote = take(html, 1);
    // A `>` between quotes belongs to the value. With no closing quote the rest of the text is
    // taken.
    const std::string_view value = take(html, html.find(quote));
    take(html, 1);
    return value;
}

Tag takeTag(std::string_view& html)
{
    Tag tag{.closes = html.starts_with("</")};
    take(html, tag.closes ? 2 : 1);
    tag.name = core::asciiLower(take(html, html.find_first_of(" \t\r\n/>")));
    while (take(html, html.find_first_not_of(" \t\r\n/")), !html.empty() && !html.starts_with('>')) {
        // A stray `=` gives an empty key but is then consumed, so the loop always moves on. A key
        // without a value is dropped, and of two alike the last counts.
        const std::string key = core::asciiLower(take(html, html.find_first_of(" \t\r\n/>=")));
        take(html, html.find_first_not_of(SPACES));
        if (html.starts_with('=')) {
            take(html, 1);
            tag.attributes[key] = takeAttributeValue(html);
        }
    }
    take(html, 1);
    return tag;
}

void applyFont(const Tag& tag, TextFormat& format)
{
    if (!tag["face"].empty())
        format.font = tag["face"];
    if (const double size = core::parseFloat(tag["size"]); std::isfinite(size)) {
        const bool isRelative = tag["size"].starts_with('+') || tag["size"].starts_with('-');
        format.size = std::clamp(isRelative ? format.size + size : size, MIN_FONT_SIZE, MAX_FONT_SIZE);
    }
    if (const std::string_view colour = tag["color"]; colour.starts_with('#')) {
        const std::uint32_t rgb = core::toUint(core::parseInt(colour.substr(1, 6), 16));
        const bool isShort = colour.size() == 4;
        // A short colour doubles each digit: #F80 is spread to 0x0F0800, and times 0x11 that is
        // 0xFF8800.
        format.colour = isShort ? ((rgb & 0xF00) << 8 | (rgb & 0xF0) << 4 | (rgb & 0xF)) * 0x11 : rgb;
    }
}

TextFormat formatWithin(const Tag& tag, TextFormat format, const HtmlClasses& classes)
{
    // A class replaces the whole format, inherited parts included, so it must come before the
    // tag's own effects, which build on it.
    if (const auto styled = classes.find(tag["class"]); styled != classes.end())
        format = styled->second;
    const std::string& name = tag.name;
    format.bold |= name == "b" || name == "strong" || HEADING_SCALES.contains(name);
    format.italic |= name == "i" || name == "em";
    format.underline |= name == "u";
    if (name == "font")
        applyFont(tag, format);
    if (HEADING_SCALES.contains(name))
        format.size = std::min(format.size * HEADING_SCALES.at(name), MAX_FONT_SIZE);
    const std::string align = name == "center" ? name : core::asciiLower(tag["align"]);
    if (name != "img" && ALIGNMENTS.contains(align))
        format.align = ALIGNMENTS.at(align);
    return format;
}

// `_open` holds the base format at the bottom, never closed, so `_open.back()` always exists. The
// reader keeps a view and a reference, so the text and the classes must outlive it.
class HtmlReader {
public:
    HtmlReader(std::string_view html, const TextFormat& base, const HtmlClasses& classes)
        : _html(html), _classes(classes), _open{{"", base}}
    {
    }

    std::vector<TextRun> read()
    {
        // Every branch takes at least one character, so the loop ends. The last searches from
        // position 1, which lets the `<` of "1 < 2" through as text.
        while (!_html.empty()) {
            if (_html.starts_with("<!--"))
                skipPast("-->");
            else if (_html.starts_with("<!") || _html.starts_with("<?"))
                skipPast(">");
            else if (_html.size() > 1 && _html[0] == '<' && (isLetter(_html[1]) || _html[1] == '/'))
                handle(takeTag(_html));
            else if (_html[0] == '&')
                write(takeReference());
            else if (SPACES.find(_html[0]) != SPACES.npos)
                takeSpace();
            else
                write(take(_html, _html.find_first_of("<& \t\r\n\f", 1)));
        }
        return std::move(_runs);
    }

private:
    struct Element {
        std::string name;
        TextFormat format;
    };

    void skipPast(std::string_view end)
    {
        take(_html, _html.find(end));
        take(_html, end.size());
    }

    void takeSpace()
    {
        take(_html, 1);
        // Of several spaces only the first counts, with the format it stood in: when an underlined
        // "a " is followed by a plain " b", the gap is underlined.
        if (!_atLineStart && !_owedSpace)
            _owedSpace = _open.back().format;
    }

    std::string takeReference()
    {
        const std::size_t end = _html.substr(0, MAX_REFERENCE_LENGTH).find(';');
        const auto character = end == _html.npos ? std::nullopt : characterNamed(_html.substr(1, end - 1));
        // An `&` that starts no known reference stands for itself, as in "AT&T", and what follows
        // is read as usual.
        if (!character)
            return std::string(take(_html, 1));
        take(_html, end + 1);
        return core::encodeUtf8(std::u32string(1, *character));
    }

    void handle(const Tag& tag)
    {
        if (HIDDEN.contains(tag.name) && !tag.closes)
            return skipContentOf(tag.name);
        if (tag.name == "br")
            return breakLine();
        // Set at both ends of a block but paid once, so two paragraphs have one break between
        // them, not two.
        if (BLOCKS.contains(tag.name) || HEADING_SCALES.contains(tag.name))
            _owesBreak = !_atLineStart;
        if (tag.closes)
            close(tag.name);
        else if (tag.name != "img" && _open.size() < MAX_NESTING)
            _open.push_back({tag.name, formatWithin(tag, _open.back().format, _classes)});
        if (tag.name == "li" && !tag.closes)
            write("•\u00A0");
    }

    void skipContentOf(const std::string& name)
    {
        // Tags inside are not parsed, only closing ones are looked at; an unclosed element hides
        // the rest of the text.
        do
            take(_html, _html.find("</"));
        while (!_html.empty() && takeTag(_html).name != name);
    }

    /// Also closes whatever was left open inside it.
    void close(const std::string& name)
    {
        // The search starts at the innermost element and stops above the base. Closing the outer
        // of two drops both, and a name that is not open changes nothing.
        for (std::size_t depth = _open.size() - 1; depth > 0; --depth)
            if (_open[depth].name == name)
                return _open.resize(depth);
    }

    void breakLine()
    {
        _owedSpace.reset();
        // This also pays an owed break, so a `br` after a paragraph leaves an empty line. `write`
        // clears `_atLineStart`, so it is set afterwards.
        write("\n");
        _atLineStart = true;
    }

    /// Breaks and spaces are owed until more text comes, so none is left at the end.
    void write(std::string_view text)
    {
        // A break is owed only once text has been written, so `_runs` cannot be empty here. The
        // break wins over an owed space.
        if (std::exchange(_owesBreak, false))
            _runs.back().text += '\n';
        else if (_owedSpace)
            append(" ", *_owedSpace);
        _owedSpace.reset();
        append(text, _open.back().format);
        _atLineStart = false;
    }

    void append(std::string_view text, const TextFormat& format)
    {
        if (_runs.empty() || _runs.back().format != format)
            _runs.push_back({"", format});
        _runs.back().text += text;
    }

    std::string_view _html;
    const HtmlClasses& _classes;
    std::vector<Element> _open;
    std::vector<TextRun> _runs;
    std::optional<TextFormat> _owedSpace;
    bool _owesBreak = false;
    bool _atLineStart = true;
};

} // namespace

std::vector<TextRun> parseHtml(std::string_view html, const TextFormat& base, const HtmlClasses& classes)
{
    return HtmlReader(html, base, classes).read();
}

std::string htmlToPlainText(std::string_view html)
{
    std::string text;
    // The formats only decide where runs part, so an empty base gives the same characters.
    for (const TextRun& run : parseHtml(html, {}))
        text += run.text;
    return text;
}

} // namespace host
