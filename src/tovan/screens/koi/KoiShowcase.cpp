#include "tovan/screens/koi/KoiShowcase.h"

#include "lib/controls/ControlsHelper.h"
#include "tovan/koi/FishClass.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/LevelGaugeClass.h"
#include "tovan/ui/Styles.h"

#include <numbers>

namespace tovan {

namespace {

constexpr core::Rect SHOWCASE_WINDOW{0, 0, 428, 128};
constexpr core::Size SHOWCASE_GLOW{310, 130};
// From the window's centre.
constexpr double GAUGE_X = -151, PLAY_X = 156;
/// Of the head of a koi whose body has scale 1.
constexpr double KOI_HEAD_X = 44;
/// Keeps the tail of a grown koi clear of the ring: at its own scale, 47 units right of the centre, the tail runs under
/// the level gauge.
constexpr double SHOWCASE_KOI_SCALE = 0.92;

} // namespace

KoiShowcase::KoiShowcase(lib::TapHandler onPlay)
{
    setSize(SHOWCASE_WINDOW.width, SHOWCASE_WINDOW.height);
    _fishDisplayWindow = addChild(scene::make<ui::Control>());
    _fishDisplayWindow->setAnchors(ui::Anchors::fill());
    _fishDisplayWindow->setTouchable(false);
    const auto glow = lib::ControlsHelper::CreateImage(AssetManagerClass::Obj->getTexture("glow"), _fishDisplayWindow);
    glow->setSize(SHOWCASE_GLOW.width, SHOWCASE_GLOW.height);
    ui::centreAt(*glow, SHOWCASE_WINDOW.centre());

    _levelGauge = addChild(scene::make<LevelGaugeClass>(0.9, true));
    _levelGauge->setAnchors({.horizontalCentre = GAUGE_X, .verticalCentre = 0});
    lib::ControlsHelper::CreateEffectsButton({.style = styles::ICON_BUTTON,
                                              .handler = std::move(onPlay),
                                              .parent = this,
                                              .icon = art::playButtonUpTexture,
                                              .downIcon = art::playButtonDownTexture,
                                              .name = "playButton"})
        ->setAnchors({.horizontalCentre = PLAY_X, .verticalCentre = 0});
}

void KoiShowcase::RefreshFishImage(const std::shared_ptr<GeneticsClass>& koi)
{
    if (_fish)
        _fish->dispose();
    // Without a koi the gauge keeps what it showed.
    if (!koi)
        return;
    _fish = _fishDisplayWindow->addChild(scene::make<FishClass>());
    _fish->InitialiseFromGenetics(koi);
    _fish->setPosition(SHOWCASE_WINDOW.centre() + core::Point{KOI_HEAD_X * _fish->Scale(), 0});
    _fish->setScale(SHOWCASE_KOI_SCALE);
    _fish->setRotation(std::numbers::pi);
    _fish->SwimInPlace();
    _levelGauge->Reset(*koi);
}

FishClass& KoiShowcase::Fish() const
{
    return *_fish;
}

} // namespace tovan
