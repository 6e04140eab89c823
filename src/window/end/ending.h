#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "rules/turtlesearch.h"

class QPushButton;

namespace window {

class BestRun;
class ControlVoice;
class MazeForm;
class ProgramStrip;
class StarBadge;
class Turtle;
class TurnTally;
enum class Phase;

// What follows the turtle's last step: the child's program as cards; at the praise a hop of the
// animal and a big star, at "too many turns" the turns side by side and "Guarda", which plays the
// best program. AGGIORNA, a level switch or ESCI take it all away.
class Ending : public QObject {
    Q_OBJECT
public:
    Ending(MazeForm &form, Turtle &turtle, ControlVoice &controlVoice);
    ~Ending() override;

    const std::vector<rules::Move> &program() const { return m_program; }
    // The fewest-turn program nearest the child's route.
    rules::Route bestProgram() const;
    void watch();  // "Guarda"; while the best program plays, it stops it
    BestRun &bestRun() { return *m_best; }

    ProgramStrip *strip() const;
    QPushButton *watchButton() const;
    StarBadge *star() const;
    TurnTally *tally() const;
    bool isHopping() const { return m_hop.isActive(); }
    // Another part shows the child's program at the end (the plan mode, its own cards): the end
    // keeps only the star and the hop, and makes no strip, tally or eye.
    void showProgramElsewhere() { m_programShown = false; }

signals:
    void programClicked(const std::vector<rules::Move> &program);
    void bestPlaying(bool on);

private:
    void phaseBegan(Phase phase);
    void record(rules::Move move);
    void show();
    void clear();
    void hopFrame();
    // Beside the board: under the end's texts in the form, or in a full-screen margin wide enough.
    void placeStrip();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    MazeForm &m_form;
    ControlVoice &m_controlVoice;
    BestRun *m_best;
    std::vector<rules::Move> m_program;
    QPointer<ProgramStrip> m_strip;
    QPointer<StarBadge> m_star;
    QPointer<TurnTally> m_tally;
    QPointer<QPushButton> m_watch;
    QTimer m_hop{this};
    int m_hopFrame = 0;
    bool m_programShown = true;
};

}  // namespace window
