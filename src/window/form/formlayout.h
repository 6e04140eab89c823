#pragma once

namespace window {

class MazeForm;

// Builds every control of the form at its design place, with its look, visibility and name, from
// the form's level: what a designer's setupUi would do. The controls of the top-right strip are
// built here too; what they do is the switches' business.
void layOut(MazeForm &form);

}  // namespace window
