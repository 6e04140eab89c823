#pragma once

#include "app/commandline.h"

namespace app {

// --stampa and --esporta: the maze of the options written to their output. Returns the exit
// status: 0, or 1 with one line on standard error, in `language`. The page is in the language set
// (levels::setLanguage). Printing needs the application object.
int writeMazeOut(const Options &options, levels::Language language);

}  // namespace app
