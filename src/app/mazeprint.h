#pragma once

#include <QByteArray>
#include <QString>

#include "levels/leveldefinition.h"

namespace app {

// One A4 page for paper exercises: the maze's name and fewest turns, its walls in black, the
// animal at the start and the smiling face at the exit, grey; no route, no colour.
QByteArray mazePage(const levels::LevelDefinition &level);

}  // namespace app
