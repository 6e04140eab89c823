/*
 * Plays turtle routes by clicking the window's own buttons, and works out from the rules alone,
 * with no window, which wall messages such a play should show. A test can therefore set the
 * prediction beside what the window really did.
 */
#include "turtlesearch.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "formdriver.h"
#include "rules/step.h"
#include "rules/walls.h"
#include "window/form/mazeform.h"
#include "window/form/text.h"

void search::play(window::MazeForm &form, Move move)
{
    if (move == Move::Forward)
        return drive::click(form.Command1);
    QRadioButton *option = move == Move::Clockwise ? form.optOrario : form.optAntiorario;
    if (!option->isChecked())
        drive::click(option);
    drive::click(form.cmdRuota);
}

// Walks the route from the level's starting pen, heading up. A turn changes only the heading; a
// forward move goes through the rules' step, whose callback answers whether a wall lies at the
// point and notes its message.
QStringList search::wallMessages(const levels::LevelDefinition &level, const Route &route)
{
    QStringList messages;
    rules::Pen pen = penStart(level);
    rules::Heading heading = rules::Up;
    for (Move m : route.moves) {
        if (m != Move::Forward) {
            heading = rules::turned(heading, m);
            continue;
        }
        pen = rules::step(pen, heading, rules::Grid{}, [&](std::int16_t x, std::int16_t y) {
                  // One press shows one message, the lowest wall's, however many walls lie there.
                  const std::vector<int> walls = rules::wallsAt(level.muri, x, y);
                  if (!walls.empty())
                      messages << window::text(rules::wallMessage(walls.front()));
                  return !walls.empty();
              }).pen;
    }
    return messages;
}

namespace {

// A failed QVERIFY returns from this helper alone: the test is marked failed, but the caller still
// goes on to click RUOTA.
void choose(QRadioButton *option)
{
    if (!option->isChecked())
        drive::click(option);
    QVERIFY(option->isChecked());
}

}  // namespace

void search::play(window::MazeForm &form, const Route &route)
{
    for (Move move : route.moves) {
        switch (move) {
        case Move::Forward:
            drive::click(form.Command1);
            // A step is complete with AVANZA, so it skips the RUOTA click below the switch; the
            // two turns break out to reach it.
            continue;
        case Move::Clockwise:
            choose(form.optOrario);
            break;
        case Move::CounterClockwise:
            choose(form.optAntiorario);
            break;
        }
        drive::click(form.cmdRuota);
    }
}
