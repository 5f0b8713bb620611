/*
 * Lays out one ability in a row of fixed size and shows the value it is given. The bars, lettering
 * and buttons are placed around the track's rectangle, so a change to `TRACK` moves them all. The
 * constructor sets what stays the same, such as the cap, title and handlers; `Show` then updates
 * the value and the "+" button. Taps on "+" and boost go straight to the handlers in the options,
 * and only the help button is dealt with here.
 */
#include "tovan/screens/koi/AbilityRow.h"

#include "lib/controls/ControlsHelper.h"
#include "platform/ui/Callout.h"
#include "tovan/model/Settings.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::ControlsHelper;

namespace {

// The track below ends at 58 + 292 = 350, which leaves 58 free on either side for the boost and
// "+" buttons.
constexpr core::Size SIZE{408, 72};
/// Stands for the whole scale of an ability.
constexpr core::Rect TRACK{58, 36, 292, 20};
/// From the row's middle down to that of the track.
constexpr double TRACK_BELOW_MIDDLE = TRACK.y + TRACK.height / 2 - SIZE.height / 2;
// Counts from the row's lower edge: 72 - 36 + 2 = 38, so the lettering ends 2 above the top of the
// track.
constexpr double LETTERING_BOTTOM = SIZE.height - TRACK.y + 2;
constexpr double TITLE_WIDTH = 170;
constexpr core::Size INFO_TOUCH_AREA{100, 100};
constexpr double INFO_ICON_SCALE = 0.625;

lib::Icon SmallIcon(const art::Picture& picture)
{
    const auto image = picture.Image();
    image->setScale(INFO_ICON_SCALE);
    return image;
}

} // namespace

AbilityRow::AbilityRow(const Options& options) : _help(options.help)
{
    setSize(SIZE.width, SIZE.height);
    AddBars(options.cap);
    AddLettering(options);
    AddButtons(options);
}

// Two bars of the same style lie on top of each other. The faint one keeps the track's full width
// and shows the whole scale; the other ends at the cap and shows the value.
void AbilityRow::AddBars(int cap)
{
    const auto track = ControlsHelper::CreateProgressBar({.style = styles::FISH_STATS_PROGRESS_BAR, .parent = this});
    track->setAlpha(0.2);
    _progress =
        ControlsHelper::CreateProgressBar({.maximum = cap, .style = styles::FISH_STATS_PROGRESS_BAR, .parent = this});
    for (const auto& bar : {track, _progress}) {
        bar->setPosition(TRACK.x, TRACK.y);
        bar->setSize(TRACK.width, TRACK.height);
        bar->setTouchable(false);
    }
    // Has to follow the loop, which gives both bars the full width. A cap of half `MAX_ATTRIBUTE`
    // makes the bar 146 of 292 wide. As the bar's maximum is the cap as well, it is full when the
    // value reaches the cap. The clamp keeps a cap beyond the scale within the track.
    _progress->setWidth(TRACK.width * std::clamp(cap, 0, Settings::MAX_ATTRIBUTE) / Settings::MAX_ATTRIBUTE);
}

void AbilityRow::AddLettering(const Options& options)
{
    const auto title = ControlsHelper::CreateLabel(options.title, styles::FISH_STATS_LABEL, this);
    title->setMaxWidth(TITLE_WIDTH);
    title->setAnchors({.left = TRACK.x + 4, .bottom = LETTERING_BOTTOM});

    const auto cap =
        ControlsHelper::CreateLabel("/" + std::to_string(options.cap), styles::FISH_STATS_VALUE_MAX_LABEL, this);
    // The right anchor is 408 - 350 + 4 = 62, so the text ends 4 short of the track's end. The
    // value is anchored to this label's left and grows away from it as it gains digits.
    cap->setAnchors({.right = SIZE.width - TRACK.right() + 4, .bottom = LETTERING_BOTTOM});
    _progressValue = ControlsHelper::CreateLabel({}, styles::FISH_ABILITIES_VALUE_LABEL, this);
    _progressValue->setAnchors({.right = ui::from(*cap, 1), .bottom = LETTERING_BOTTOM - 2});

    _infoButton = ControlsHelper::CreateButton({.style = styles::ICON_BUTTON,
                                                .handler = {*this, &AbilityRow::InfoButtonTriggered},
                                                .parent = this,
                                                .icon = SmallIcon(art::iconHelpTexture),
                                                .downIcon = SmallIcon(art::iconHelpDownTexture),
                                                .name = options.id + "Info"});
    // The icons are drawn at 0.625 of their size, so the area that takes taps is set separately
    // and stays large enough for a finger.
    _infoButton->setMinTouchSize(INFO_TOUCH_AREA);
    _infoButton->setAnchors({.left = ui::from(*title, 6), .verticalCentre = ui::from(*title)});
}

void AbilityRow::AddButtons(const Options& options)
{
    _progressAddPoint = ControlsHelper::CreatePulsingButton({.label = "+",
                                                             .style = styles::SMALL_PULSING_BUTTON,
                                                             .handler = options.onAddPoint,
                                                             .parent = this,
                                                             .name = options.id + "AddPoint"});
    _progressAddPoint->alignPivot();
    _progressAddPoint->setAnchors({.right = 0, .verticalCentre = TRACK_BELOW_MIDDLE});
    // Without a boost handler the space to the left of the track stays empty; the track does not
    // move.
    if (!options.onBoost)
        return;
    const auto boost = ControlsHelper::CreatePulsingButton({.style = styles::SMALL_PULSING_BUTTON,
                                                            .handler = options.onBoost,
                                                            .parent = this,
                                                            .icon = art::iconBoostTexture,
                                                            .name = options.id + "Boost"});
    boost->SetPulsingEnabled(false);
    boost->alignPivot();
    boost->setAnchors({.left = 0, .verticalCentre = TRACK_BELOW_MIDDLE});
}

// The constructor leaves the value blank, so this has to be called before the row shows a number.
// The value is not checked against the cap.
void AbilityRow::Show(int value, bool pointsLeft)
{
    _progress->setValue(value);
    _progressValue->setText(std::to_string(value));
    _progressAddPoint->setEnabled(pointsLeft);
}

void AbilityRow::InfoButtonTriggered()
{
    // The text comes from the member, as the options need not outlive the constructor. The added
    // line break makes the callout's text one line longer.
    ui::Callout::show(ControlsHelper::CreateLabel(_help + " \n ", styles::BODY_WHITE_LEFT_LABEL), *_infoButton);
}

} // namespace tovan
