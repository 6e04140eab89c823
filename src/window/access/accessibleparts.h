#pragma once

class QAccessibleInterface;
class QObject;
class QWidget;

namespace window {

class MazeForm;

// The interfaces of the form's own making, for the controls where Qt's do not tell the truth:
// the window (a frame, without the lines of the meter and the captions the controls already
// name), the board (without its walls), the counter, the patience bar, the site link and the
// hand. nullptr for a control that Qt's own interface serves.
QAccessibleInterface *madeFor(MazeForm &form, QWidget *control);

// The end's: its strip of cards, a list of them, and the tally, its numbers in its name; nullptr
// for anything else.
QAccessibleInterface *madeForEnd(QObject *object);

// The controls whose interface madeFor() makes.
bool hasOwnInterface(const MazeForm &form, const QWidget *control);

}  // namespace window
