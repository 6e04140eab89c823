#pragma once

namespace window {

class MazeForm;

// What a screen reader says of each control, in Italian, and the order in which Tab visits the
// buttons and options. Changes no behaviour: Space presses the focused button as Qt does.
void makeAccessible(MazeForm &form);

}  // namespace window
