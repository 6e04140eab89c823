#pragma once

#include <cstdint>
#include <optional>

#include "levels/leveldefinition.h"
#include "rules/plan.h"

// Where the turtle or the hand is, in words a helper can use: the cell of the turtle's grid, the
// walls around, and what is left of the way out.
namespace rules {

// A cell of the turtle's grid (18 columns by 23 rows of 20 pixels, their centres at
// x = 17 + 20 c, y = 29 + 20 r), counted from 1 at the top left as it is said. A point off the
// grid counts in the nearest cell.
struct Cell {
    int row = 1, column = 1;
    friend constexpr bool operator==(Cell, Cell) = default;
};
Cell cellAt(std::int16_t x, std::int16_t y);

// What is left of the best way out: the fewest turns, and with them the fewest steps. Turns first,
// because the turns are what the game counts and praises; a shorter way with more turns is
// not the one the end shows.
struct WayLeft {
    int turns = 0, steps = 0;
    friend constexpr bool operator==(WayLeft, WayLeft) = default;
};

// Whether a step ahead, after a left turn or after a right turn would meet a wall.
struct WallsAround {
    bool ahead = false, left = false, right = false;
    friend constexpr bool operator==(WallsAround, WallsAround) = default;
};

struct TurtlePlace {
    Cell cell;
    WallsAround walls;
    std::optional<WayLeft> left;  // none when no clean way leads out from here
};

// The turtle at `state`, with the plan mode's step (no bump on the way). In the exit, nothing is
// left.
TurtlePlace turtlePlace(const levels::LevelDefinition &level, TurtleState state);
std::optional<WayLeft> wayLeft(const levels::LevelDefinition &level, TurtleState state);

// The hand at a board point: its cell, the node of the turtle's grid nearest it (the places the
// pen can stand on, through the pen's start), and the fewest clean steps from that node to the
// exit in any direction, since the hand turns for free. No steps when that node lies on a wall or
// no clean way leads out.
struct HandPlace {
    Cell cell;
    Pen node;
    std::optional<int> steps;
};
HandPlace handPlace(const levels::LevelDefinition &level, std::int16_t x, std::int16_t y);

}  // namespace rules
