#include "platform/ui/Alert.h"
#include "platform/ui/Header.h"
#include "platform/ui/ItemButton.h"
#include "platform/ui/ScrollText.h"
#include "tovan/ui/ThemeRules.h"
#include "tovan/ui/TovanMobileTheme.h"

namespace tovan::theme {

namespace {

using namespace styles;
using enum host::TextAlign;

enum Trait : unsigned { BOLD = 1, WRAP = 2, HTML = 4, OUTLINE = 8 };

struct LabelStyle {
    std::string_view name;
    double size;
    std::uint32_t colour;
    host::TextAlign align;
    unsigned traits = 0;
};

constexpr double BIG = 22, BODY = 17, SMALL = 15;
constexpr std::uint32_t PALE_RED = 0xFFB4A3;
/// The rims of light and of dark letters.
constexpr std::uint32_t INK = 0x0A2A4D, PEARL = 0xF6F1E7;

constexpr LabelStyle LABELS[] = {
    {{}, BODY, WHITE, Left},

    {LARGE_HEADING_LABEL, 28, WHITE, Centre, BOLD},
    {SUB_HEADING_LABEL, BODY, DARK_BLUE, Centre, BOLD},
    {BIG_DKBLUE_LEFT_LABEL, BIG, DARK_BLUE, Left, BOLD},
    {BIG_WHITE_CENTER_LABEL, BIG, WHITE, Centre, BOLD},
    {BIG_WHITE_LEFT_LABEL, BIG, WHITE, Left, BOLD},
    {BIG_WHITE_RIGHT_LABEL, BIG, WHITE, Right, BOLD},
    {INTERNATIONAL_MEDIUM_WHITE_LEFT_LABEL, 19, WHITE, Left, BOLD},
    {BODY_DKBLUE_LEFT_LABEL, BODY, DARK_BLUE, Left, BOLD},
    {BODY_WHITE_CENTER_LABEL, BODY, WHITE, Centre, BOLD | WRAP},
    {BODY_WHITE_LEFT_LABEL, BODY, WHITE, Left, BOLD | WRAP},
    {SMALL_LTBLUE_CENTER_LABEL, SMALL, LIGHT_BLUE, Centre, BOLD},
    {SMALL_WHITE_CENTER_LABEL, SMALL, WHITE, Centre, BOLD | WRAP},
    {SMALL_WHITE_MULTILINE_CENTER_LABEL, SMALL, WHITE, Centre, BOLD | WRAP},
    {TINY_WHITE_CENTER_LABEL, 13, WHITE, Centre, BOLD},
    {HTML_LABEL, BODY, WHITE, Left, WRAP | HTML},

    {COLLECTION_PATTERN_NAME_LABEL, BIG, WHITE, Left, BOLD},
    {COLLECTION_PATTERN_RARITY_LABEL, 16, DARK_BLUE, Left, BOLD},
    {COLLECTION_PATTERN_COMPLETION_LABEL, 16, WHITE, Left, BOLD},
    {FISH_SLOTS_FISH_NAME_LABEL, 20, WHITE, Left, BOLD},
    {FISH_SLOTS_EMPTY_LABEL, 28, WHITE, Centre, BOLD},
    {FISH_STATS_LABEL, BODY, WHITE, Left, BOLD},
    {FISH_ABILITIES_VALUE_LABEL, BIG, WHITE, Right, BOLD},
    {FISH_STATS_VALUE_MAX_LABEL, SMALL, LIGHT_BLUE, Left, BOLD},
    {HEADER_WARNING_LABEL, 18, PALE_RED, Centre, BOLD},
    {RED_DOT_LABEL, BODY, WHITE, Centre, BOLD | HTML},
    {REWARD_DPOINTS_VALUE_LABEL, 26, GOLD, Centre, BOLD},
    {REWARD_PEARLS_VALUE_LABEL, 26, WHITE, Centre, BOLD},
    {INFO_PANEL_TITLE_LABEL, 16, GOLD, Left, BOLD},
    {INFO_PANEL_DESCRIPTION_LABEL, 13, WHITE, Left, BOLD},
    {TEXT_RISER_LABEL, BIG, WHITE, Centre, BOLD | WRAP | OUTLINE},
    {UNLOCK_LEVEL_ITEM_COUNT_BLUE_LABEL, 18, LIGHT_BLUE, Centre, BOLD},
    {UNLOCK_LEVEL_ITEM_COUNT_RED_LABEL, 18, 0xFFA995, Centre, BOLD},
    {UNLOCK_LEVEL_PLUS_TEXT_LABEL, 32, WHITE, Centre, BOLD},

    {ui::Header::TITLE_STYLE, 25, WHITE, Centre, BOLD},
    {ui::Alert::TITLE_STYLE, BIG, GOLD, Centre, BOLD | WRAP},
    {ui::Alert::MESSAGE_STYLE, BODY, WHITE, Centre, WRAP},
    {"international-text-alert-message", BODY, WHITE, Centre, WRAP},
    {ui::ItemButton::ACCESSORY_STYLE, 20, GOLD, Right, BOLD},
    {ui::ScrollText::LABEL_STYLE, BODY, WHITE, Left, WRAP},
};

bool IsLight(std::uint32_t colour)
{
    return host::Colour{colour}.green() > 0x80;
}

void Apply(const LabelStyle& style, ui::Label& label)
{
    host::TextFormat format = Lettering(style.size, style.colour, style.align, style.traits & BOLD);
    if (style.traits & OUTLINE)
        format.outline = host::TextOutline{{PANEL, 0.85}, 2.5};
    label.setFormat(std::move(format));
    // A style only ever switches these on, so that it leaves alone what a control has asked of its own label.
    if (style.traits & WRAP)
        label.setWrap(true);
    if (style.traits & HTML)
        label.setHtml(true);
}

} // namespace

host::TextFormat Lettering(double size, std::uint32_t colour, host::TextAlign align, bool bold)
{
    host::TextFormat format{
        .font = TovanMobileTheme::regularFontName, .size = size, .bold = bold, .colour = colour, .align = align};
    // The screens' wash runs from pale to deep, and the pond's water is paler still, so neither white nor navy letters
    // read everywhere on their own: each gets a rim and a soft halo of the other end of the palette.
    if (IsLight(colour)) {
        format.outline = host::TextOutline{{INK, 0.7}, 1.25};
        format.shadow = host::TextShadow{.colour = {INK, 0.9}, .offset = {0, 1}, .blur = 2};
    } else {
        format.outline = host::TextOutline{{PEARL, 0.6}, 1.25};
        format.shadow = host::TextShadow{.colour = {PEARL, 0.8}, .offset = {0, 0}, .blur = 2};
    }
    return format;
}

void DefineLabels(ui::Theme& theme)
{
    for (const LabelStyle& style : LABELS)
        theme.define<ui::Label>(style.name, [&style](ui::Label& label) { Apply(style, label); });

    // The amount stays inside the badge's frame.
    for (const std::string_view name : {REWARD_DPOINTS_VALUE_LABEL, REWARD_PEARLS_VALUE_LABEL})
        theme.define<ui::Label>(name, [](ui::Label& label) { label.setPadding({.left = 16, .right = 9}); });
    // A title is sized to the advance of its letters, and a last letter's marks may reach past it, as the diaeresis of
    // an "ï" does.
    theme.define<ui::Label>(ui::Header::TITLE_STYLE,
                            [](ui::Label& label) { label.setPadding({.left = 3, .right = 3}); });
    // A price keeps clear of a row's text that runs up to it.
    theme.define<ui::Label>(ui::ItemButton::ACCESSORY_STYLE, [](ui::Label& label) { label.setPadding({.left = 10}); });
    // A news item opens a span of this class for its heading, and never closes it.
    theme.define<ui::Label>(HTML_LABEL, [](ui::Label& label) {
        label.setHtmlClasses({{"heading", Lettering(24, WHITE, Left)}});
    });
    // A rising text is as wide as the screen, and its outline must not touch the screen's edges.
    theme.define<ui::Label>(TEXT_RISER_LABEL, [](ui::Label& label) { label.setPadding({.left = 24, .right = 24}); });
}

} // namespace tovan::theme
