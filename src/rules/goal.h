#pragma once

#include <cstdint>

#include "levels/leveldefinition.h"
#include "levels/texts.h"

namespace rules {

// The pen is in the exit when it lies on the zone, all four edges inclusive.
bool insideExit(levels::RectF zone, std::int16_t x, std::int16_t y);

// How many steps of `step` pixels, along the axes and through any wall, take the pen onto the zone.
int stepsToExit(levels::RectF zone, std::int16_t x, std::int16_t y, int step);

// The end text: praise only for exactly the target number of turns, fewer or more alike.
levels::TextId result(int rotations, int target);

}  // namespace rules
