#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>

#include "platform/drawingboard.h"
#include "rules/plan.h"

class QKeyEvent;
class QPushButton;

namespace window {

class ControlVoice;
class Ending;
class Guide;
class MazeForm;
class PlanStrip;
class Voice;
enum class Phase;

// The plan mode: the child lays the whole program as cards, then runs it, command by command at
// about three a second or one command at a time, and mends the card that met a wall. The board,
// the walls, the animal and the exit are the maze's; the replay's controls give way to a palette
// of three cards, the strip of the program and the buttons that run, step, take off, undo and leave.
// Its keys work whatever control has the focus. The exit ends the maze as the replay does; the end
// shows the child's cards, those not needed faded, and the proven best program. Outside the mode,
// the end of the replay offers it by a button.
class PlanMode : public QObject {
    Q_OBJECT
public:
    static constexpr int commandMillis = 330;
    static constexpr int maxCount = 99;  // commands a card holds
    // The guide: after this long without input a reminder, at most three in a row.
    static constexpr int idleMillis = 10'000;
    static constexpr int remindersInARow = 3;

    PlanMode(MazeForm &form, Voice &voice, Guide &guide, Ending &ending, ControlVoice &controlVoice);
    ~PlanMode() override;

    // The window becomes the plan mode's, for good: leaving it builds the window anew.
    void enter();
    bool isActive() const { return m_active; }

    // The hand's trail that the child traced in this maze, drawn as a guide under every run.
    void setTrail(std::vector<platform::DrawingBoard::Dot> trail);

    const rules::Program &program() const { return m_program; }
    int cursor() const { return m_cursor; }

    // Editing, as the palette, the strip, the buttons and the keys do it.
    void add(rules::CardKind kind);
    void takeStep();  // one command off the card before the cursor; a card of one goes
    void changeCount(int by);  // of the card before the cursor
    void changeCountOf(int card, int by);
    // The card to the place before card `to` (the number of cards: the end); the cursor after it.
    void moveCard(int from, int to);
    void moveCursor(int to);
    void undo();
    void clear();  // AGGIORNA: no cards, the turtle at the start

    void setCommandMillis(int millis) { m_timer.setInterval(millis); }
    void setIdleMillis(int millis) { m_idle.setInterval(millis); }

    void go();        // "Via!", or "Stop" while it runs
    void stepOnce();  // "Passo"
    bool isRunning() const { return m_timer.isActive(); }

    PlanStrip *strip() const;
    QPushButton *paletteButton(rules::CardKind kind) const;
    QPushButton *goButton() const;
    QPushButton *stepButton() const;
    QPushButton *deleteButton() const;
    QPushButton *undoButton() const;
    QPushButton *leaveButton() const;
    // The end of the replay's "Programma", while it is shown.
    QPushButton *planButton() const;
    // The proven best program, once the exit was reached.
    const rules::Program &best() const { return m_best; }

signals:
    // The mode asked for (the end's button) or left (its own): the shell builds the maze anew.
    void modeRequested(bool plan);
    void entered();
    void wallMet(int card);
    void commandRun(rules::Outcome outcome);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void phaseBegan(Phase phase);
    void build();
    void showLook();
    // Under the counter in the form; in full screen, on into the margin beside it where it has room.
    void placeStrip();
    void edited(rules::Program before, int cursorBefore);
    void normalise();
    void resetTurtle();
    bool tick();  // one command; false once the run is over
    void stop();
    void showTurtle(const rules::TurtleState &state);
    void finish(const rules::Command &command);
    void showRunState();
    void clearMarks();           // no card lit, none marked as meeting a wall
    void runFromTheStartNext();  // after an edit: the run stopped, the next goes from the start
    bool key(const QKeyEvent &key);
    void remind();

    MazeForm &m_form;
    Voice &m_voice;
    Guide &m_guide;
    Ending &m_ending;
    ControlVoice &m_controlVoice;
    bool m_active = false;

    rules::Program m_program;
    int m_cursor = 0;
    std::optional<std::pair<rules::Program, int>> m_undoState;
    rules::Program m_best;
    std::vector<platform::DrawingBoard::Dot> m_trail;

    // The run: where the turtle is and the command it goes on with.
    rules::TurtleState m_state;
    rules::Cursor m_next;
    bool m_fresh = true;   // the turtle waits at the start
    bool m_over = false;   // the run met a wall or the program's end, or the program changed since
    int m_turns = 0;
    QTimer m_timer{this};
    QTimer m_idle{this};
    int m_reminded = 0;

    QPointer<PlanStrip> m_strip;
    QPointer<QPushButton> m_palette[3];
    QPointer<QPushButton> m_go, m_step, m_delete, m_undo, m_leave, m_planButton;
};

}  // namespace window
