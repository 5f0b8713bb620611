/*
 * Registers the looks of buttons and button groups with a theme. A table pairs style names with a
 * skin and a font size, and DefineButtons turns its rows into rules for plain, effect and item
 * buttons. Further rules for single names then change a few properties, such as alignment, gap or
 * outline. The rules run later, when a control is styled, so whatever they refer to must outlive
 * the call that registers them.
 */
#include "lib/controls/EffectsButton.h"
#include "lib/controls/EffectsListItemRenderer.h"
#include "lib/controls/PulsingButton.h"
#include "lib/controls/RedDotClass.h"
#include "platform/ui/Alert.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/ThemeRules.h"

namespace tovan::theme {

namespace {

using namespace styles;
using ui::Insets;

/// See docs/theme-art.md.
struct Skin {
    /// Before "Up", "Down" and "Disabled".
    std::string_view name;
    // Used for the three state pictures and for the outline as well, so all of a skin's pictures
    // must be sliced alike.
    core::Rect grid;
    core::Size padding;
    // Serves as the least width too, so a button with a very short label does not become narrower
    // than this.
    double minHeight;
    /// Empty for a button that acts at once.
    std::string_view outline;
};

constexpr Skin LARGE{"largeButton", {28, 28, 24, 24}, {22, 16}, 72, "largeButtonOutline"};
// Borrows the large button's outline, which fits because the two grids are equal. Change one grid
// and the shared outline is cut differently for the two skins.
constexpr Skin GILT{"giltButton", {28, 28, 24, 24}, {26, 18}, 72, "largeButtonOutline"};
constexpr Skin MEDIUM{"mediumButton", {22, 22, 16, 12}, {18, 12}, 56, "mediumButtonOutline"};
constexpr Skin ACCENT{"accentButton", {22, 22, 16, 12}, {16, 12}, 56, {}};
constexpr Skin SMALL_SKIN{"smallButton", {20, 20, 8, 8}, {8, 8}, 48, {}};
constexpr Skin HEADER{"headerButton", {25, 22, 10, 8}, {21, 12}, 52, {}};

struct ButtonStyle {
    std::string_view name;
    /// Null for a button that is only its icon.
    const Skin* skin;
    double fontSize;
};

// The rules keep references to these rows, so the table has to stay a constant that lives as long
// as the program.
constexpr ButtonStyle BUTTONS[] = {
    {{}, &MEDIUM, 18},
    {MEDIUM_BUTTON, &MEDIUM, 19},
    {LARGE_BUTTON, &LARGE, 22},
    {LARGE_BUTTON_LIST_ITEM_RENDERER, &LARGE, 19},
    {MAIN_MENU_ITEM_BUTTON, &LARGE, 20},
    {SHOP_RANDOM_KOI_ITEM_BUTTON, &GILT, 19},
    // Pulsing buttons are tapped several times in a row, which a press effect would hold up.
    {MEDIUM_PULSING_BUTTON, &ACCENT, 18},
    {SMALL_PULSING_BUTTON, &SMALL_SKIN, 24},
    {IN_HEADER_BUTTON, &HEADER, 16},
    {ICON_BUTTON, nullptr, 18},
    {MAIN_MENU_FOOTER_BUTTON, nullptr, 13},
};

// Matters most for buttons without a skin: their minimum width and height are 0, so a small icon
// would otherwise set the size of the touch area.
constexpr core::Size FINGER{44, 44};
/// A row is nearly as wide as the screen, so its outline has little room to grow.
constexpr double ROW_OUTLINE_GROWTH = 1.06;

ui::StateViews SkinViews(const Skin& skin)
{
    // The suffix completes the picture's name: "smallButton" and "Up" give "smallButtonUp". A new
    // skin therefore needs pictures under all three names.
    const auto state = [&](const char* suffix) {
        return art::Slices{std::string(skin.name) + suffix, skin.grid}.Image();
    };
    return {.up = state("Up"), .down = state("Down"), .disabled = state("Disabled")};
}

// Sets the same properties with or without a skin. Without one it passes empty skins, no padding
// and minimum sizes of 0, so no value set earlier on the button survives.
void Dress(ui::Button& button, const ButtonStyle& style)
{
    const Skin* skin = style.skin;
    button.setSkins(skin ? SkinViews(*skin) : ui::StateViews{});
    button.setPadding(skin ? Insets::symmetric(skin->padding.width, skin->padding.height) : Insets{});
    button.setMinHeight(skin ? skin->minHeight : 0);
    button.setMinWidth(skin ? skin->minHeight : 0);
    button.setMinTouchSize(FINGER);
    button.setLabelFormat(Lettering(style.fontSize));
    button.setGap(6);
    button.setDisabledAlpha(0.65);
}

// Takes a pointer because icon-only styles have no skin. Those, and skins with an empty outline
// name such as ACCENT, get an empty texture and so no sliced outline.
void GiveOutline(lib::EffectButtonTriggeredClass& effect, const Skin* skin)
{
    effect.SetTweenTargetPosition(true);
    effect.SetOutlineEffectScale9(skin && !skin->outline.empty() ? art::Slices{skin->outline, skin->grid}.Texture()
                                                                 : scene::SlicedTexture{});
}

/// The icon is a round button on a picture that need not be square.
void GiveRoundOutline(lib::EffectsButton& button)
{
    lib::EffectButtonTriggeredClass& effect = button.EffectButtonTriggered();
    effect.SetOutlineEffectTexture(art::roundButtonOutlineTexture);
    // A picture 60 wide and 40 high gives 40 / 60, about 0.67, which narrows the outline to the
    // round part. Square and taller pictures leave the modifier as it is, and a size of 0 by 0
    // fails the test, so nothing is divided by zero.
    if (const core::Size icon = ui::sizeOf(button.icons().up); icon.width > icon.height)
        effect.SetEffectScaleModifierX(icon.height / icon.width);
}

// Adjusts single styles beyond what the table can express. Skins, padding and minimum sizes are
// not touched here and stay with Dress.
void DefineArrangements(ui::Theme& theme)
{
    for (const std::string_view name : {LARGE_BUTTON_LIST_ITEM_RENDERER, SHOP_RANDOM_KOI_ITEM_BUTTON})
        theme.define<ui::Button>(name, [](ui::Button& button) {
            // Left alignment means replacing the whole format, so the size is given again. The 19
            // matches the table rows of both names; keep them in step.
            button.setLabelFormat(Lettering(19, WHITE, host::TextAlign::Left));
            button.setLabelWrap(true);
        });
    theme.define<ui::Button>(SHOP_RANDOM_KOI_ITEM_BUTTON,
                             [](ui::Button& button) { button.setContentAlign(ui::Align::Stretch); });
    theme.define<lib::EffectsItemButton>(LARGE_BUTTON_LIST_ITEM_RENDERER, [](lib::EffectsItemButton& row) {
        row.setContentAlign(ui::Align::Start);
        row.EffectButtonTriggered().SetEffectScaleLarge(ROW_OUTLINE_GROWTH);
    });
    theme.define<ui::Button>(MAIN_MENU_ITEM_BUTTON, [](ui::Button& button) {
        button.setContentAlign(ui::Align::Start);
        // The 20 repeats the size in this style's table row, for the same reason as above.
        button.setLabelFormat(Lettering(20, WHITE, host::TextAlign::Left));
        button.setGap(10);
    });
    theme.define<ui::Button>(MAIN_MENU_FOOTER_BUTTON, [](ui::Button& button) {
        button.setIconPosition(ui::IconPosition::Top);
        // Replaces the gap of 6 from Dress, so the label sits directly under its icon.
        button.setGap(0);
    });
}

void DefineGroups(ui::Theme& theme)
{
    // Captures nothing, and the rules below hold copies of it, so they can still call it after
    // this function has returned. Capturing it by reference would leave them with a dangling one.
    const auto row = [](double gap, ui::Align along) {
        return ui::LinearLayout{
            .direction = ui::Direction::Horizontal, .gap = gap, .along = along, .across = ui::Align::Centre};
    };
    theme.define<ui::ButtonGroup>([=](ui::ButtonGroup& group) { group.setLayout(row(0, ui::Align::Stretch)); });
    theme.define<ui::ButtonGroup>(LEGAL_BUTTON_GROUP, [=](ui::ButtonGroup& group) {
        group.setLayout(row(20, ui::Align::Stretch));
        // Names a row of the button table, so the look of the group's buttons is changed there and
        // not here.
        group.setButtonStyleName(MEDIUM_BUTTON);
        group.setWidth(340);
    });
    theme.define<ui::ButtonGroup>(SOCIAL_BUTTON_GROUP, [=](ui::ButtonGroup& group) {
        group.setLayout(row(16, ui::Align::Centre));
        group.setButtonStyleName(ICON_BUTTON);
    });
}

} // namespace

void DefineButtons(ui::Theme& theme)
{
    for (const ButtonStyle& style : BUTTONS) {
        // The loop variable is itself a reference into the table, so the captured reference means
        // the row and stays valid when the loop moves on. Looping by value would break that.
        theme.define<ui::Button>(style.name, [&style](ui::Button& button) { Dress(button, style); });
        theme.define<lib::EffectsButton>(style.name, [&style](lib::EffectsButton& button) {
            GiveOutline(button.EffectButtonTriggered(), style.skin);
        });
        theme.define<lib::EffectsItemButton>(style.name, [&style](lib::EffectsItemButton& row) {
            GiveOutline(row.EffectButtonTriggered(), style.skin);
        });
    }
    // The loop has already given this style an empty sliced outline, as it has no skin; this rule
    // supplies the round picture and its width correction.
    theme.define<lib::EffectsButton>(ICON_BUTTON, GiveRoundOutline);
    theme.define<lib::RedDotClass>([](lib::RedDotClass& dot) { dot.SetTexture(art::redDotTexture); });
    DefineArrangements(theme);
    DefineGroups(theme);
}

} // namespace tovan::theme
