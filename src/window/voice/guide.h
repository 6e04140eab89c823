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
// the child: any input, an open message or speech under way puts the reminder off. While a message
// is open it says instead, after a pause, that OK goes on (as often as the reminders), and says so
// when the pointer reaches the message's OK.
class Guide : public QObject {
    Q_OBJECT
public:
    static constexpr int idleMillis = 10'000;
    static constexpr int remindersInARow = 3;
    // From a message's opening, and from each "press OK" to the next.
    static constexpr int messagePromptMillis = 6'000;

    Guide(MazeForm &form, Voice &voice);
    ~Guide() override;

    void setIdleMillis(int millis) { m_idle.setInterval(millis); }
    void setMessagePromptMillis(int millis) { m_prompt.setInterval(millis); }
    bool isWaiting() const { return m_idle.isActive(); }

    // The first step of the replay.
    void sayFirstStep();
    // At the replay's first wall message, how to turn.
    bool turnStepDue() const;
    void sayTurnStep();
    // While another turtle plays, or the game is over, nothing is reminded.
    void setQuiet(bool quiet);
    bool isQuiet() const { return m_quiet; }
    // The turtle met a wall (the next useful thing is a turn) or turned (a step).
    void turtleMetWall() { m_mustTurn = true; }
    void turtleTurned() { m_mustTurn = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void phaseBegan(Phase phase);
    void restart();
    void remind();
    void promptOk();
    bool isMessageOk(QObject *watched) const;
    levels::TextId firstStep() const;

    MazeForm &m_form;
    Voice &m_voice;
    QTimer m_idle{this};
    QTimer m_prompt{this};
    int m_reminded = 0;  // reminders since the child's last input
    int m_prompted = 0;  // "press OK" said for the message open
    bool m_mustTurn = false;
    bool m_toldTurn = false;  // the turning step, once a replay
    bool m_messageOpen = false;
    bool m_quiet = false;
};

}  // namespace window
