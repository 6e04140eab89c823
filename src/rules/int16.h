#pragma once

#include <cstdint>
#include <limits>

namespace rules {

// The game's 16-bit variables change only through these: a result outside the 16-bit range never
// wraps silently. The game's own values never come near the limits; reaching one is a defect.
[[noreturn]] void overflow();

constexpr std::int16_t toInt16(long value)
{
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        overflow();
    return static_cast<std::int16_t>(value);
}

constexpr std::int16_t add16(std::int16_t a, long b) { return toInt16(long{a} + b); }
constexpr std::int16_t mul16(std::int16_t a, long b) { return toInt16(long{a} * b); }

// A single-precision position stored into a 16-bit variable: nearest integer, halves to even.
std::int16_t roundToInt16(float value);

}  // namespace rules
