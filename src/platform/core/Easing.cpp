/*
 * Computes easing curves and looks them up by name in a fixed table. Most "out" curves are their
 * "in" curve turned about the centre, 1 - f(1 - t). Progress is not clamped on entry.
 */
#include "platform/core/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace core {

namespace {

constexpr std::pair<std::string_view, Easing> NAMES[] = {
    {"linear", Easing::Linear},
    {"easeIn", Easing::EaseIn},
    {"easeOut", Easing::EaseOut},
    {"easeInOut", Easing::EaseInOut},
    {"easeInBack", Easing::EaseInBack},
    {"easeOutBack", Easing::EaseOutBack},
    {"easeOutBounce", Easing::EaseOutBounce},
    {"easeOutElastic", Easing::EaseOutElastic},
    {"sine", Easing::Sine},
    {"sineOut", Easing::SineOut},
};

double cube(double t)
{
    return t * t * t;
}

double back(double t)
{
    constexpr double TEN_PERCENT_OVERSHOOT = 1.70158;
    // Dips below zero before rising, to about -0.1 near t = 0.42, and still ends at 1.
    return t * t * ((TEN_PERCENT_OVERSHOOT + 1) * t - TEN_PERCENT_OVERSHOOT);
}

/// A fall and three bounces, each a parabola a quarter as high as the one before.
double bounce(double t)
{
    // The arcs take 1, 1, 0.5 and 0.25 of x, together 2.75.
    const double x = t * 2.75;
    const auto arc = [x](double middle, double halfWidth) {
        // Equals 1 at both ends and 1 - halfWidth * halfWidth in the middle: arc(1.5, 0.5) goes
        // from 1 down to 0.75 and back as x runs from 1 to 2.
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5, 0.5);
    return x < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

double elastic(double t)
{
    constexpr double PERIOD = 0.3;
    // At t = 1 the formula would still be off by about 0.0005, so the end is set exactly.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / PERIOD);
}

} // namespace

double ease(Easing easing, double progress)
{
    switch (easing) {
    case Easing::Linear:
        break;
    case Easing::EaseIn:
        return cube(progress);
    case Easing::EaseOut:
        return 1 - cube(1 - progress);
    case Easing::EaseInOut:
        // Both halves give 0.5 in the middle, so the curve has no jump there; 0.25 gives 0.0625.
        return progress < 0.5 ? cube(2 * progress) / 2 : 1 - cube(2 - 2 * progress) / 2;
    case Easing::EaseInBack:
        return back(progress);
    case Easing::EaseOutBack:
        return 1 - back(1 - progress);
    case Easing::EaseOutBounce:
        return bounce(progress);
    case Easing::EaseOutElastic:
        return elastic(progress);
    case Easing::Sine:
        return (1 - std::cos(std::numbers::pi * progress)) / 2;
    case Easing::SineOut:
        return std::sin(std::numbers::pi / 2 * progress);
    }
    return progress;
}

std::optional<Easing> easingNamed(std::string_view name)
{
    for (const auto& [known, easing] : NAMES)
        if (known == name)
            return easing;
    return std::nullopt;
}

} // namespace core
