/*
 * Draws one pearl offer and keeps its countdown, sparkles and availability up to date.
 * commitData() copies the item into the labels and images, then starts the parts that go on by
 * themselves: a countdown that is refreshed until it reaches zero, sparkles that reschedule
 * themselves, and a wait for a video to load. Each commit first sets or clears what an earlier
 * item left behind, so a row can take a new item at any time.
 */
#include "tovan/screens/shop/ListItemRendererPearlsClass.h"

#include "lib/armature/ArmatureInstance.h"
#include "lib/controls/ControlsHelper.h"
#include "lib/controls/RedDotClass.h"
#include "lib/locale/Loc.h"
#include "lib/platforms/CatchErrors.h"
#include "lib/utils/Times.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "tovan/screens/shop/GameAdsClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::Loc;

namespace {

constexpr double DISABLED_ALPHA = 0.5;
constexpr double ROW_HEIGHT = 118;
constexpr double BANNER_HEIGHT = 26;
// One day. At 86399 seconds the text is the emphatic "left!", at 86400 it is still the plain
// "left".
constexpr int URGENT_SECONDS = 86400;

// The offer must have a banner, which commitData() checks before calling. With 20 percent extra,
// the placeholder in the text becomes "20".
std::string GetBannerText(const PearlOffer& offer)
{
    if (!offer.percentageExtra)
        return Loc::T(*offer.banner, offer.bannerId);
    const std::string extra = std::to_string(*offer.percentageExtra);
    return core::replaceFirst(Loc::T(*offer.banner, offer.bannerId, {extra}), "{0:percentageExtra}", extra);
}

} // namespace

// Defined here because the header only declares ArmatureInstance, and the unique_ptr to it needs
// the full type to destroy it.
ListItemRendererPearlsClass::ListItemRendererPearlsClass() = default;
ListItemRendererPearlsClass::~ListItemRendererPearlsClass() = default;

void ListItemRendererPearlsClass::initialize()
{
    // A third line would run under the banner, so a long text shrinks instead.
    setLabelWrap(false);
    setMinHeight(ROW_HEIGHT);
    _timeLeftLabel = AddBanner(art::shopOrangeBannerTexture);
    _bannerLabel = AddBanner(art::shopBlueBannerTexture);
    _redDot = addChild(scene::make<lib::RedDotClass>("!", 32, 5));
}

std::shared_ptr<ui::Label> ListItemRendererPearlsClass::AddBanner(const scene::SlicedTexture& background)
{
    auto banner = lib::ControlsHelper::CreateLabel({}, styles::SMALL_WHITE_CENTER_LABEL, this);
    banner->setBackground(scene::make<scene::SlicedImage>(background));
    banner->setPadding(ui::Insets::symmetric(12, 2));
    banner->setWrap(false);
    return banner;
}

void ListItemRendererPearlsClass::commitData()
{
    const PearlOffer& offer = item().offer;
    const bool isVideo = GameAdsClass::IsValidIncentivisedAds(offer);
    setLabel(item().description);
    setIcons({.up = scene::make<scene::Image>(item().icon)});
    // Passing null clears the play icon when the row changes from a video to a store offer.
    setAccessory(item().accessoryImage ? scene::make<scene::Image>(item().accessoryImage) : nullptr);
    setAccessoryText(item().price);

    _bannerLabel->setVisible(offer.banner.has_value());
    if (offer.banner)
        _bannerLabel->setText(GetBannerText(offer));
    CommitSparkles(offer.banner && !isVideo);

    _redDot->setVisible(offer.validity.has_value());
    _latestValidServerTime = item().latestValidServerTime;
    _timeLeftLabel->setVisible(GameClass::Obj->ServerTimeNow() < _latestValidServerTime);
    // Has to come before the direct call below: an offer without a countdown has 0 seconds left,
    // so that call stops the animation at once. The other way round it would be started again for
    // nothing.
    scene::animate(*this, &ListItemRendererPearlsClass::UpdateTimeLeft);
    UpdateTimeLeft();

    CommitAvailability();
}

void ListItemRendererPearlsClass::CommitAvailability()
{
    const bool isVideo = GameAdsClass::IsValidIncentivisedAds(item().offer);
    // A store row is always enabled. A video row is enabled if a video is ready and it has not
    // been played; if none is ready it waits, and if it has been played it stays disabled without
    // waiting.
    const bool waitsForVideo = isVideo && !item().videoPlayed && !GameAdsClass::IsIncentivisedVideoAdAvailable();
    setEnabled(!isVideo || (!item().videoPlayed && !waitsForVideo));
    auto* videos = GameAdsClass::AdServiceProviderVideoAd();
    // Listens only while waiting. When a video loads, this method runs again, finds the row no
    // longer waiting, enables it and stops listening.
    if (videos && waitsForVideo)
        videos->listen(lib::AdServiceAdEventClass::AD_LOADED, *this, &ListItemRendererPearlsClass::CommitAvailability);
    else if (videos)
        videos->unlisten(lib::AdServiceAdEventClass::AD_LOADED, *this,
                         &ListItemRendererPearlsClass::CommitAvailability);
}

void ListItemRendererPearlsClass::setEnabled(bool enabled)
{
    EffectsListItemRenderer::setEnabled(enabled);
    setAlpha(enabled ? 1 : DISABLED_ALPHA);
}

void ListItemRendererPearlsClass::EffectsCompletedHandler()
{
    EffectsListItemRenderer::EffectsCompletedHandler();
    // The effect ends fully opaque.
    setEnabled(isEnabled());
}

void ListItemRendererPearlsClass::UpdateTimeLeft()
{
    lib::CatchErrors("ListItemRendererPearlsClass::UpdateTimeLeft", GameClass::HandleError, [this] {
        // Held at zero once the time has passed: a latest time of 100 at server time 130 gives 0,
        // not -30.
        const int seconds = std::max(_latestValidServerTime - GameClass::Obj->ServerTimeNow(), 0);
        const std::string delay = lib::Common::DelayToShortString(seconds);
        _timeLeftLabel->setText(seconds < URGENT_SECONDS
                                    ? Loc::T(delay + " left!", "IDS_TIME_REMAINING_EMPHASIS", {delay})
                                    : Loc::T(delay + " left", "IDS_TIME_REMAINING_NORMAL", {delay}));
        if (seconds == 0)
            scene::stopAnimating(*this);
    });
}

void ListItemRendererPearlsClass::CommitSparkles(bool wanted)
{
    // The pending call is cancelled before the sparkles are destroyed, because PlaySparkles() uses
    // them without a null check.
    _playSparklesDelayedCall.cancel();
    _sparkles.reset();
    if (!wanted)
        return;
    _sparkles = std::make_unique<lib::ArmatureInstance>(
        "Sparkles", this, lib::ArmatureInstance::Options{.clock = &GameClass::Obj->OutsidePondWorldClock()});
    _sparkles->Display().setVisible(false);
    // The random delay keeps rows from sparkling in step.
    _playSparklesDelayedCall =
        scene::delayCall(core::random().between(0.4, 4.4), {*this, &ListItemRendererPearlsClass::PlaySparkles});
}

// Plays once and books its own next run 1.5 to 7.5 seconds later, so it repeats until
// CommitSparkles() cancels the call.
void ListItemRendererPearlsClass::PlaySparkles()
{
    _sparkles->Display().setVisible(true);
    _sparkles->PlayAnimationByName("sparkle", 1);
    _playSparklesDelayedCall =
        scene::delayCall(core::random().between(1.5, 7.5), {*this, &ListItemRendererPearlsClass::PlaySparkles});
}

void ListItemRendererPearlsClass::layoutChildren()
{
    EffectsListItemRenderer::layoutChildren();
    for (const auto& banner : {_timeLeftLabel, _bannerLabel})
        ui::stretchOver(*banner, {width() / 3, 4, width() / 3, BANNER_HEIGHT});
    // The place depends on the offer's index. In a row 118 high the sparkles are at 47.2 for index
    // 1 and at 35.4 for the others. Rows without sparkles skip both branches.
    if (_sparkles && item().offer.index == 1)
        _sparkles->SetPosition(91, 0.4 * height());
    else if (_sparkles)
        _sparkles->SetPosition(109, 0.3 * height());
}

} // namespace tovan
