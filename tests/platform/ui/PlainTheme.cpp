/*
 * Builds a complete look for the controls out of shapes drawn at run time, so the tests need no
 * art files. plainTheme fills one theme in two passes, first the simple controls and then the
 * containers and pop-ups. Each entry is a function that receives a control and sets its skins,
 * format and spacing, and the skins come from the small drawing helpers, which share one scale and
 * one palette.
 */
#include "platform/ui/PlainTheme.h"

#include "platform/host/Canvas.h"
#include "platform/scene/Image.h"
#include "platform/scene/SlicedImage.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Callout.h"
#include "platform/ui/ItemButton.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/PanelScreen.h"
#include "platform/ui/PopUpStack.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleSwitch.h"

using namespace ui;

namespace {

// Bitmaps have two pixels for each unit of layout. The same factor goes into the texture, so sizes
// elsewhere in the theme stay in layout units.
constexpr double ART_SCALE = 2;
constexpr scene::Colour WATER = 0x3B7FA6, DEEP = 0x123C67, LIGHT = 0x5FA8C8, GOLD = 0xE9C46A, PEARL = 0xF6F1E7;
const host::TextFormat BODY{.size = 18, .colour = scene::WHITE};
const host::TextFormat CENTRED{.size = 18, .bold = true, .colour = scene::WHITE, .align = host::TextAlign::Centre};

// Cuts a disc into nine parts around a centre of one unit, so that it stretches to any larger box
// with its corners intact. A radius of 10 gives a disc 21 wide: 10 for each corner and 1 between
// them.
View rounded(scene::Colour colour, double radius = 10)
{
    return scene::make<scene::SlicedImage>(
        scene::SlicedTexture::nine(discTexture(2 * radius + 1, colour), {radius, radius, 1, 1}));
}

View arrow(bool down)
{
    host::Bitmap bitmap(40, 20);
    // The tip lies at 20 minus the base: pointing down, the base is at 0 and the tip at 20, and
    // pointing up it is the reverse. The finished image measures 20 by 10 units.
    const double base = down ? 0 : 20;
    host::Canvas(bitmap).moveTo({0, base}).lineTo({40, base}).lineTo({20, 20 - base}).fill(host::Colour{DEEP});
    return scene::make<scene::Image>(scene::Texture::fromBitmap(bitmap, {.scale = ART_SCALE}));
}

void defineControls(Theme& theme)
{
    theme.define<Label>([](Label& label) { label.setFormat(BODY); });
    theme.define<Button>([](Button& button) {
        // The skins are made inside the function, so each call gets views of its own instead of
        // sharing one set between buttons.
        button.setSkins({.up = rounded(LIGHT), .down = rounded(DEEP), .disabled = rounded(0x6F8C9C)});
        button.setLabelFormat(CENTRED);
        button.setPadding(Insets::symmetric(14, 8));
        button.setGap(8);
        button.setMinHeight(40);
    });
    theme.define<ItemButton>([](ItemButton& button) { button.setContentAlign(Align::Start); });
    theme.define<ButtonGroup>([](ButtonGroup& group) {
        group.setLayout(LinearLayout{.direction = Direction::Horizontal, .gap = 10, .along = Align::Stretch});
    });
    theme.define<ToggleSwitch>([](ToggleSwitch& toggle) {
        // The thumb of 30 with 3 of padding on both sides comes to 36, close to the 35 of the
        // unstretched track, which keeps the ends nearly semicircular.
        toggle.setSkins({.offTrack = rounded(DEEP, 17), .onTrack = rounded(LIGHT, 17), .thumb = disc(30, PEARL)});
        toggle.setLabelFormat(CENTRED);
        toggle.setPadding(Insets::all(3));
    });
    theme.define<ProgressBar>([](ProgressBar& bar) {
        // The sizes hang together: corners of 8 need 16 of the height of 18, and the 14 left
        // inside the padding holds the fill's corners of 6.
        bar.setBackground(rounded(DEEP, 8));
        bar.setFill(rounded(GOLD, 6));
        bar.setPadding(Insets::all(2));
        bar.setSize(200, 18);
    });
    theme.define<PageIndicator>([](PageIndicator& indicator) {
        indicator.setDots({discTexture(8, DEEP), discTexture(12, PEARL), 12});
        indicator.setPadding(Insets::all(8));
    });
    theme.define<TextInput>([](TextInput& input) {
        input.setBackground(rounded(PEARL));
        input.setFormat({.size = 18, .colour = DEEP});
        input.setPadding(Insets::all(8));
    });
}

void defineContainers(Theme& theme)
{
    theme.define<Scroller>([](Scroller& scroller) { scroller.setScrollBar(rounded(PEARL, 2)); });
    // A flat colour has no corners to protect, so a plain quad does here in place of a sliced
    // image.
    theme.define<PanelScreen>([](PanelScreen& screen) { screen.setBackground(scene::make<scene::Quad>(1, 1, WATER)); });
    theme.define<Header>([](Header& header) {
        header.setBackground(scene::make<scene::Quad>(1, 1, DEEP));
        header.setHeight(56);
        header.setPadding(Insets::symmetric(8, 0));
        header.setGap(6);
        header.setTitleGap(8);
    });
    // Touches the size alone and leaves the colour and the rest of the format as they are.
    theme.define<Label>(Header::TITLE_STYLE, [](Label& label) { label.setFontSize(26); });
    theme.define<Control>(PopUpStack::SHADE_STYLE, [](Control& shade) {
        shade.setBackground(scene::make<scene::Image>(scene::Texture::fromBitmap(host::Bitmap(1, 1, {0, 0.5}))));
    });
    theme.define<Alert>([](Alert& alert) {
        alert.setBackground(rounded(DEEP, 16));
        // The width is fixed and the padding leaves 320 for the content, so a longer message has
        // to make the alert taller.
        alert.setWidth(360);
        alert.setPadding(Insets::all(20));
        alert.setLayout(LinearLayout{.gap = 14, .across = Align::Stretch});
    });
    theme.define<Label>(Alert::TITLE_STYLE, [](Label& label) { label.setFormat(CENTRED); });
    theme.define<Label>(Alert::MESSAGE_STYLE, [](Label& label) { label.setAlign(host::TextAlign::Centre); });
    theme.define<Callout>([](Callout& callout) {
        callout.setBackground(rounded(DEEP));
        // The arrow that points up comes first, then the one that points down.
        callout.setArrows({arrow(false), arrow(true), 1});
        callout.setPadding(Insets::all(12));
        callout.setMaxWidth(280);
    });
}

} // namespace

scene::TexturePtr discTexture(double diameter, scene::Colour colour)
{
    // A diameter of 21 gives a radius of 21 pixels and a bitmap of 42 by 42. Diameters in steps of
    // one half come out as whole pixels; others are cut down by the cast.
    const double radius = diameter * ART_SCALE / 2;
    host::Bitmap bitmap(static_cast<int>(2 * radius), static_cast<int>(2 * radius));
    host::Canvas(bitmap).fillDisc({radius, radius}, radius, host::Colour{colour});
    return scene::Texture::fromBitmap(bitmap, {.scale = ART_SCALE});
}

View disc(double diameter, scene::Colour colour)
{
    return scene::make<scene::Image>(discTexture(diameter, colour));
}

Theme plainTheme()
{
    Theme theme;
    defineControls(theme);
    defineContainers(theme);
    return theme;
}
