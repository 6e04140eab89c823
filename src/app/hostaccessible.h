#pragma once

namespace app {

// What assistive tools are told of the full-screen window: a frame named by the maze's title,
// holding the maze window, its place the screen's own pixels.
void installHostInterface();

}  // namespace app
