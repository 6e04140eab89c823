#pragma once

#include <cstdint>
#include <vector>

#include "levels/leveldefinition.h"
#include "levels/texts.h"

namespace rules {

// True when the point lies on the rectangle: all four edges inclusive, the right and bottom edges
// being the single-precision sums left + width and top + height.
bool contains(levels::RectF rect, std::int16_t x, std::int16_t y);

// The numbers of the walls the point lies on, in ascending order.
std::vector<int> wallsAt(const levels::Walls &walls, std::int16_t x, std::int16_t y);
bool onAnyWall(const levels::Walls &walls, std::int16_t x, std::int16_t y);

// What the child is told when the turtle's probe meets wall `index`.
levels::TextId wallMessage(int index);

}  // namespace rules
