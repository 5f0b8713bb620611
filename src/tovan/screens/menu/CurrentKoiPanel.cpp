#include "tovan/screens/menu/CurrentKoiPanel.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "tovan/koi/FishClass.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/screens/menu/MenuParts.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/ui/Divider.h"
#include "tovan/ui/LevelGaugeClass.h"
#include "tovan/ui/Styles.h"

#include <numbers>

namespace tovan {

namespace {

constexpr core::Rect WINDOW{0, 0, MENU_COLUMN_WIDTH, 128};
constexpr core::Size GLOW{310, 130};
// From the window's centre.
constexpr double GAUGE_X = -151, KOI_HEAD_X = 47, PLAY_X = 156;

} // namespace

CurrentKoiPanel::CurrentKoiPanel(lib::TapHandler onPlay)
{
    const auto caption = AddLine(*this, lib::Loc::T("You are now playing with", "IDS_YOU_ARE_NOW_PLAYING"),
                                 styles::SMALL_LTBLUE_CENTER_LABEL, 0);
    addChild(scene::make<Divider>())
        ->setAnchors({.left = ui::share(0.1), .right = ui::share(0.1), .top = ui::from(*caption, 6)});
    _name = AddLine(*this, {}, styles::BIG_WHITE_CENTER_LABEL, 40);

    _window = addChild(scene::make<ui::Control>());
    _window->setSize(WINDOW.width, WINDOW.height);
    _window->setTouchable(false);
    _window->setAnchors({.top = 80, .horizontalCentre = 0});
    const auto glow = lib::ControlsHelper::CreateImage(AssetManagerClass::Obj->getTexture("glow"), _window);
    glow->setSize(GLOW.width, GLOW.height);
    ui::centreAt(*glow, WINDOW.centre());

    _level = addChild(scene::make<LevelGaugeClass>(0.9, true));
    _level->setAnchors({.horizontalCentre = GAUGE_X, .verticalCentre = ui::from(*_window)});
    lib::ControlsHelper::CreateEffectsButton({.style = styles::ICON_BUTTON,
                                              .handler = std::move(onPlay),
                                              .parent = this,
                                              .icon = art::playButtonUpTexture,
                                              .downIcon = art::playButtonDownTexture,
                                              .name = "playButton"})
        ->setAnchors({.horizontalCentre = PLAY_X, .verticalCentre = ui::from(*_window)});
}

void CurrentKoiPanel::RefreshFishImage(const std::shared_ptr<GeneticsClass>& koi)
{
    if (_fish)
        _fish->dispose();
    _name->setText(koi ? koi->DisplayName() : "");
    _level->setVisible(koi != nullptr);
    if (!koi)
        return;
    const auto fish = _window->addChild(scene::make<FishClass>());
    fish->InitialiseFromGenetics(koi);
    fish->setPosition(WINDOW.centre() + core::Point{KOI_HEAD_X, 0});
    fish->setRotation(std::numbers::pi);
    fish->SwimInPlace();
    _fish = fish;
    _level->Reset(*koi);
}

} // namespace tovan
