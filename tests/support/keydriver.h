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
// Every key event carries a time, as the window system's do, 40 ms after the one before unless
// told; a press and its release are a child's quick tap.
void press(window::MazeForm &form, Qt::Key key);
// How the window system hands on a held key's repeats: Qt marks them, or, as X sometimes does, as
// plain releases and presses that come at the same instant.
enum class Repeats { Marked, Unmarked };
// One press, then `repeats` of the keyboard's own, then the release.
void hold(window::MazeForm &form, Qt::Key key, int repeats, Repeats as = Repeats::Marked);
// `repeats` of the keyboard's own for a key held down.
void repeat(window::MazeForm &form, Qt::Key key, int repeats, Repeats as);
// The halves of a press, `after` milliseconds after the event before.
void down(window::MazeForm &form, Qt::Key key, int after = 40);
void up(window::MazeForm &form, Qt::Key key, int after = 40);

// The hand's centre, where a key picks it up.
QPoint handCentre(const window::MazeForm &form);
// From the hand's centre into the exit zone in steps of `step`, 3 pixels clear of every wall.
std::vector<QPoint> routeToExit(const window::MazeForm &form);
// Presses the arrows along the way until the replay begins; returns the presses it took.
int traceToExit(window::MazeForm &form, const std::vector<QPoint> &route);
// Up for AVANZA, Right for a clockwise turn, Left for an anticlockwise one.
void play(window::MazeForm &form, const search::Route &route);

}  // namespace keys
