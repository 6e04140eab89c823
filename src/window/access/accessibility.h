#pragma once

namespace window {

class MazeForm;

// The interfaces that assistive tools are given for maze windows: call before a form is laid
// out, so that what its controls announce then already comes from them.
void installAccessibleInterfaces();

// What a screen reader says of each control, in Italian, and the order in which Tab visits the
// buttons and options. Space presses the focused button as Qt does. While an assistive tool
// listens, the instructions, the counter and the site link take the focus too, and a phase's new
// text takes it as the phase begins; without one the game's own way through is unchanged.
void makeAccessible(MazeForm &form);

// The hand's description for the phase the form is in.
void describeHand(MazeForm &form);
// The heading markers' description: how far the turtle is from the exit now.
void describeHeading(MazeForm &form);

}  // namespace window
