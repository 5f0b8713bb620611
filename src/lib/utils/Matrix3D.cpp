/*
 * Builds, combines and inverts 4x4 transforms, and takes them apart into translation, angles and
 * scale or puts them together from these. Composition goes through `Then`, which lists the steps
 * in the order they happen; inversion is such a chain too. An element sits at 4 * column + row, so
 * each group of four numbers in an initialiser is a column.
 */
#include "lib/utils/Matrix3D.h"

#include <cmath>

namespace lib {

Matrix3D Matrix3D::Translation(Vector3D offset)
{
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, offset.x, offset.y, offset.z, 1}};
}

Matrix3D Matrix3D::RotationZ(double radians)
{
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {{cos, sin, 0, 0, -sin, cos, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

// Computes next * this, since with column vectors the transform applied first stands on the right.
// Translation by (5, 0, 0) and then a quarter turn takes the origin to about (0, 5, 0); the other
// order takes it to (5, 0, 0).
Matrix3D Matrix3D::Then(const Matrix3D& next) const
{
    Matrix3D product;
    // A new matrix is the identity, whose ones would otherwise end up in the sums.
    product.rawData.fill(0);
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                product.rawData[4 * column + row] += next.rawData[4 * k + row] * rawData[4 * column + k];
    return product;
}

Vector3D Matrix3D::Apply(Vector3D point) const
{
    const auto along = [&](int row) {
        return rawData[row] * point.x + rawData[row + 4] * point.y + rawData[row + 8] * point.z + rawData[row + 12];
    };
    return {along(0), along(1), along(2)};
}

Matrix3D Matrix3D::Inverted() const
{
    // Taking rows and columns cyclically gives each cofactor its sign.
    const auto at = [this](int row, int column) { return rawData[column % 3 * 4 + row % 3]; };
    const auto cofactor = [&](int row, int column) {
        return at(row + 1, column + 1) * at(row + 2, column + 2) - at(row + 1, column + 2) * at(row + 2, column + 1);
    };
    const double determinant = at(0, 0) * cofactor(0, 0) + at(0, 1) * cofactor(0, 1) + at(0, 2) * cofactor(0, 2);
    if (determinant == 0)
        return {};

    Matrix3D linear;
    // The inverse is the transposed cofactors over the determinant, hence the swapped indices.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            linear.rawData[4 * column + row] = cofactor(column, row) / determinant;
    const auto [x, y, z] = Position();
    // Undoing runs backwards: the offset comes off first, then the linear part is undone.
    return Translation({-x, -y, -z}).Then(linear);
}

} // namespace lib

namespace lib::MatrixHelper {

namespace {

// Storage by columns puts the entries of one row four elements apart.
double RowLength(const Matrix3D& transform, int row)
{
    const auto& raw = transform.rawData;
    return std::hypot(raw[row], raw[row + 4], raw[row + 8]);
}

} // namespace

// For a plain turn about z, elements 0 and 1 are its cosine and sine, so `RotationZ(0.5)` gives
// 0.5 back.
double BoneRotationZ(const Matrix3D& transform)
{
    return std::atan2(transform.rawData[1] / RowLength(transform, 1), transform.rawData[0] / RowLength(transform, 0));
}

Decomposition DecomposeMatrix(const Matrix3D& transform)
{
    const auto& raw = transform.rawData;
    const Vector3D scale{RowLength(transform, 0), RowLength(transform, 1), RowLength(transform, 2)};
    return {.translation = {raw[12], raw[13], raw[14]},
            .eulerAngles = {std::atan2(raw[6], raw[10]), -std::asin(raw[2] / scale.z), BoneRotationZ(transform)},
            .scale = scale};
}

Matrix3D RecomposeMatrix(const Decomposition& parts)
{
    const auto& [translation, angles, scale] = parts;
    const Vector3D cos{std::cos(angles.x), std::cos(angles.y), 0};
    const Vector3D sin{std::sin(angles.x), std::sin(angles.y), 0};
    const Matrix3D scaling{{scale.x, 0, 0, 0, 0, scale.y, 0, 0, 0, 0, scale.z, 0, 0, 0, 0, 1}};
    const Matrix3D aboutX{{1, 0, 0, 0, 0, cos.x, sin.x, 0, 0, -sin.x, cos.x, 0, 0, 0, 0, 1}};
    const Matrix3D aboutY{{cos.y, 0, -sin.y, 0, 0, 1, 0, 0, sin.y, 0, cos.y, 0, 0, 0, 0, 1}};
    return scaling.Then(aboutX)
        .Then(aboutY)
        .Then(Matrix3D::RotationZ(angles.z))
        .Then(Matrix3D::Translation(translation));
}

} // namespace lib::MatrixHelper
