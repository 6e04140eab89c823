/*
 * Tests points against the walls' rectangles, scanning the list from its front, and picks a wall's
 * message by its number.
 */
#include "rules/walls.h"

namespace rules {

bool contains(levels::RectF rect, std::int16_t x, std::int16_t y)
{
    // A float holds every int16 exactly, so rounding can come only from the rectangle's side.
    const float px = x, py = y;
    const float right = rect.left + rect.width;
    const float bottom = rect.top + rect.height;
    return px >= rect.left && px <= right && py >= rect.top && py <= bottom;
}

std::vector<int> wallsAt(const levels::Walls &walls, std::int16_t x, std::int16_t y)
{
    // Hits keep the list's order, so they ascend only if the level lists its walls that way.
    std::vector<int> hits;
    for (const levels::Wall &wall : walls)
        if (contains(wall.rect(), x, y))
            hits.push_back(wall.index);
    return hits;
}

bool onAnyWall(const levels::Walls &walls, std::int16_t x, std::int16_t y)
{
    for (const levels::Wall &wall : walls)
        if (contains(wall.rect(), x, y))
            return true;
    return false;
}

levels::TextId wallMessage(int index)
{
    if (index == 7)
        return levels::TextId::MustTurnSeven;
    if (index >= 17)
        return levels::TextId::MustTurnTrailing;
    return levels::TextId::MustTurn;
}

}  // namespace rules
