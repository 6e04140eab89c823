#include "rules/goal.h"

#include "rules/walls.h"

namespace rules {

bool insideExit(levels::RectF zone, std::int16_t x, std::int16_t y)
{
    return contains(zone, x, y);
}

levels::TextId result(int rotations, int target)
{
    return rotations == target ? levels::TextId::ResultPraised : levels::TextId::ResultTryFewer;
}

}  // namespace rules
