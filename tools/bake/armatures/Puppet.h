#pragma once

#include "bake/engine/SvgReader.h"

#include <memory>

namespace bake {

/// An armature or a grid warp, read from its sources so that it can be drawn in any pose. A job or a sheet makes its
/// own.
class Puppet {
public:
    struct Motion {
        std::string name;
        double seconds = 0;
    };

    /// `source` is an armature's folder, or a grid warp's picture without the extension. Pictures are rendered at
    /// `scale` pixels to a unit. Throws, naming the file, when a source is damaged.
    static std::unique_ptr<Puppet> load(const SvgReader& reader, const core::Path& source, int scale);
    virtual ~Puppet() = default;

    virtual std::vector<Motion> motions() const = 0;
    /// The phase runs from 0 to 1, and the matrix leads from the puppet's units to the canvas's pixels.
    virtual void draw(Image& canvas, const core::Matrix& matrix, const std::string& motion, double phase) const = 0;
};

} // namespace bake
