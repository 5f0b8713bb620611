/*
 * Makes and deletes GL objects, tying each name to the device and the context generation it was
 * made under. The destructor asks the bool conversion first, because after a context loss the same
 * number may belong to another object.
 */
#include "platform/scene/GpuName.h"

#include "platform/host/Device.h"

#include <GLES2/gl2.h>

namespace scene {

GpuName::GpuName(Kind kind) : _device(host::Device::current()), _generation(_device->contextGeneration()), _kind(kind)
{
    switch (kind) {
    case Kind::Texture:
        glGenTextures(1, &_name);
        break;
    case Kind::Buffer:
        glGenBuffers(1, &_name);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &_name);
        break;
    case Kind::Program:
        _name = glCreateProgram();
        break;
    }
}

GpuName& GpuName::operator=(GpuName&& other) noexcept
{
    // Swapping leaves this object's former GL name with `other`, whose destructor then deletes it.
    std::swap(_device, other._device);
    std::swap(_generation, other._generation);
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    return *this;
}

GpuName::~GpuName()
{
    if (!*this)
        return;
    switch (_kind) {
    case Kind::Texture:
        glDeleteTextures(1, &_name);
        break;
    case Kind::Buffer:
        glDeleteBuffers(1, &_name);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &_name);
        break;
    case Kind::Program:
        glDeleteProgram(_name);
        break;
    }
}

GpuName::operator bool() const
{
    return _device && host::Device::exists() && _device->contextGeneration() == _generation;
}

} // namespace scene
