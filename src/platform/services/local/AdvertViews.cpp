/*
 * Builds what a local advert looks like on the stage: a banner strip and a full-stage screen, both
 * put together by the same picture, caption and note helpers. The banner lays itself out in
 * initialize(), while the screen starts with only its heading, button and note and gets its
 * picture later through showAdvert(). Both fit themselves to the stage when set up and again on a
 * resize. Neither decides when it goes away: the screen only dispatches ui::CLOSE, and whoever
 * opened it has to dispose it.
 */
#include "platform/services/local/AdvertViews.h"

#include "platform/host/Canvas.h"
#include "platform/host/Device.h"
#include "platform/host/ImageFile.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"
#include "platform/services/local/LocalTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace services {

namespace {

constexpr std::uint32_t NIGHT = 0x07091E;
constexpr std::uint32_t PEARL = 0xF6F1E7;
constexpr std::uint32_t PALE_BLUE = 0x87E1E9;
constexpr double BANNER_HEIGHT = 50;
constexpr double PICTURE_WIDTH = 400;
constexpr double FADE_SECONDS = 0.6;
constexpr double PROGRESS_HEIGHT = 4, PROGRESS_MARGIN = 20;
constexpr std::uint32_t DUSK = 0x1E2A4A;

std::string localNote()
{
    return localText("A local advert. Nothing is fetched or tracked.", "IDS_LOCAL_ADVERT_NOTE");
}

std::string captionOf(const core::Value& advert)
{
    return localText(advert["caption"].toText(), advert["captionId"].toText());
}

std::shared_ptr<ui::Label> makeLabel(std::string text, double size, std::uint32_t colour, host::TextAlign align)
{
    auto label = scene::make<ui::Label>("", std::move(text));
    label->setFormat({.size = size, .bold = true, .colour = colour, .align = align});
    return label;
}

// Makes a control of the given width whose height follows the picture's proportions. The bitmap is
// sized in real pixels: a width of 132 at a pixelScale of 2 makes it 264 pixels wide, and a 528 by
// 300 picture is scaled by 0.5 to a height of 150. The control then gets 132 * 150 / 264 = 75 as
// its height.
std::shared_ptr<ui::Control> makePicture(const core::Value& advert, double width)
{
    // Scaled here, because a software renderer takes several frames over its first mipmaps.
    const auto texture =
        scene::Texture::fromRecipe([path = host::Device::current().settings().assets / advert["picture"].toText(),
                                    pixels = std::ceil(width * scene::Stage::current().pixelScale())] {
            const host::Bitmap original = host::loadImage(path);
            const double scale = pixels / original.width();
            host::Bitmap scaled(static_cast<int>(pixels), static_cast<int>(std::ceil(scale * original.height())));
            host::Canvas(scaled).drawBitmap(original, core::Matrix::scaling(scale, scale));
            return scaled;
        });
    auto picture = scene::make<ui::Control>();
    picture->setBackground(scene::make<scene::Image>(texture));
    picture->setSize(width, width * texture->height() / texture->width());
    return picture;
}

} // namespace

void AdvertBanner::initialize()
{
    setSolid(true);
    setBackground(scene::make<scene::Quad>(1, 1, NIGHT));
    const auto picture = addChild(makePicture(_advert, 132));
    picture->setAnchors({.left = 4, .verticalCentre = 0});
    addChild(makeLabel(captionOf(_advert), 15, PEARL, host::TextAlign::Left))
        ->setAnchors({.left = ui::from(*picture, 8), .right = 6, .top = 6});
    addChild(makeLabel(localNote(), 11, PALE_BLUE, host::TextAlign::Left))
        ->setAnchors({.left = ui::from(*picture, 8), .right = 6, .bottom = 7});

    scene::Stage::current().listen(scene::Stage::RESIZE, *this, &AdvertBanner::fitStage);
    fitStage();
}

void AdvertBanner::fitStage()
{
    const core::Size stageSize = scene::Stage::current().stageSize();
    setSize(stageSize.width, BANNER_HEIGHT);
    // On a stage 480 high the strip starts at 430 and ends at the bottom edge.
    setY(stageSize.height - BANNER_HEIGHT);
}

AdvertScreen::AdvertScreen(std::string heading, std::string buttonLabel)
    : _heading(addChild(makeLabel(std::move(heading), 18, PEARL, host::TextAlign::Left)))
{
    setBackground(scene::make<scene::Quad>(1, 1, NIGHT));
    const auto button = addChild(scene::make<ui::Button>("", std::move(buttonLabel)));
    button->setAnchors({.right = 8, .top = 8});
    button->listen(ui::TRIGGERED, *this, [this] { dispatch(ui::CLOSE); });
    // The heading is made before the button, in the initialiser list, but can be anchored only
    // now, because its right edge stops 8 before the button.
    _heading->setAnchors({.left = 20, .right = ui::from(*button, 8), .verticalCentre = ui::from(*button)});
    addChild(makeLabel(localNote(), 15, PALE_BLUE, host::TextAlign::Centre))
        ->setAnchors({.left = 12, .right = 12, .bottom = 24});

    scene::Stage::current().listen(scene::Stage::RESIZE, *this, &AdvertScreen::fitStage);
    fitStage();
}

void AdvertScreen::showAdvert(const core::Value& advert)
{
    // Without this the earlier advert would stay on the screen together with the new one, as
    // addChild() only adds.
    if (_advert)
        _advert->dispose();
    _advert = addChild(scene::make<ui::LayoutGroup>());
    _advert->setLayout(ui::LinearLayout{.gap = 24, .across = ui::Align::Centre});
    _advert->setAnchors(ui::Anchors::centred());
    _advert->addChild(makePicture(advert, PICTURE_WIDTH));
    _advert->addChild(makeLabel(captionOf(advert), 21, PEARL, host::TextAlign::Centre))->setMaxWidth(PICTURE_WIDTH);
    // Set before the tween, so that the fade starts from nothing instead of from full view.
    _advert->setAlpha(0);
    scene::tween(*_advert, FADE_SECONDS).alpha(1);
}

void AdvertScreen::setHeading(std::string heading)
{
    _heading->setText(std::move(heading));
}

// The track and its bar are built on the first call, so a screen that is given no progress shows
// neither. Later calls only move the bar's right edge.
void AdvertScreen::setProgress(double fraction)
{
    if (!_track) {
        _track = addChild(scene::make<ui::LayoutGroup>());
        _track->setBackground(scene::make<scene::Quad>(1, 1, DUSK));
        _track->setHeight(PROGRESS_HEIGHT);
        _track->setAnchors({.left = PROGRESS_MARGIN, .right = PROGRESS_MARGIN, .top = ui::from(*_heading, 14)});
        _progress = _track->addChild(scene::make<ui::Control>());
        _progress->setBackground(scene::make<scene::Quad>(1, 1, PALE_BLUE));
    }
    // The bar is sized by its right inset, a share of the track: a fraction of 0.25 leaves 0.75
    // free on the right, so the bar covers the first quarter. Clamping keeps it within the track,
    // with 1.2 treated as 1.
    _progress->setAnchors({.left = 0, .right = ui::share(1 - std::clamp(fraction, 0.0, 1.0)), .top = 0, .bottom = 0});
}

void AdvertScreen::fitStage()
{
    setSize(scene::Stage::current().stageWidth(), scene::Stage::current().stageHeight());
}

} // namespace services
