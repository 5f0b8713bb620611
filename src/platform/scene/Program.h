#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/Mesh.h"

#include <span>

namespace scene {

/// A shader compiled for one context, with the places of the uniforms that every shader may have. The renderer owns it.
class Program final {
public:
    /// Throws with the compiler's message.
    explicit Program(const Shader& shader);

    /// False once its context has gone.
    bool isValid() const { return static_cast<bool>(_name); }
    void use(const core::Matrix& toClipSpace, double alpha, std::span<const float> constants) const;

private:
    GpuName _name{GpuName::Kind::Program};
    int _matrix;
    int _alpha;
    int _constants;
};

} // namespace scene
