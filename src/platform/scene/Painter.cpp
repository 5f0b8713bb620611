/*
 * Walks the display tree and turns what its objects draw into batches for the renderer. `draw`
 * applies an object's placement and alpha, `drawContent` adds its blend mode and brightness, and
 * `render` receives the resulting painter. The methods that adjust a painter return a changed
 * copy, so siblings never see each other's state. Positions are transformed to target pixels here,
 * on the CPU, except for a `Mesh`, whose vertices stay in its own units.
 */
#include "platform/scene/Painter.h"

#include "platform/scene/Image.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Shaders.h"
#include "platform/scene/TextureSheet.h"

#include <cmath>

namespace scene {

namespace {

// Corners run top left, top right, bottom left, bottom right, as `cornersOf` lists them. The two
// triangles share the edge from 1 to 2 and wind the same way.
constexpr std::array<std::uint16_t, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};

/// Blending is skipped only for things that cover this many pixels; for smaller ones a broken batch would cost more.
constexpr double MIN_UNBLENDED_PIXELS = 128 * 128;

std::array<core::Point, 4> cornersOf(const core::Rect& rect)
{
    return {{{rect.x, rect.y}, {rect.right(), rect.y}, {rect.x, rect.bottom()}, {rect.right(), rect.bottom()}}};
}

core::Rect inSheet(const Texture& texture, const core::Rect& uv)
{
    const core::Point first = texture.toSheet({uv.x, uv.y});
    const core::Point span = texture.toSheet({uv.right(), uv.bottom()}) - first;
    return {first.x, first.y, span.x, span.y};
}

// Brightness is added and clamped before alpha multiplies, so no colour channel exceeds the alpha
// one. A channel of 100 at brightness 0.5 and alpha 0.5 becomes 227.5, then 113.75, stored as 114.
// Alpha must lie within [0, 1] to fit a byte, which `faded` ensures.
std::array<std::uint8_t, 4> premultiplied(Colour colour, double alpha, double brightness = 0)
{
    const auto channel = [=](int shift) {
        const double straight = std::clamp((colour >> shift & 0xFF) + 255 * brightness, 0.0, 255.0);
        return static_cast<std::uint8_t>(std::lround(straight * alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(std::lround(255 * alpha))};
}

/// Without a texture, the brightness goes into the vertices' colour.
Renderer::Style styleOf(const Texture* texture, const core::Rect& clip, BlendMode blendMode, double brightness)
{
    if (!texture)
        return {.shader = &shaders::PLAIN, .clip = clip, .blendMode = blendMode};
    return {.shader = brightness == 0 ? &shaders::TEXTURED : &shaders::BRIGHTENED,
            .sheet = &texture->sheet(),
            .clip = clip,
            .blendMode = blendMode,
            .constants = {static_cast<float>(brightness)}};
}

Renderer::Vertex vertex(core::Point position, core::Point uv, std::array<std::uint8_t, 4> colour)
{
    return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(uv.x),
            static_cast<float>(uv.y), colour};
}

// Relies on `cornersOf` giving both rectangles the same order, so that each position meets its own
// texture coordinate.
void setQuad(std::span<Renderer::Vertex> vertices, const core::Matrix& matrix, const core::Rect& rect,
             const core::Rect& uv, std::array<std::uint8_t, 4> colour)
{
    const auto corners = cornersOf(rect);
    const auto uvs = cornersOf(uv);
    for (std::size_t i = 0; i < corners.size(); ++i)
        vertices[i] = vertex(matrix.apply(corners[i]), uvs[i], colour);
}

} // namespace

Painter::Painter(Renderer& renderer, const core::Matrix& matrix)
    : _renderer(&renderer), _matrix(matrix), _clip(renderer.targetRect())
{
}

void Painter::draw(DisplayObject& object) const
{
    // Tested before the transform is fetched; the other overload tests again because callers may
    // enter there with a placement of their own.
    if (object.isVisible())
        draw(object, object.transform());
}

void Painter::draw(DisplayObject& object, const core::Matrix& placement) const
{
    // A scale of 0 on either axis makes the determinant 0: the object would collapse to a line or
    // a point, so it is skipped with its children.
    if (object.isVisible() && object.alpha() > 0 && placement.determinant() != 0)
        placed(placement).faded(object.alpha()).drawContent(object);
}

void Painter::drawContent(DisplayObject& object) const
{
    if (_clip.isEmpty())
        return;
    Painter inside = blended(object.blendMode());
    // Brightness adds up down the tree, where alpha multiplies: 0.3 on a parent and 0.2 on its
    // child draw the child at 0.5.
    inside._brightness += object.brightness();
    object.render(inside);
}

Painter Painter::clippedTo(const core::Rect& rect) const
{
    const core::Rect exact = _matrix.boundsOf(rect);
    // Edges are rounded rather than sizes, so clips that touch still touch afterwards: 0 to 10.4
    // and 10.4 to 20 meet at 10. Under a rotation the clip is the upright box around the turned
    // rectangle.
    const core::Rect pixels = core::Rect::fromEdges(std::round(exact.x), std::round(exact.y), std::round(exact.right()),
                                                    std::round(exact.bottom()));
    Painter painter = *this;
    // An overshooting tween may turn a rectangle inside out; it shows nothing then.
    painter._clip = rect.width > 0 && rect.height > 0 ? _clip.intersection(pixels) : core::Rect{};
    return painter;
}

Painter Painter::placed(const core::Matrix& placement) const
{
    Painter painter = *this;
    // The order matters: a point goes from the object to its parent first, and from there to the
    // target's pixels.
    painter._matrix = placement.then(_matrix);
    return painter;
}

Painter Painter::faded(double alpha) const
{
    Painter painter = *this;
    // The clamp keeps an overshooting fade within range. Two nested alphas of 0.5 give 0.25.
    painter._alpha *= std::clamp(alpha, 0.0, 1.0);
    return painter;
}

Painter Painter::blended(BlendMode mode) const
{
    Painter painter = *this;
    // `Inherit` is never stored, so a painter's own mode starts as `Normal` and stays a definite
    // one.
    if (mode != BlendMode::Inherit)
        painter._blendMode = mode;
    return painter;
}

void Painter::fill(const core::Rect& rect, Colour colour) const
{
    drawQuad(nullptr, rect, {}, colour);
}

void Painter::drawImage(const Texture& texture, const core::Rect& rect, const core::Rect& uv, Colour tint) const
{
    drawQuad(&texture, rect, inSheet(texture, uv), tint);
}

void Painter::drawQuad(const Texture* texture, const core::Rect& rect, const core::Rect& uv, Colour tint) const
{
    const core::Rect covered = _matrix.boundsOf(rect).intersection(_clip);
    if (covered.isEmpty())
        return;
    Renderer::Style style = styleOf(texture, _clip, _blendMode, _brightness);
    // The area is what remains after clipping: 200 x 100 pixels pass the limit of 16384, while 100
    // x 100 do not. Any fading or a sheet that is not opaque keeps blending on.
    style.opaque = _alpha == 1 && _blendMode == BlendMode::Normal && (!texture || style.sheet->isOpaque()) &&
                   covered.width * covered.height >= MIN_UNBLENDED_PIXELS;
    // A textured quad already carries its brightness in the style's constants; adding it to the
    // colour too would count it twice.
    setQuad(_renderer->add(style, 4, QUAD_INDICES), _matrix, rect, uv,
            premultiplied(tint, _alpha, texture ? 0 : _brightness));
}

void Painter::drawDisplaced(const Texture& texture, core::Size size, const Displacement& displacement,
                            Colour tint) const
{
    const Texture& map = *displacement.map;
    const core::Size inMap{size.width * displacement.imageScale, size.height * displacement.imageScale};
    const core::Rect image = inSheet(texture, {0, 0, 1, 1});
    // Expresses the image's rectangle in fractions of the map. With an offset of -50, an image 100
    // wide in map units and a map 200 wide, it starts at 0.25 and spans 0.5.
    const core::Rect under = inSheet(map, {-displacement.offset.x / map.width(), -displacement.offset.y / map.height(),
                                           inMap.width / map.width(), inMap.height / map.height()});
    // From map units to fractions of the image: a strength of 20 on an image 200 wide is 0.1.
    const core::Point strength{displacement.strength / inMap.width, displacement.strength / inMap.height};

    Renderer::Style style{.shader = &shaders::DISPLACED,
                          .sheet = &texture.sheet(),
                          .map = &map.sheet(),
                          .clip = _clip,
                          .blendMode = _blendMode};
    std::ranges::copy(std::array{image.x, image.y, image.width, image.height, under.x, under.y, under.width,
                                 under.height, strength.x, strength.y},
                      style.constants.begin());

    // The picture may bulge out of its rectangle by half the strength.
    const core::Rect uv = core::Rect{0, 0, 1, 1}.inflated(std::abs(strength.x) / 2, std::abs(strength.y) / 2);
    // Position and coordinates grow together, so the picture keeps its scale: at 0.1, they run
    // from -0.05 to 1.05, which on a width of 200 is -10 to 210. The coordinates stay fractions of
    // the image, as the constants hold its place in the sheet.
    setQuad(_renderer->add(style, 4, QUAD_INDICES), _matrix,
            core::Matrix::scaling(size.width, size.height).boundsOf(uv), uv, premultiplied(tint, _alpha));
}

void Painter::drawTriangles(const Texture& texture, std::span<const core::Point> positions,
                            std::span<const core::Point> uvs, std::span<const std::uint16_t> indices, Colour tint) const
{
    const auto colour = premultiplied(tint, _alpha);
    const auto vertices = _renderer->add(styleOf(&texture, _clip, _blendMode, _brightness), positions.size(), indices);
    // Coordinates are mapped into the sheet one by one, and `uvs` is read at every position's
    // index, so it must be at least as long as `positions`.
    for (std::size_t i = 0; i < positions.size(); ++i)
        vertices[i] = vertex(_matrix.apply(positions[i]), texture.toSheet(uvs[i]), colour);
}

void Painter::drawMesh(Mesh& mesh, const Shader& shader, const Texture* texture, std::span<const float> constants) const
{
    Renderer::Style style = styleOf(texture, _clip, _blendMode, 0);
    // Replaces the shader that `styleOf` chose, which is why brightness is passed as 0 above: the
    // caller's shader has no uniform for it.
    style.shader = &shader;
    _renderer->drawMesh(mesh, style, *this, constants);
}

void Painter::finishBatch() const
{
    _renderer->finishBatch();
}

} // namespace scene
