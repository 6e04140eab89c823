/*
 * Works out headings and the rotation count from plain values, answering -1 where no heading fits.
 */
#include "rules/heading.h"

#include <cstdint>
#include <limits>

namespace rules {

int lowestVisible(const std::array<bool, 4> &visible)
{
    for (int k = 0; k < 4; ++k)
        if (visible[static_cast<std::size_t>(k)])
            return k;
    return -1;
}

int nextInCycle(std::string_view cycle, int current)
{
    const std::size_t length = cycle.size();
    // In "2130" a current 0 is the last digit, so the remainder wraps to the first and gives 2.
    for (std::size_t p = 0; p < length; ++p)
        if (cycle[p] - '0' == current)
            return cycle[(p + 1) % length] - '0';
    return -1;
}

int nextCount(int count)
{
    constexpr int limit = std::numeric_limits<std::int16_t>::max();
    return count >= limit ? limit : count + 1;
}

}  // namespace rules
