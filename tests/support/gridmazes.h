#pragma once

// Small mazes on the turtle's grid whose ways out are counted by hand, for the rules' tests.

#include <vector>

#include "levels/gridmaze.h"
#include "levels/leveldefinition.h"

namespace gridmazes {

// The frame alone: the exit is x 0 to 45, y 382 to 441. The way out from the start (column 16,
// row 21, at 337, 449) is one step up to row 20 (y 429), a left turn and fifteen steps to column 1
// (x 37), the first inside the exit.
inline const levels::LevelDefinition &frameOnly()
{
    static const levels::LevelDefinition level = levels::gridLevel({}, levels::Animal::Dog, 4, "4", 1);
    return level;
}

// The start boxed in on three sides (a wall above row 21 from column 2 on, and on both sides of
// the start's cell): the way out is a half turn, one step down to row 22, right (now left),
// fifteen steps to column 1, right (now up) and two steps up into the exit: four turns, six cards
// (the half turn is one card of two), eighteen steps.
inline const levels::LevelDefinition &boxedIn()
{
    static const std::vector<levels::GridWall> walls{{true, 21, 2, 18}, {false, 16, 21, 22}, {false, 17, 21, 22}};
    static const levels::LevelDefinition level = levels::gridLevel(walls, levels::Animal::Dog, 4, "4", 4);
    return level;
}

}  // namespace gridmazes
