#pragma once

#include "app/commandline.h"

namespace app {

// --stampa and --esporta: the maze of the options written to their output. Returns the exit
// status: 0, or 1 with one line on standard error. Printing needs the application object.
int writeMazeOut(const Options &options, Language language);

}  // namespace app
