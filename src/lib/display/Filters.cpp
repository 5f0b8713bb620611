#include "lib/display/Filters.h"

#include "lib/utils/Maths.h"

namespace lib {

ColourMatrix Common::Tint(int hue, int contrast, int brightness, int saturation)
{
    // A colour is its grey plus a remainder. Saturation scales the remainder, and hue turns it about the grey axis.
    constexpr double LUMINANCE[3] = {0.213, 0.715, 0.072};
    constexpr double QUARTER_TURN[3][3] = {{-0.213, -0.715, 0.928}, {0.143, 0.140, -0.283}, {-0.787, 0.715, 0.072}};
    const double gain = 1 + contrast / 100.0;
    const double along = (1 + saturation / 100.0) * std::cos(hue * CONST_PI_divide_180);
    const double across = (1 + saturation / 100.0) * std::sin(hue * CONST_PI_divide_180);

    ColourMatrix matrix{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            matrix[row * 5 + column] = gain * (LUMINANCE[column] + along * ((row == column) - LUMINANCE[column]) +
                                               across * QUARTER_TURN[row][column]);
        matrix[row * 5 + 4] = 127.5 * (1 - gain) + brightness;
    }
    matrix[18] = 1;
    return matrix;
}

} // namespace lib
