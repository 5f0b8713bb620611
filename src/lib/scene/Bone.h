#pragma once

#include "lib/utils/Matrix3D.h"
#include "platform/core/Geometry.h"

namespace lib {

/// One bone of a skeleton, which owns it.
class Bone final {
public:
    static constexpr int NO_PARENT = -1;

    /// The bind pose: where the bone's own frame lies in the mesh at rest.
    const Matrix3D& defaultTransform() const { return _defaultTransform; }
    const Matrix3D& defaultTransformInverse() const { return _defaultTransformInverse; }
    void setDefaultTransform(const Matrix3D& pose)
    {
        _defaultTransform = pose;
        _defaultTransformInverse = pose.Inverted();
    }

    /// Where the bone's joint is now, in the mesh's units.
    core::Point Joint() const
    {
        const Vector3D joint = absoluteTransform.Apply(_defaultTransform.Position());
        return {joint.x, joint.y};
    }

    /// From the mesh at rest to the mesh as it is now.
    Matrix3D absoluteTransform;
    /// The animated change, in the bone's own frame.
    Matrix3D relativeTransform;
    int parent = NO_PARENT;

private:
    Matrix3D _defaultTransform;
    Matrix3D _defaultTransformInverse;
};

} // namespace lib
