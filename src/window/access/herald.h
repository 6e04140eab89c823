#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace platform {
class ScreenReaderWatch;
}

namespace window {

class Ending;
class MazeForm;
class Tracing;
class Turtle;
class Voice;
enum class Phase;

// Where the turtle is, in words a helper can use: its heading, its cell, the walls around it and
// the way left along the route with the fewest turns.
QString turtlePlaceWords(const MazeForm &form);

// What a screen reader is told whatever has the focus, each once: a phase's new text, the counter
// after each turn, the patience left after a bump, the best run's start and end, the window's mode
// as it goes in and out of full screen; and where the turtle or the hand is, when asked. While a
// screen reader runs, the game's voice steps aside for it (unless the settings ask for the full
// voice). The focus stays where it was, full screen or not.
class Herald : public QObject {
    Q_OBJECT
public:
    Herald(MazeForm &form, Voice &voice, const Tracing &tracing, const Turtle &turtle, const Ending &ending);

    // Where the hand is while tracing, else the turtle: in words a helper can use.
    QString place() const;
    void tellPlace();

    // The one watch of the program, made on its first use.
    static platform::ScreenReaderWatch &screenReader();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void phaseBegan(Phase phase);
    void tell(const QString &words);
    QString handPlace() const;
    void keepFocus();

    MazeForm &m_form;
    Voice &m_voice;
    bool m_begun = false;       // the first tracing phase is the window's own, read as it opens
    bool m_bumped = false;      // a bump's message is open: the patience left is told as it closes
    bool m_watching = false;    // the best run plays
    bool m_inWindow = true;     // the mode last told: in a window, not full screen
    QPointer<QWidget> m_focus;  // what had the focus as the window changed its mode
};

}  // namespace window
