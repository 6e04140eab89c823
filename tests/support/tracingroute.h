#pragma once

#include <QPoint>
#include <vector>

#include "levels/leveldefinition.h"

// A way for the hand across the board: board pixels, each next to the one before, from `from`
// to a pixel inside the exit zone, keeping `margin` pixels away from every wall rectangle.
// Breadth-first over the board's pixels, so it is a shortest such way; empty if there is none.
std::vector<QPoint> handRoute(const levels::LevelDefinition &level, QPoint from, int margin);
// The same in moves of `stride` pixels along an axis, as keys carry the hand, each pixel of each
// move clear of the walls, to the first point inside the exit zone.
std::vector<QPoint> handKeyRoute(const levels::LevelDefinition &level, QPoint from, int margin, int stride);
// The same to the board pixel `to`, never entering the exit zone on the way.
std::vector<QPoint> handRouteTo(const levels::LevelDefinition &level, QPoint from, QPoint to, int margin);
