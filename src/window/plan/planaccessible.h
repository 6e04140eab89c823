#pragma once

namespace window {

// What assistive technology is told of the plan mode's strip: a list whose items are its cards,
// each named by its place and what it does ("3: avanti per 4 passi"), and whether it is running,
// meets a wall or was not needed. Installed once, by the first strip.
void installPlanAccessible();

}  // namespace window
