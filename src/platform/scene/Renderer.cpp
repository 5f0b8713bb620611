/*
 * Collects triangles of one style into a batch and sends them to GL in one draw call. `add` sends
 * the waiting batch when the style changes or the indices run out, and `drawMesh`, a new `Pass`
 * and `read` send it first so that the order of drawing holds. `apply` sets up the textures,
 * program, blending and clip for batches and meshes alike. A `Pass` swaps the target that they all
 * measure by and puts the outer one back.
 */
#include "platform/scene/Renderer.h"

#include "platform/host/Bitmap.h"
#include "platform/scene/TextureSheet.h"

#include <GLES2/gl2.h>

namespace scene {

namespace {

/// What a 16-bit index can reach.
constexpr std::size_t MAX_BATCH_VERTICES = 65536;

// Colours are premultiplied, so the source is taken whole: white at half alpha arrives as 0.5 and
// adds 0.5 to half of what is there.
void applyBlending(BlendMode mode, bool opaque)
{
    if (opaque)
        return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (mode == BlendMode::Add)
        glBlendFunc(GL_ONE, GL_ONE);
    else if (mode == BlendMode::Multiply)
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

std::shared_ptr<TextureSheet> hold(TextureSheet* sheet)
{
    return sheet ? sheet->shared_from_this() : nullptr;
}

} // namespace

Renderer::Pass::Pass(Renderer& renderer, TextureSheet* sheet) : _renderer(renderer), _outerTarget(renderer._target)
{
    // The waiting triangles belong to the outer target, so they must go out before it changes.
    renderer.finishBatch();
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_outerFramebuffer);
    glGetIntegerv(GL_VIEWPORT, _outerTarget.viewport.data());
    if (!sheet) {
        renderer._target = {_outerTarget.viewport, true};
        return;
    }
    sheet->bindAsTarget();
    const int width = static_cast<int>(sheet->pixels().width);
    const int height = static_cast<int>(sheet->pixels().height);
    glViewport(0, 0, width, height);
    renderer._target = {{0, 0, width, height}, false};
}

Renderer::Pass::~Pass()
{
    _renderer.dropBatch();
    _renderer._target = _outerTarget;
    const auto [x, y, width, height] = _outerTarget.viewport;
    // Left on, the last clip would also cut drawing and clearing outside the pass.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, _outerFramebuffer);
    glViewport(x, y, width, height);
}

void Renderer::Pass::clear(Colour colour, float alpha)
{
    // `glClear` obeys the scissor box, so an earlier clip would leave part of the target
    // uncleared.
    _renderer.applyClip(_renderer.targetRect());
    const host::Colour channels{colour};
    glClearColor(channels.red() / 255.0F, channels.green() / 255.0F, channels.blue() / 255.0F, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

host::Bitmap Renderer::Pass::read()
{
    finish();
    const auto [x, y, width, height] = _renderer._target.viewport;
    host::Bitmap bitmap(width, height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    return bitmap;
}

core::Rect Renderer::targetRect() const
{
    return {0, 0, static_cast<double>(_target.viewport[2]), static_cast<double>(_target.viewport[3])};
}

// The span points into `_vertices`, so it must be filled before the next call that adds to or ends
// the batch. Indices are moved past the vertices already there: with 4 waiting, 0, 1, 2 become 4,
// 5, 6.
std::span<Renderer::Vertex> Renderer::add(const Style& style, std::size_t vertexCount,
                                          std::span<const std::uint16_t> indices)
{
    if (_vertices.empty() || style != _style || _vertices.size() + vertexCount > MAX_BATCH_VERTICES) {
        finishBatch();
        _style = style;
        // The style holds bare pointers, and the batch may be drawn after the caller has let go of
        // its textures.
        _heldSheets = {hold(style.sheet), hold(style.map)};
    }
    const std::size_t first = _vertices.size();
    for (const std::uint16_t index : indices)
        _indices.push_back(static_cast<std::uint16_t>(first + index));
    _vertices.resize(first + vertexCount);
    return std::span(_vertices).subspan(first);
}

void Renderer::drawMesh(Mesh& mesh, const Style& style, const Painter& painter, std::span<const float> constants)
{
    finishBatch();
    apply(style, painter.matrix(), painter.alpha(), constants);
    mesh.draw();
    ++_drawCalls;
}

void Renderer::finishBatch()
{
    if (!_indices.empty()) {
        // Batched vertices are already in the target's pixels with their alpha in their colours,
        // hence the identity matrix and an alpha of 1. A mesh gets both from its painter instead.
        apply(_style, {}, 1, _style.constants);
        const Vertex& first = _vertices.front();
        // These are addresses in our own memory, which GL reads during `glDrawElements`. That
        // holds only while no array or element buffer is bound, and `_vertices` must not change
        // before the call.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.colour);
        for (const GLuint slot : {0, 1, 2})
            glEnableVertexAttribArray(slot);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_SHORT, _indices.data());
        for (const GLuint slot : {0, 1, 2})
            glDisableVertexAttribArray(slot);
        ++_drawCalls;
    }
    dropBatch();
}

void Renderer::apply(const Style& style, const core::Matrix& toTarget, double alpha, std::span<const float> constants)
{
    if (style.map) {
        glActiveTexture(GL_TEXTURE1);
        style.map->bind();
    }
    // Unit 0 comes last, so it is the active one when this returns.
    glActiveTexture(GL_TEXTURE0);
    if (style.sheet)
        style.sheet->bind();

    const core::Rect target = targetRect();
    const double down = _target.isScreen ? -1 : 1;
    // For a target 100 high, y from 0 to 100 maps to -1 to 1 in a texture, and to 1 to -1 on the
    // screen, where GL's rows run upwards.
    const core::Matrix toClipSpace{2 / target.width, 0, 0, 2 * down / target.height, -1, -down};
    program(*style.shader).use(toTarget.then(toClipSpace), alpha, constants);
    applyBlending(style.blendMode, style.opaque);
    applyClip(style.clip);
}

void Renderer::applyClip(const core::Rect& clip) const
{
    const auto [x, y, width, height] = _target.viewport;
    // On a screen 100 high, a clip from y 10 to 30 starts at row 70 counted from the bottom.
    const double row = _target.isScreen ? height - clip.bottom() : clip.y;
    glEnable(GL_SCISSOR_TEST);
    glScissor(x + static_cast<int>(clip.x), y + static_cast<int>(row), static_cast<int>(clip.width),
              static_cast<int>(clip.height));
}

const Program& Renderer::program(const Shader& shader)
{
    auto found = _programs.find(shader.name);
    // A program whose context has gone is built anew under the same name. The name is the whole
    // key, so different shaders need different names.
    if (found == _programs.end() || !found->second.isValid())
        found = _programs.insert_or_assign(std::string(shader.name), Program(shader)).first;
    return found->second;
}

// `_style` stays as it was, which is harmless because `add` replaces it whenever there are no
// vertices.
void Renderer::dropBatch()
{
    _vertices.clear();
    _indices.clear();
    _heldSheets = {};
}

} // namespace scene
