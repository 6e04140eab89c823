#pragma once

#include <vector>

#include "levels/gridmaze.h"
#include "levels/leveldefinition.h"

// New mazes from their numbers, 4 to 999999, in the style of the specified ones, each with the
// fewest turns the turtle search proves. Integer arithmetic and a generator of our own only, so
// that a number gives the same maze on every machine and in every later version.
namespace rules {

inline constexpr int firstGeneratedMaze = levels::firstGeneratedMaze;
inline constexpr int lastGeneratedMaze = levels::lastGeneratedMaze;

struct Band {
    int fewest = 0, most = 0;  // the turns its mazes take, both inclusive
    int wallsFrom = 0, wallsTo = 0;
    friend constexpr bool operator==(Band, Band) = default;
};

// The first numbers are easy, then medium, then hard; from 64 on the three take turns.
Band band(int number);

struct GridMaze {
    std::vector<levels::GridWall> walls;
    int fewestRotations = 0;
    levels::LevelDefinition level;
};

// The maze of a number in [firstGeneratedMaze, lastGeneratedMaze].
GridMaze generatedMaze(int number);
// The same with at most `tries` drawings (the game's bound is 256): past them, the first drawing
// the turtle can leave, with its own proven minimum, else the frame alone.
GridMaze generatedMaze(int number, int tries);

// The fewest turns from the start to the exit on the grid's own terms (cells and the lines between
// them), -1 when the exit cannot be reached: the generator's quick measure. The level it makes is
// proven with the turtle search all the same.
int gridFewestRotations(const std::vector<levels::GridWall> &walls);

}  // namespace rules
