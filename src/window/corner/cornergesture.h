#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>

namespace window {

class MazeForm;

// What opens the grown-ups' corner from a maze window, something a small child does not do by
// chance: Ctrl and G held down together for three seconds, or the window's top-left corner (the
// empty square above the board's corner) pressed and held for three seconds, by mouse or by
// finger, without moving away. The game's keys and a screen reader's (Insert, Caps Lock, the
// keypad) are none of these; the press is not taken from the game, which has nothing there.
class CornerGesture : public QObject {
    Q_OBJECT
public:
    static constexpr int holdMillis = 3'000;
    // The square of the window's top-left corner, in window pixels.
    static constexpr int cornerSize = 24;
    // How far a held press may wander.
    static constexpr int wanderAtMost = 8;

    explicit CornerGesture(MazeForm &form);

signals:
    void asked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyEvent(QEvent *event);
    void pointerEvent(QEvent *event);
    void held();

    MazeForm &m_form;
    QTimer m_hold{this};
    // A release of G is the key let go only when no press follows at once: the keyboard's repeat
    // comes as a release and a press, on this X server unmarked.
    QTimer m_letGo{this};
    bool m_keyHeld = false;
    bool m_pointerHeld = false;
    QPoint m_pressedAt;  // in the form's pixels
};

}  // namespace window
