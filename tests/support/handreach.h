#pragma once

#include <QPoint>
#include <QSet>

#include "levels/leveldefinition.h"

// The pen places the turtle can reach with clean steps, stopping in the exit, and those the hand
// can reach dragged from its start over the board's pixels without touching a wall. A picture above
// the walls (the face, the markers, the animal) takes the pointer from the wall below it.
struct Reach {
    QSet<QPoint> turtle, hand;  // the places outside the exit
    bool turtleOut = false, handOut = false;  // the exit reached
};

Reach reach(const levels::LevelDefinition &level);
