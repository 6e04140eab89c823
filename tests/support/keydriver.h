#pragma once

#include <QPoint>
#include <Qt>
#include <vector>

#include "turtlesearch.h"

namespace window {
class MazeForm;
}

// The child's keys on a maze window, through real key events on the shown window; points are
// board pixels.
namespace keys {

inline constexpr int step = 4;  // board pixels a press carries the hand

Qt::Key arrowFor(QPoint direction);  // a unit step along one axis
void press(window::MazeForm &form, Qt::Key key);
// One press, then `repeats` of the keyboard's own, then the release.
void hold(window::MazeForm &form, Qt::Key key, int repeats);

// The hand's centre, where a key picks it up.
QPoint handCentre(const window::MazeForm &form);
// From the hand's centre into the exit zone in steps of `step`, 3 pixels clear of every wall.
std::vector<QPoint> routeToExit(const window::MazeForm &form);
// Presses the arrows along the way until the replay begins; returns the presses it took.
int traceToExit(window::MazeForm &form, const std::vector<QPoint> &route);
// Up for AVANZA, Right for a clockwise turn, Left for an anticlockwise one.
void play(window::MazeForm &form, const search::Route &route);

}  // namespace keys
