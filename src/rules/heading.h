#pragma once

#include <array>
#include <string_view>

namespace rules {

// The turtle's heading is the index of the lowest visible marker: 0 up, 1 down, 2 right, 3 left.
enum Heading : int { Up = 0, Down = 1, Right = 2, Left = 3 };

inline constexpr std::string_view clockwise = "2130";
inline constexpr std::string_view counterClockwise = "2031";

// The lowest index whose marker is visible, or -1 when none is.
int lowestVisible(const std::array<bool, 4> &visible);

// The heading after `current` in a cycle of four digits, wrapping from the last to the first;
// -1 when `current` is not in the cycle.
int nextInCycle(std::string_view cycle, int current);

// The rotation counter after one more turn, from its caption: the caption read as a number plus
// one, as decimal digits. At the 16-bit limit it stays there rather than wrap or fail.
int nextCount(int count);

}  // namespace rules
