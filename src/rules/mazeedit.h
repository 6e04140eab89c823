#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "levels/edgegrid.h"
#include "levels/leveldefinition.h"
#include "levels/teacherfile.h"

// What the maze editor works with, without a window: a maze on the turtle's grid taken from any
// maze or file, proven as the game proves it, and written as the file the game reads.
namespace rules {

// A maze drawn on the turtle's grid: each of the level's own walls moved to the grid line nearest
// to it, its ends to the nearest corners, so that a fixed maze, whose walls lie where they like,
// keeps its walls one for one; a maze made on the grid is itself. Edges that may hold no wall (the
// animal's and the hand's corner, the exit) stay open; `dropped` counts those a wall would have closed.
struct GridCopy {
    levels::EdgeGrid grid;
    int dropped = 0;
};
GridCopy gridCopyOf(const levels::LevelDefinition &level);

// The maze of a generated number's walls.
levels::EdgeGrid gridOfNumber(int number);

// A teacher's file read into the editor: any drawing the reader takes, even one the turtle cannot
// leave or whose praise line is wrong, so that it can be mended.
std::variant<levels::EdgeGrid, levels::FileProblem> gridOfText(std::string_view text);

// The maze proven: its walls against the limit, then the fewest turns, none when it cannot be left.
struct GridProof {
    int walls = 0;
    bool tooManyWalls = false;
    std::optional<int> fewest;
    friend bool operator==(const GridProof &, const GridProof &) = default;
};
GridProof prove(const levels::EdgeGrid &grid);

// The teacher's file of the maze, its praise line the proven turns; none for a maze the game
// would refuse (too many walls, or no way out).
std::optional<std::string> drawingOf(const levels::EdgeGrid &grid);

}  // namespace rules
