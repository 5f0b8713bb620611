#pragma once

#include "platform/core/Object.h"

namespace host {
class Device;
}

namespace scene {

/// Owns one object of the GL context that was current when it was made. It turns empty when that context goes, which is
/// how textures, buffers and programs notice that they have to be made again.
class GpuName final {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Program };

    GpuName() = default;
    /// Throws when there is no device.
    explicit GpuName(Kind kind);
    GpuName(GpuName&& other) noexcept { *this = std::move(other); }
    GpuName& operator=(GpuName&& other) noexcept;
    ~GpuName();

    explicit operator bool() const;
    unsigned get() const { return _name; }

private:
    core::Ref<host::Device> _device;
    int _generation = 0;
    Kind _kind = Kind::Texture;
    unsigned _name = 0;
};

} // namespace scene
