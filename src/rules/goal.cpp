#include "rules/goal.h"

#include "rules/walls.h"

#include <algorithm>
#include <cmath>

namespace rules {

bool insideExit(levels::RectF zone, std::int16_t x, std::int16_t y)
{
    return contains(zone, x, y);
}

int stepsToExit(levels::RectF zone, std::int16_t x, std::int16_t y, int step)
{
    // The distance to the zone on each axis, its edges inclusive, in whole steps rounded up.
    const auto steps = [step](float before, float after) {
        const float gap = std::max({before, after, 0.0f});
        return static_cast<int>(std::ceil(gap / static_cast<float>(step)));
    };
    return steps(zone.left - x, x - zone.right()) + steps(zone.top - y, y - zone.bottom());
}

levels::TextId result(int rotations, int target)
{
    return rotations == target ? levels::TextId::ResultPraised : levels::TextId::ResultTryFewer;
}

}  // namespace rules
