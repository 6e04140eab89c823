#pragma once

#include <QColor>
#include <QObject>
#include <QTimer>

#include "levels/texts.h"
#include "rules/turtlesearch.h"

namespace window {

class MazeForm;
class Turtle;

// The best program played for the child to watch: from the start again, at a child's pace, by
// the form's own AVANZA and RUOTA, drawing its track in a colour of its own. At its end the
// window shows the child's own result again.
class BestRun : public QObject {
    Q_OBJECT
public:
    static constexpr int moveMillis = 330;  // about three moves a second
    static constexpr QColor track{0, 90, 255};

    BestRun(MazeForm &form, Turtle &turtle);

    void start(const rules::Route &route);
    // Stops at once: no move and no timer left.
    void stop();
    // Stops where it is, the child's count of turns shown again.
    void interrupt();
    bool isPlaying() const { return m_playing; }
    // One move now (the timer's tick).
    void next();

signals:
    void moved(rules::Move move);
    void playing(bool on);

private:
    void finish();

    MazeForm &m_form;
    Turtle &m_turtle;
    QTimer m_timer{this};
    rules::Route m_route;
    std::size_t m_next = 0;
    bool m_playing = false;  // until the child's result is shown again
    int m_childTurns = 0;
    levels::TextId m_childResult{};
};

}  // namespace window
