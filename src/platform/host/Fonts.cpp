/*
 * Builds the Pango layouts and attributes for the game's text. `applyFormat` adds a format's
 * attributes for a stretch of bytes, and `hideControls` adds those that blank out control
 * characters. The language chosen by `setLanguage` is shared state that `applyFormat` reads on
 * each call, so attribute lists filled earlier keep the fonts they had.
 */
#include "platform/host/Fonts.h"

#include "platform/core/Text.h"

#include <hb-ot.h>

namespace host::fonts {

namespace {

/// The family's regular weight is too thin to read on water.
constexpr const char* REGULAR_FAMILY = "Quicksand Medium";
constexpr const char* BOLD_FAMILY = "Quicksand";
constexpr const char* FALLBACK_FAMILIES = ",Noto Sans,Noto Sans Thai,Noto Sans CJK ";
constexpr double MIN_SIZE = 1;
constexpr double MAX_SIZE = 1000;

// Chinese, Japanese and Korean share code points for Han characters but draw many of them
// differently, so the language picks the font's region.
struct HanForms {
    std::string_view languagePrefix;
    const char* region;
    const char* language;
};

/// The first that matches counts.
constexpr HanForms HAN_FORMS[] = {
    {"ja", "JP", "ja"},       {"ko", "KR", "ko"},    {"zh-tw", "TC", "zh-tw"}, {"zh-hant", "TC", "zh-tw"},
    {"zh-hk", "HK", "zh-hk"}, {"zh", "SC", "zh-cn"}, {"", "SC", "en"},
};

const HanForms* hanForms = std::end(HAN_FORMS) - 1;

// The named font itself is not used; only a hint of weight in its name counts, so "Arial-BoldMT"
// gives bold.
bool isHeavy(const std::string& fontName)
{
    const std::string name = core::asciiLower(fontName);
    const auto words = {"bold", "black", "heavy", "700", "800", "900"};
    return std::ranges::any_of(words, [&](const char* word) { return core::contains(name, word); });
}

PangoContext* makeContext()
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Glyphs keep fractional positions; rounded ones would make the text's width vary with its
    // scale.
    pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

/// The length of the control character that starts at `at`, or 0.
std::size_t controlAt(std::string_view text, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F)
        return 1;
    // C1 is U+0080 to U+009F, which UTF-8 writes as C2 80 to C2 9F.
    if (byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[at + 1]) <= 0x9F)
        return 2;
    return 0;
}

} // namespace

Layout makeLayout()
{
    static PangoContext* const context = makeContext();
    return {pango_layout_new(context), g_object_unref};
}

// The foreground set here is a key, not a real colour: 0x336699 with underline becomes 0x33,
// 0x6699 and 1, so a change of either parts the runs.
void applyFormat(PangoAttrList* attributes, const TextFormat& format, std::size_t start, std::size_t end)
{
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = start;
        attribute->end_index = end;
        // The list takes ownership of the attribute.
        pango_attr_list_insert(attributes, attribute);
    };
    const bool bold = format.bold || isHeavy(format.font);
    const std::string family = bold ? BOLD_FAMILY : REGULAR_FAMILY;
    // For Japanese in regular weight this reads "Quicksand Medium,Noto Sans,Noto Sans Thai,Noto
    // Sans CJK JP".
    add(pango_attr_family_new((family + FALLBACK_FAMILIES + hanForms->region).c_str()));
    add(pango_attr_language_new(pango_language_from_string(hanForms->language)));
    add(pango_attr_size_new_absolute(pango_units_from_double(std::clamp(format.size, MIN_SIZE, MAX_SIZE))));
    add(pango_attr_weight_new(bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
    add(pango_attr_insert_hyphens_new(FALSE));
    // Colours are painted by the layout; this only makes Pango part its runs where the format changes.
    add(pango_attr_foreground_new(format.colour >> 16, format.colour & 0xFFFF, format.underline));
    if (format.italic)
        add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (format.letterSpacing != 0)
        add(pango_attr_letter_spacing_new(pango_units_from_double(format.letterSpacing)));
}

void setLanguage(std::string_view language)
{
    // "zh_Hant_TW" becomes "zh-hant-tw" and finds "zh-hant" before plain "zh", which is why the
    // longer prefixes stand first in the table. The empty prefix at its end matches anything, so
    // the search cannot fail.
    const std::string tag = core::replaceAll(core::asciiLower(language), "_", "-");
    hanForms =
        std::ranges::find_if(HAN_FORMS, [&](const HanForms& forms) { return tag.starts_with(forms.languagePrefix); });
}

void hideControls(PangoAttrList* attributes, std::string_view text)
{
    static const PangoRectangle NOTHING{};
    for (std::size_t at = 0; at < text.size();) {
        // Neighbouring controls share one attribute: in "a", 01, 02, "b" it covers bytes 1 to 3,
        // the end not included.
        std::size_t end = at;
        while (end < text.size() && controlAt(text, end) > 0)
            end += controlAt(text, end);
        if (end == at) {
            ++at;
            continue;
        }
        PangoAttribute* hidden = pango_attr_shape_new(&NOTHING, &NOTHING);
        hidden->start_index = static_cast<unsigned>(at);
        hidden->end_index = static_cast<unsigned>(end);
        pango_attr_list_insert(attributes, hidden);
        at = end;
    }
}

bool drawsInColour(PangoFont* font)
{
    // Looks for PNG glyphs only; a null font, or one whose colour glyphs are vectors, gives false.
    return font && hb_ot_color_has_png(hb_font_get_face(pango_font_get_hb_font(font)));
}

} // namespace host::fonts
