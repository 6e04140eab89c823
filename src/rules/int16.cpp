#include "rules/int16.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rules {

void overflow()
{
    std::fputs("Errore di run-time: overflow di un intero a 16 bit\n", stderr);
    std::abort();
}

std::int16_t roundToInt16(float value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even unless changed.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(value);
    std::fesetround(previous);
    if (!(rounded >= -32768.0f && rounded <= 32767.0f))
        overflow();
    return static_cast<std::int16_t>(rounded);
}

}  // namespace rules
