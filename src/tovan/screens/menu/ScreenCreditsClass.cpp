#include "tovan/screens/menu/ScreenCreditsClass.h"

#include "lib/locale/Loc.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/ThemeRules.h"

namespace tovan {

namespace {

/// Of the content's height.
constexpr double CREDITS_MARGIN = 0.05;

constexpr std::string_view CREDITS = R"(
<b>Founders of Orvane Games</b><br>The Vessa contributors<br><br>
<b>Programming</b><br>The Vessa contributors<br>with SDL, Mesa, Pango and ICU<br><br>
<b>Art</b><br>The Vessa contributors<br>drawn with Cairo and librsvg<br>lettered in Quicksand and Noto<br><br>
<b>Music and Sound Design</b><br>The Vessa contributors<br>played by FluidSynth<br>on the FluidR3 Mono sound font<br><br>
<b>Design</b><br>The Vessa contributors<br><br>
<b>Legal</b><br>Every library and font named here<br>is used under its own free licence<br><br>
<b>Intern</b><br>The smallest tadpole in the pond<br><br>
<b>Special Thanks</b><br>libpng and libjpeg<br>Ogg Vorbis<br>Fontconfig<br>curl<br>zlib<br>pugixml<br>
JSON for Modern C++<br>fmt<br>CLI11<br>GoogleTest<br><br>
<b>Production Babies</b><br>Every koi that you have hatched<br><br>
<b>Servers</b><br>Our own, on libmicrohttpd and SQLite<br><br>
All rights reserved<br>Orvane Games 2026<br><br>
No koi were hurried in the making of this game.
)";

} // namespace

ScreenCreditsClass::ScreenCreditsClass()
{
    _headerTitle = lib::Loc::T("Credits", "IDS_CREDITS_HEADER");
    _enableBackgroundCaustics = true;
}

void ScreenCreditsClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    _roll = content().addChild(scene::make<ui::ScrollText>());
    _roll->setScrollable(false);
    _roll->setElastic(false);
    _roll->setScrollBar(nullptr);
    _roll->label().setHtml(true);
    host::TextFormat format = theme::Lettering(19, styles::DARK_BLUE, host::TextAlign::Centre, false);
    // A pale glow keeps the dark letters readable where the water is deepest.
    format.shadow = host::TextShadow{.colour = {styles::LIGHT_BLUE, 0.8}, .offset = {}, .blur = 4};
    _roll->label().setFormat(std::move(format));
    _roll->label().setText(std::string(CREDITS));
    AppClass::Obj->RootInstance().listen(ui::TRANSITION_COMPLETE, *this, &ScreenCreditsClass::OnTransitionComplete);
}

void ScreenCreditsClass::postLayout()
{
    const double margin = std::floor(CREDITS_MARGIN * content().height());
    _roll->setAnchors(ui::Anchors::fill(margin));
    // An empty page before the text and one after it let it rise into view and out of sight.
    _roll->setPadding(ui::Insets::symmetric(0, content().height() - 2 * margin));
}

void ScreenCreditsClass::OnTransitionComplete()
{
    RootClass& root = AppClass::Obj->RootInstance();
    if (root.activeScreen().get() != this)
        return;
    root.unlisten(ui::TRANSITION_COMPLETE, *this);
    // To the very end, which is blank, at one visible height every SCROLL_SPEED seconds. The end lies less than a
    // page past the last page's start, so a roll of whole pages would be cut short and run slow.
    const double end = _roll->maxScrollPosition();
    _roll->scrollTo(end, end / _roll->height() * SCROLL_SPEED, core::Easing::Linear);
}

} // namespace tovan
