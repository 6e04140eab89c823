#pragma once

#include <QtGlobal>

namespace levels {
struct LevelDefinition;
}

namespace window {

class MazeForm;

// Fits the window to the scale it is shown at (1 in its own window): pictures and the drag's
// pointer painted for the screen's ratio, larger touch areas for the short buttons.
void fitScreen(MazeForm &form, qreal zoom);
// Starts making, on worker threads, the pictures that fitScreen will ask for at this device pixel
// ratio for a window of this maze, so that they are ready by the time it is shown.
void prepareScreen(const levels::LevelDefinition &level, qreal ratio);

}  // namespace window
