#include "platform/host/Fonts.h"

#include "platform/core/Text.h"

namespace host::fonts {

namespace {

/// The family's regular weight is too thin to read on water.
constexpr const char* REGULAR_FAMILY = "Quicksand Medium";
constexpr const char* BOLD_FAMILY = "Quicksand";
constexpr const char* FALLBACK_FAMILIES = ",Noto Sans,Noto Sans Thai,Noto Sans CJK ";
constexpr double MIN_SIZE = 1;
constexpr double MAX_SIZE = 1000;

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
    pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

} // namespace

Layout makeLayout()
{
    static PangoContext* const context = makeContext();
    return {pango_layout_new(context), g_object_unref};
}

void applyFormat(PangoAttrList* attributes, const TextFormat& format, std::size_t start, std::size_t end)
{
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = start;
        attribute->end_index = end;
        pango_attr_list_insert(attributes, attribute);
    };
    const bool bold = format.bold || isHeavy(format.font);
    const std::string family = bold ? BOLD_FAMILY : REGULAR_FAMILY;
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
    const std::string tag = core::replaceAll(core::asciiLower(language), "_", "-");
    hanForms =
        std::ranges::find_if(HAN_FORMS, [&](const HanForms& forms) { return tag.starts_with(forms.languagePrefix); });
}

} // namespace host::fonts
