/*
 * Builds the controls of a news row once, fills them from the item in commitData, and sets the
 * side margins in preLayout, where the list's width is known.
 */
#include "tovan/screens/menu/ListItemRendererNewsItemClass.h"

#include "lib/controls/ControlsHelper.h"
#include "tovan/ui/ThemeRules.h"

namespace tovan {

namespace {

constexpr double GAP = 5;
/// The body ends with a line break, which a label drops as trailing space: this is the room that line would take.
constexpr double BELOW_BODY = 22;

} // namespace

void ListItemRendererNewsItemClass::initialize()
{
    ListItemRendererBaseClass::initialize();
    _heading = lib::ControlsHelper::CreateLabel({}, styles::HTML_LABEL, this);
    _banner = lib::ControlsHelper::CreateImageLoader({}, this);
    _banner->setWidth(ASPECT_RATIO_16_9_WIDTH);
    _banner->setMaxHeight(ASPECT_RATIO_16_9_WIDTH);
    _banner->setAnchors({.top = ui::from(*_heading, GAP), .horizontalCentre = 0});
    _body = lib::ControlsHelper::CreateLabel({}, styles::HTML_LABEL, this);
    _body->setPadding({.bottom = BELOW_BODY});
    _divider->setWidth(ASPECT_RATIO_16_9_WIDTH);
    _divider->setAnchors({.bottom = 0, .horizontalCentre = 0});
}

void ListItemRendererNewsItemClass::commitData()
{
    _heading->setText(item().heading);
    _banner->setSource(item().bannerUrl);
    // The added line break and space end the body. An item with neither banner nor body gets an
    // empty text instead, without that extra line.
    _body->setText(item().bannerUrl.empty() && item().body.empty() ? std::string() : item().body + "\n ");
}

void ListItemRendererNewsItemClass::preLayout()
{
    const double width = listSize().width;
    // On a wide list the text lines up with the banner's edges: at 600 the margin is (600 - 428) /
    // 2 = 86. At 428 or less it is a fixed 0.05 * 428 = 21.4.
    const double margin =
        width > ASPECT_RATIO_16_9_WIDTH ? (width - ASPECT_RATIO_16_9_WIDTH) / 2 : 0.05 * ASPECT_RATIO_16_9_WIDTH;
    _heading->setAnchors({.left = margin, .right = margin, .top = 0.05 * listSize().height});
    _body->setAnchors({.left = margin, .right = margin, .top = ui::from(*_banner, GAP)});
}

} // namespace tovan
