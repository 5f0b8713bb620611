#include "lib/utils/Matrix3D.h"

#include <cmath>

namespace lib::MatrixHelper {

namespace {

double RowLength(const Matrix3D& transform, int row)
{
    const auto& raw = transform.rawData;
    return std::hypot(raw[row], raw[row + 4], raw[row + 8]);
}

} // namespace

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

} // namespace lib::MatrixHelper
