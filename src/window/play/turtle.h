#pragma once

#include <QColor>
#include <QObject>
#include <cstdint>

namespace window {

class MazeForm;

// The replay phase: AVANZA and its step procedures, the wall test of a probe point, the goal
// test, RUOTA and the direction options, on the form's variables and markers.
class Turtle : public QObject {
    Q_OBJECT
public:
    explicit Turtle(MazeForm &form);

    void avanza();  // Command1 Click
    void seleziona();
    void frecciaa(std::int16_t &x, std::int16_t &y);
    void frecciab(std::int16_t &x, std::int16_t &y);
    void frecciad(std::int16_t &x, std::int16_t &y);
    void freccias(std::int16_t &x, std::int16_t &y);
    void disponi(const std::int16_t &x, const std::int16_t &y);
    void controllo(const std::int16_t &x, const std::int16_t &y, std::int16_t &urtoFlag);
    void finale(const std::int16_t &x, const std::int16_t &y);
    void ruota();  // cmdRuota Click

    // The colour of the track AVANZA draws: red unless another turtle plays.
    void setTrackColour(const QColor &colour) { m_track = colour; }

signals:
    void stepping();  // a step begins
    void stepped();   // the markers stand where the step took them, before the goal test
    void wallMet();   // before the message of a wall under the probe
    void turned();    // RUOTA was pressed

private:
    void step(int heading, std::int16_t &x, std::int16_t &y);
    void drawSegment(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

    MazeForm &m_form;
    QColor m_track;
    bool m_toldThisPress = false;  // one AVANZA press shows at most one wall message
};

}  // namespace window
