#pragma once

#include <cstdint>

#include "levels/leveldefinition.h"
#include "levels/texts.h"

namespace rules {

// The pen is in the exit when it lies on the zone, all four edges inclusive.
bool insideExit(levels::RectF zone, std::int16_t x, std::int16_t y);

// The end text: praise only for exactly the target number of turns, fewer or more alike.
levels::TextId result(int rotations, int target);

}  // namespace rules
