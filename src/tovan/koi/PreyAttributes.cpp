/*
 * Resets and combines prey modifiers by walking one table that pairs each factor with its added
 * term.
 */
#include "tovan/koi/PreyAttributes.h"

namespace tovan {

namespace {

struct Quantity {
    double PreyAttributes::*factor;
    double PreyAttributes::*term;
};

// Both methods see only what is listed here, so a new pair must be added or it is neither reset
// nor combined.
constexpr Quantity QUANTITIES[] = {
    {&PreyAttributes::distance_detect, &PreyAttributes::distance_detect_add},
    {&PreyAttributes::distance_fatal, &PreyAttributes::distance_fatal_add},
    {&PreyAttributes::speed_normal, &PreyAttributes::speed_normal_add},
    {&PreyAttributes::speed_fast, &PreyAttributes::speed_fast_add},
    {&PreyAttributes::speed_fastest, &PreyAttributes::speed_fastest_add},
    {&PreyAttributes::acceleration, &PreyAttributes::acceleration_add},
    {&PreyAttributes::turn_cooldown, &PreyAttributes::turn_cooldown_add},
    {&PreyAttributes::turn_rate, &PreyAttributes::turn_rate_add},
    {&PreyAttributes::edible, &PreyAttributes::edible_add},
};

} // namespace

void PreyAttributes::Reset()
{
    for (const auto [factor, term] : QUANTITIES) {
        // Factor 1 and term 0 are neutral: combining with them changes nothing.
        this->*factor = 1;
        this->*term = 0;
    }
}

void PreyAttributes::CombineWith(const PreyAttributes& other)
{
    for (const auto [factor, term] : QUANTITIES) {
        // Factors multiply and terms add up: 1.5 and 2 give 3, while 4 and -1 give 3.
        this->*factor *= other.*factor;
        this->*term += other.*term;
    }
}

} // namespace tovan
