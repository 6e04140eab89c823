#pragma once

// Mazes drawn on the turtle's grid: the generated ones and the teachers' files. The pen stands on
// the cells' centres, 18 columns by 23 rows (x = 17 + 20 c, y = 29 + 20 r); a wall runs along
// the lines between cells, 5 pixels thick, from one grid corner to another, so that the hand and
// the turtle pass between the walls in the same places.

#include <array>
#include <span>
#include <string_view>

#include "levels/board.h"
#include "levels/leveldefinition.h"

namespace levels {

inline constexpr int gridColumns = 18;
inline constexpr int gridRows = 23;

// Walls 5 to 23 are the maze's own; 1 to 4 are the frame, 24 closes the left edge below the exit.
inline constexpr int firstGridWall = 5;
inline constexpr int gridWallCount = 19;

// The cells of the exit: the two left columns of rows 18 to 20, open to the board's left edge.
inline constexpr int exitFirstRow = 18;
inline constexpr int exitLastRow = 20;
inline constexpr int exitColumns = 2;
// The turtle starts on this cell, facing up: the markers' bottom-right place, from which the
// grid is laid out a step at a time.
inline constexpr int startColumn = 16;
inline constexpr int startRow = 21;
// Where the animal and the hand wait: no wall crosses these cells.
inline constexpr int keptFreeColumn = 12;  // this column and those right of it
inline constexpr int keptFreeRow = 20;     // this row and those below it

constexpr int cellX(int column) { return bottomRightX + gridStep * (column - startColumn); }
constexpr int cellY(int row) { return bottomRightY + gridStep * (row - startRow); }
static_assert(cellX(0) == 17 && cellY(0) == 29);

// A wall along grid line `line` from corner `from` to corner `to` (from < to). A horizontal wall
// lies between rows line - 1 and line (line 1 to 22) and spans columns from .. to - 1; a vertical
// one between columns line - 1 and line (1 to 17) and spans rows from .. to - 1.
struct GridWall {
    bool horizontal = true;
    int line = 0, from = 0, to = 0;
    friend constexpr bool operator==(GridWall, GridWall) = default;
};

// Whether the wall lies on the grid, inside the frame, and off the cells kept free.
bool fitsGrid(GridWall wall);

// The wall as the board has it: its ends meet the frame when they reach it.
Wall wallOnBoard(int index, GridWall wall);

// A maze's window: the animal's model maze lends its look, layout and texts; the
// praise carries `target` in its own words. `label` is the maze's name after "Labirinto " (its
// number, or a teacher file's name).
LevelDefinition gridLevel(std::span<const GridWall> walls, Animal animal, int number, std::string_view label,
                          int target);

}  // namespace levels
