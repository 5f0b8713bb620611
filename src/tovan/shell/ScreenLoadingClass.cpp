/*
 * The loading screen is built from a picture taken from the theme, a progress bar and a label,
 * laid out again whenever the stage is resized. Progress and text are pushed in from outside, and
 * the back key is handed on through the callback given at construction.
 */
#include "tovan/shell/ScreenLoadingClass.h"

#include "lib/locale/Loc.h"
#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "tovan/ui/TovanMobileTheme.h"

namespace tovan {

namespace {

/// The picture is stored squeezed into a square.
constexpr double PICTURE_ASPECT = 0.75;
constexpr double ROW_HEIGHT = 25;

void PlaceRow(ui::Control& row, core::Size stage, double fractionDown)
{
    // A row spans the middle half of the stage. The fraction applies to the height left over by
    // the row, so values from 0 to 1 keep it on the stage: at height 625, 0.95 gives 600 * 0.95 =
    // 570.
    row.setSize(stage.width / 2, ROW_HEIGHT);
    row.setPosition(stage.width / 4, (stage.height - ROW_HEIGHT) * fractionDown);
}

} // namespace

void ScreenLoadingClass::initialize()
{
    host::Device& device = host::Device::current();
    scene::TexturePtr picture = TovanMobileTheme::Obj->TakeLoadingScreenPicture();
    if (!picture)
        throw std::runtime_error("the loading screen has no picture");
    _loadingScreenImage = addChild(scene::make<scene::Image>(std::move(picture)));
    _assetLoadingProgressBar = addChild(scene::make<ui::ProgressBar>());
    _assetLoadingText = addChild(scene::make<ui::Label>());
    _assetLoadingText->setFormat(
        {.size = 16, .colour = 0xFFFFFF, .align = host::TextAlign::Centre, .shadow = host::TextShadow()});
    UpdateLoadingText(lib::Loc::T("Populating the pond...", "IDS_LOADING_MESSAGE"));

    // Resize() uses the picture, the bar and the label, so they must exist by now.
    Resize();
    scene::Stage::current().listen(scene::Stage::RESIZE, *this, &ScreenLoadingClass::Resize);
    device.listen(host::Device::KEY_DOWN, *this, &ScreenLoadingClass::OnKeyDown, ui::SCREEN_KEY_PRIORITY);
}

void ScreenLoadingClass::Resize()
{
    const core::Size stage = scene::Stage::current().stageSize();
    const core::Size picture = _loadingScreenImage->texture()->size();
    // The height fills the stage and the aspect undoes the squeeze: a square picture on a stage
    // 800 high becomes 600 wide. On a stage 400 wide its x is -100, which cuts both sides equally.
    _loadingScreenImage->setSize(stage.height / picture.height * picture.width * PICTURE_ASPECT, stage.height);
    _loadingScreenImage->setX((stage.width - _loadingScreenImage->width()) / 2);
    PlaceRow(*_assetLoadingProgressBar, stage, 0.95);
    PlaceRow(*_assetLoadingText, stage, 0.91);
}

void ScreenLoadingClass::OnKeyDown(host::KeyEvent& event)
{
    // A back key that another listener has already dealt with is left alone.
    if (event.key != host::Key::Back || event.isDefaultPrevented())
        return;
    event.preventDefault();
    _onBackKey();
}

} // namespace tovan
