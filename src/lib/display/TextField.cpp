/*
 * Rasterises a text at the stage's pixel scale and shows it, with its shadows, as one child image.
 * Setters only store values and mark the picture as outdated; the work waits for the stage's
 * VALIDATE event, so several changes cost one redraw. Measurements go through a fresh Layout() and
 * need no redraw.
 */
#include "lib/display/TextField.h"

#include "lib/utils/Vector2.h"
#include "platform/host/Canvas.h"
#include "platform/scene/Stage.h"

namespace lib {

namespace {

/// The letters over their shadows, with that many pixels of room on every side.
host::Bitmap WithShadows(const host::Bitmap& letters, const std::vector<ShadowFilter>& filters, int margin)
{
    // The room is added before blurring, so that a shadow can spread beyond the letters' own
    // edges.
    const host::Bitmap padded =
        letters.cropped(-margin, -margin, letters.width() + 2 * margin, letters.height() + 2 * margin);
    host::Bitmap result(padded.width(), padded.height());
    host::Canvas canvas(result);
    for (const ShadowFilter& filter : filters) {
        host::Bitmap shadow = padded;
        shadow.recolour(filter.colour.rgb);
        shadow.blur(filter.blurX / 2, filter.blurY / 2);
        const Vector2 offset = Vector2::FromPolar(filter.distance, Vector2::DegreeToRadian(filter.angleDegrees));
        canvas.drawBitmap(shadow, core::Matrix::translation(offset.x, offset.y), filter.colour.alpha);
    }
    // Drawn last, so that the letters lie over every shadow.
    canvas.drawBitmap(padded);
    return result;
}

} // namespace

TextField::TextField(core::Size box, host::TextFormat format, bool multiline)
    : _box(box), _format(std::move(format)), _multiline(multiline)
{
}

void TextField::SetContent(std::string content, bool markup)
{
    _content = std::move(content);
    _markup = markup;
    Invalidate();
}

void TextField::SetFormat(host::TextFormat format)
{
    _format = std::move(format);
    Invalidate();
}

void TextField::SetFilters(std::vector<ShadowFilter> filters)
{
    _filters = std::move(filters);
    Invalidate();
}

void TextField::initialize()
{
    _picture = addChild(scene::make<scene::Image>());
}

void TextField::onAddedToStage()
{
    stage()->listen(scene::Stage::VALIDATE, *this, &TextField::Redraw);
}

host::TextLayout TextField::Layout() const
{
    return {_content, _format, {.html = _markup, .width = _box.width, .wrap = _multiline}};
}

void TextField::Redraw()
{
    // One number serves as scale and as flag: Invalidate() sets it to 0, which matches no real
    // pixel scale, and a changed stage scale fails the comparison too.
    if (!stage() || _drawnAtScale == stage()->pixelScale())
        return;
    const double scale = _drawnAtScale = stage()->pixelScale();
    const host::TextImage letters = Layout().rasterise(scale);
    if (letters.bitmap.isEmpty()) {
        _picture->setTexture(nullptr);
        return;
    }

    // The widest filter decides, in pixels: blurs of 4 and 6 with distance 3.5 need 10. At scale 2
    // the image then moves 5 units up and left, which keeps the letters in place.
    double margin = 0;
    for (const ShadowFilter& filter : _filters)
        margin = std::max(margin, std::ceil(std::max(filter.blurX, filter.blurY) + filter.distance));
    _picture->setTexture(
        scene::Texture::fromBitmap(WithShadows(letters.bitmap, _filters, static_cast<int>(margin)), {.scale = scale}));
    _picture->setPosition(letters.bounds.x - margin / scale, letters.bounds.y - margin / scale);
}

} // namespace lib
