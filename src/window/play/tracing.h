#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>

#include "levels/leveldefinition.h"

namespace window {

class MazeForm;

// The tracing phase: the hand dragged over the board leaves its trail, a wall scolds and shrinks
// the patience, leaving the board scolds, the exit ends the drag and begins the replay, and a hand
// let go where nothing takes it comes back to the board.
class Tracing : public QObject {
    Q_OBJECT
public:
    explicit Tracing(MazeForm &form);

    void avviso();  // a wall was touched

    // The hand led by keys: one step this way (a unit along one axis), picking it up first at the
    // centre of its picture, as a press there would; let go where it is, as a release would.
    void stepHand(QPoint direction);
    void letGoHand();
    static constexpr int keyStep = 4;  // board pixels a key press moves the hand

signals:
    // Before the message that each brings.
    void bumped();
    void leftBoard();
    // The meter is empty and the sad face shows, once until AGGIORNA.
    void patienceExhausted();

private:
    void boardDragOver(QPointF at);
    void boardDragDrop(QPointF at);
    void windowDragOver();
    void exitReached();
    void handNotDropped();
    // The message, a clean board, the hand shown again at `handBack`.
    void scold(levels::TextId message, levels::PointF handBack);
    void showHandAtDrag();  // nothing else shows a hand led by keys

    MazeForm &m_form;
    QPoint m_handBack;  // where a drop at the last board point would put the hand
};

}  // namespace window
