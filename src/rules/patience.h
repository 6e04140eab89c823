#pragma once

#include "levels/leveldefinition.h"

namespace rules {

struct Patience {
    levels::RectF bar;
    bool exhausted = false;  // the sad face is to be shown
};

inline constexpr float patienceStep = 10.0f;

// One wall bump: the bar loses 10 pixels off its height and its top moves down as much, so its
// bottom edge stays; a bar shorter than 10 empties at once and shows the sad face.
Patience bump(levels::RectF bar);

}  // namespace rules
