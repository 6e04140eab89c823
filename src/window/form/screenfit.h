#pragma once

#include <QtGlobal>

namespace window {

class MazeForm;

// Fits the window to the scale it is shown at (1 in its own window): pictures and the drag's
// pointer painted for the screen's ratio, larger touch areas for the short buttons.
void fitScreen(MazeForm &form, qreal zoom);

}  // namespace window
