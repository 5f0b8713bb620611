/*
 * Lets display objects be drawn into a texture's sheet and read back as a bitmap. Each operation
 * opens a `Renderer::Pass` on the sheet, which returns drawing to the previous target when it
 * ends.
 */
#include "platform/scene/RenderTexture.h"

#include "platform/host/Bitmap.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Stage.h"
#include "platform/scene/TextureSheet.h"

namespace scene {

namespace {

// 100.2 gives 101 but 100.0000001 gives 100. Zero, negative sizes and NaN fail the comparison and
// give 1.
int wholePixels(double pixels)
{
    // A hair over a whole number is a rounding error, not another pixel.
    constexpr double SLACK = 1e-6;
    return pixels > 1 ? static_cast<int>(std::ceil(std::min<double>(pixels, host::Bitmap::MAX_SIDE) - SLACK)) : 1;
}

Texture blankTexture(core::Size size, double scale)
{
    const auto sheet =
        std::make_shared<TextureSheet>(wholePixels(size.width * scale), wholePixels(size.height * scale));
    return {sheet, sheet->pixels(), scale};
}

} // namespace

RenderTexture::RenderTexture(core::Size size, double scale) : Texture(blankTexture(size, scale)) {}

void RenderTexture::clear()
{
    Renderer::Pass(*Stage::current()._renderer, &sheet()).clear(0, 0);
}

void RenderTexture::draw(DisplayObject& object)
{
    draw(object, object.transform());
}

void RenderTexture::draw(DisplayObject& object, const core::Matrix& matrix)
{
    Stage& stage = Stage::current();
    stage.validate();
    Renderer::Pass pass(*stage._renderer, &sheet());
    // Objects are placed in units, so at scale 2 the point 10 lands on pixel 20.
    Painter(*stage._renderer, core::Matrix::scaling(scale(), scale())).draw(object, matrix);
    // Without this the pass would drop the last batch as it closes.
    pass.finish();
}

host::Bitmap RenderTexture::readBack() const
{
    return Renderer::Pass(*Stage::current()._renderer, &sheet()).read();
}

} // namespace scene
