#pragma once

#include <QStringList>

namespace window {
class MazeForm;
}

namespace formstate {

// Everything the child can see of a maze window and everything the game reads back from it, one
// line per control or variable, so that two windows compare line by line.
QStringList describe(const window::MazeForm &form);

// The board pixels that carry a drawing.
int drawnPixels(const window::MazeForm &form);

}  // namespace formstate
