/*
 * Checks the geometry once when it is built and draws it from GPU buffers that are filled on
 * demand.
 */
#include "platform/scene/Mesh.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace scene {

namespace {

// Uploads only while the name is empty, as on the first draw or after a lost context. Either way
// the buffer ends up bound.
template <class T>
void bindBuffer(GLenum target, GpuName& buffer, const std::vector<T>& content)
{
    if (buffer)
        return glBindBuffer(target, buffer.get());
    buffer = GpuName(GpuName::Kind::Buffer);
    glBindBuffer(target, buffer.get());
    glBufferData(target, static_cast<GLsizeiptr>(content.size() * sizeof(T)), content.data(), GL_STATIC_DRAW);
}

} // namespace

Mesh::Mesh(std::vector<int> fieldSizes, std::vector<float> vertices, std::vector<std::uint16_t> indices)
    : _fieldSizes(std::move(fieldSizes)),
      _floatsPerVertex(std::reduce(_fieldSizes.begin(), _fieldSizes.end())),
      _vertices(std::move(vertices)),
      _indices(std::move(indices))
{
    // The highest index needs a whole vertex: at 4 floats each, index 3 needs (3 + 1) x 4 = 16
    // floats.
    if (!_indices.empty() && (std::ranges::max(_indices) + 1) * _floatsPerVertex > std::ssize(_vertices))
        throw std::out_of_range("An index of a mesh names no vertex");
}

void Mesh::draw()
{
    bindBuffer(GL_ARRAY_BUFFER, _vertexBuffer, _vertices);
    bindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices);
    const auto stride = static_cast<GLsizei>(_floatsPerVertex * sizeof(float));
    std::uintptr_t offset = 0;
    for (GLuint slot = 0; slot < _fieldSizes.size(); ++slot) {
        glEnableVertexAttribArray(slot);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer
        glVertexAttribPointer(slot, _fieldSizes[slot], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        // Fields of 2 and 4 floats give a stride of 24 bytes and offsets of 0 and 8.
        offset += _fieldSizes[slot] * sizeof(float);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_SHORT, nullptr);
    // Enabled slots and bound buffers are GL state that would outlast this call and reach later
    // draws.
    for (GLuint slot = 0; slot < _fieldSizes.size(); ++slot)
        glDisableVertexAttribArray(slot);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

} // namespace scene
