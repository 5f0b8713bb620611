#pragma once

#include <array>

namespace lib {

struct Vector3D {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vector3D&) const = default;
};

/// A 4x4 transform of column vectors, stored a column at a time: the translation is in elements 12 to 14.
struct Matrix3D {
    std::array<double, 16> rawData = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix3D Translation(Vector3D offset);
    static Matrix3D RotationZ(double radians);

    /// This transform followed by the next.
    Matrix3D Then(const Matrix3D& next) const;
    // These take the transform to be affine.
    Vector3D Position() const { return {rawData[12], rawData[13], rawData[14]}; }
    Vector3D Apply(Vector3D point) const;
    /// The identity for a transform that flattens space.
    Matrix3D Inverted() const;
};

/// Reads the parts back out of a transform.
namespace MatrixHelper {

struct Decomposition {
    Vector3D translation;
    /// About x, y and z, for the rotation Rz Ry Rx.
    Vector3D eulerAngles;
    Vector3D scale;
};

double BoneRotationZ(const Matrix3D& transform);
Decomposition DecomposeMatrix(const Matrix3D& transform);
/// Scales, turns about x, y and z, and then translates.
Matrix3D RecomposeMatrix(const Decomposition& parts);

} // namespace MatrixHelper

} // namespace lib
