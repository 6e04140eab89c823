#pragma once

#include <QPoint>
#include <QRectF>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/sound.h"

namespace platform {
class Desktop;
}
namespace window {
class MazeForm;
}

// The child's hand on a maze window, through real pointer events; points are board pixels.
namespace maze {

// One row a level for a data-driven test: the column "level", 1 to 3, rows named by window.
void levelRows();

// The maze window of this level, shown and ready for pointer events.
std::unique_ptr<window::MazeForm> shown(int level, platform::Desktop &desktop, platform::Sound &sound);

QPoint board(const window::MazeForm &form, QPoint boardPoint);
void pickUpHand(window::MazeForm &form);
void moveOnBoard(window::MazeForm &form, QPoint boardPoint);
void releaseOnBoard(window::MazeForm &form, QPoint boardPoint);
// Picks up the hand, carries it through the points and lets it go at the last one.
void carry(window::MazeForm &form, std::initializer_list<QPoint> path);

// Ways for the hand over the board, 3 pixels clear of every wall, from the hand's centre: into
// the exit zone, or to a board point without passing the exit.
std::vector<QPoint> routeToExit(const window::MazeForm &form);
std::vector<QPoint> routeTo(const window::MazeForm &form, QPoint boardPoint);
// Moves the pointer along a way, 4 pixels a move, ending on its last point.
void follow(window::MazeForm &form, const std::vector<QPoint> &route);
// Picks up the hand and carries it into the exit zone, where it lets go: the replay phase
// without a bump.
void traceToExit(window::MazeForm &form);

bool drawn(const window::MazeForm &form, QPoint boardPoint);
QRectF barOf(const window::MazeForm &form);  // the patience bar, single precision

}  // namespace maze
