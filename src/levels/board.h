#pragma once

// The numbers every maze shares: the window, the board, the turtle's grid and where its markers
// start. Everything else about sizes is derived from these.

#include "levels/leveldefinition.h"

namespace levels {

inline constexpr int windowWidth = 690;
inline constexpr int windowHeight = 527;

// The board Picture1, in board pixels; its top edge in window pixels is the same on every maze.
inline constexpr int boardWidth = 377;
inline constexpr int boardHeight = 489;
inline constexpr int boardTop = 32;

// The turtle's step, passo.
inline constexpr int gridStep = 20;

// The board size rounded down to a multiple of the step: where the step procedures clamp.
constexpr int gridLimit(int boardSize) { return boardSize / gridStep * gridStep; }

// The heading markers img(0..3), and how far in from the board's right and bottom edges the
// bottom-right rule puts their bottom-right corner.
inline constexpr int markerSize = 10;
inline constexpr int markerMargin = 30;

// Where the bottom-right rule puts the markers' top-left corner, and so the pen, in board pixels.
inline constexpr int bottomRightX = boardWidth - markerSize - markerMargin;
inline constexpr int bottomRightY = boardHeight - markerSize - markerMargin;

// Where the level's markers (and so the pen) start, in board pixels.
constexpr PointF markerStart(const LevelDefinition &level)
{
    if (level.marcatoriInizio.rule == MarkerStart::Rule::FixedPoint)
        return level.marcatoriInizio.fixed;
    return {static_cast<float>(bottomRightX), static_cast<float>(bottomRightY)};
}

}  // namespace levels
