/*
 * Registers the looks of inputs, indicators and containers with a theme. DefineControls runs three
 * helpers, which add rules per control type. For text inputs and progress bars an unnamed rule
 * sets the full look, and a named one sets just what differs from it.
 */
#include "platform/host/Bitmap.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Callout.h"
#include "platform/ui/Header.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/PopUpStack.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleSwitch.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/ThemeRules.h"

namespace tovan::theme {

namespace {

using ui::Insets;

// Cuts both the off and the on track, so the two pictures need the same layout.
constexpr core::Rect SWITCH_GRID{20, 19, 44, 2};
// Shared by the track, the usual fill and the stats fill. A picture with other margins needs a
// grid of its own.
constexpr core::Rect PROGRESS_GRID{10, 9, 8, 2};
// Used for text fields and for callouts, so a change for one shows in the other.
constexpr core::Rect FIELD_GRID{14, 14, 8, 8};

constexpr double HEADER_HEIGHT = 56;
/// Fits the narrowest canvas.
constexpr double ALERT_WIDTH = 416;

// The rules call this when they run, not when they are registered, so the picture is asked for
// again for each control that is styled.
ui::View Sliced(std::string_view name, core::Rect grid)
{
    return art::Slices{name, grid}.Image();
}

void DefineInputs(ui::Theme& theme)
{
    theme.define<ui::ToggleSwitch>([](ui::ToggleSwitch& toggle) {
        toggle.setSkins({.offTrack = Sliced("switchTrackOff", SWITCH_GRID),
                         .onTrack = Sliced("switchTrackOn", SWITCH_GRID),
                         .thumb = art::switchThumbTexture.Image()});
        toggle.setLabelFormat(Lettering(15));
        toggle.setLabelMargin(6);
        toggle.setMinWidth(92);
    });
    theme.define<ui::TextInput>([](ui::TextInput& input) {
        input.setBackground(Sliced("textInput", FIELD_GRID));
        // The last argument turns bold off; the colour and alignment before it have to be spelled
        // out to reach it.
        input.setFormat(Lettering(18, styles::DARK_BLUE, host::TextAlign::Left, false));
        input.setPromptColour(0x6B8299);
        input.setPadding(Insets::symmetric(12, 8));
    });
    // Sets nothing but the mode and leaves background, format and padding to the unnamed rule.
    theme.define<ui::TextInput>(styles::MULTILINE_TEXT_INPUT, [](ui::TextInput& input) { input.setMultiline(true); });
}

void DefineIndicators(ui::Theme& theme)
{
    theme.define<ui::ProgressBar>([](ui::ProgressBar& bar) {
        bar.setBackground(Sliced("progressTrack", PROGRESS_GRID));
        bar.setFill(Sliced("progressFill", PROGRESS_GRID));
        bar.setMinWidth(60);
        bar.setHeight(20);
    });
    theme.define<ui::ProgressBar>(styles::FISH_STATS_PROGRESS_BAR, [](ui::ProgressBar& bar) {
        // Changes the fill alone. It is cut with the same grid as the track, so the two keep
        // matching ends.
        bar.setFill(Sliced("statsProgressFill", PROGRESS_GRID));
    });
    theme.define<ui::PageIndicator>([](ui::PageIndicator& indicator) {
        indicator.setDots({art::pageDotTexture, art::pageDotSelectedTexture, 8});
        indicator.setPadding(Insets::all(8));
    });
    theme.define<ui::Scroller>([](ui::Scroller& scroller) {
        scroller.setScrollBar(Sliced("scrollBarThumb", {3, 5, 2, 10}));
    });
}

void DefineContainers(ui::Theme& theme)
{
    theme.define<ui::Header>([](ui::Header& header) {
        header.setBackground(art::headerBackgroundTexture.Image());
        header.setHeight(HEADER_HEIGHT);
        // The other three sides keep their default values.
        header.setPadding({.right = 4});
        header.setGap(4);
        header.setTitleGap(8);
    });
    theme.define<ui::Control>(ui::PopUpStack::SHADE_STYLE, [](ui::Control& shade) {
        // One pixel is enough for a flat colour at any size. The alpha of 0.5 lets the screen
        // underneath show through.
        shade.setBackground(scene::make<scene::Image>(scene::Texture::fromBitmap(host::Bitmap(1, 1, {0x07091E, 0.5}))));
    });
    theme.define<ui::Alert>([](ui::Alert& alert) {
        alert.setBackground(Sliced("alertBackground", {40, 40, 32, 32}));
        alert.setWidth(ALERT_WIDTH);
        // Takes 64 of the width of 416, which leaves 352 for the title, message and buttons.
        alert.setPadding(Insets::all(32));
        alert.setLayout(ui::LinearLayout{.gap = 14, .across = ui::Align::Stretch});
    });
    theme.define<ui::Callout>([](ui::Callout& callout) {
        callout.setBackground(Sliced("callout", FIELD_GRID));
        callout.setArrows({.up = art::calloutArrowTopTexture.Image(), .down = art::calloutArrowBottomTexture.Image()});
        callout.setPadding(Insets::all(12));
        // A limit and not a fixed width, so a short hint can have a narrower bubble. With 12 of
        // padding on both sides, at most 296 is left for the content.
        callout.setMaxWidth(320);
    });
}

} // namespace

// No two of these helpers define rules for the same control type, so there is one place to look
// for a type's look.
void DefineControls(ui::Theme& theme)
{
    DefineInputs(theme);
    DefineIndicators(theme);
    DefineContainers(theme);
}

} // namespace tovan::theme
