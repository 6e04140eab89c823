#pragma once

#include <QObject>
#include <QTimer>

#include "levels/texts.h"

namespace window {

class MazeForm;
class Voice;
enum class Phase;

// The guide of a child who cannot read: the replay's short steps, each said when the child gets
// there (what to do at its start, how to turn at the first wall), and a reminder of the next
// useful thing after a while without input, at most three times in a row. It never speaks over
// the child: any input, an open message or speech under way puts the reminder off.
class Guide : public QObject {
    Q_OBJECT
public:
    static constexpr int idleMillis = 10'000;
    static constexpr int remindersInARow = 3;

    Guide(MazeForm &form, Voice &voice);
    ~Guide() override;

    void setIdleMillis(int millis) { m_idle.setInterval(millis); }
    bool isWaiting() const { return m_idle.isActive(); }

    // The first step of the replay.
    void sayFirstStep();
    // At the replay's first wall message, how to turn.
    bool turnStepDue() const;
    void sayTurnStep();
    // While another turtle plays, or the game is over, nothing is reminded.
    void setQuiet(bool quiet);
    // The turtle met a wall (the next useful thing is a turn) or turned (a step).
    void turtleMetWall() { m_mustTurn = true; }
    void turtleTurned() { m_mustTurn = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void phaseBegan(Phase phase);
    void restart();
    void remind();
    levels::TextId firstStep() const;

    MazeForm &m_form;
    Voice &m_voice;
    QTimer m_idle{this};
    int m_reminded = 0;  // reminders since the child's last input
    bool m_mustTurn = false;
    bool m_toldTurn = false;  // the turning step, once a replay
    bool m_messageOpen = false;
    bool m_quiet = false;
};

}  // namespace window
