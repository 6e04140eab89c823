// Class mode's two operations against their frame: the tally of 25 children shown on the teacher's
// page with its repaint, and a turn passed on (the turn recorded, the next child's maze window
// built and shown with its name, its first paint). Medians; --smoke runs a few repetitions and
// fails only if the class cannot be played through, never on a time, which a sanitizer or a
// loaded machine stretches: scripts/bench.sh judges the times.

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/classgame.h"
#include "app/game.h"
#include "report.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "platform/style.h"
#include "window/class/classdesktop.h"
#include "window/class/classmode.h"
#include "window/class/classpage.h"
#include "window/class/tallytable.h"
#include "window/form/mazeform.h"

namespace {

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double medianMs(int repeats, const std::function<void(int)> &operation)
{
    std::vector<double> ms;
    for (int i = 0; i < repeats; ++i) {
        settle();
        QElapsedTimer timer;
        timer.start();
        operation(i);
        QCoreApplication::processEvents();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return bench::median(ms);
}

bool row(const char *figure, double ms, double budget)
{
    return bench::row(figure, qPrintable(QString::asprintf("%.4f ms", ms)), qPrintable(QString::asprintf("<= %g ms", budget)),
                      ms <= budget);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::applyStyle(app);
    const bool smoke = argc > 1 && QByteArray(argv[1]) == "--smoke";
    const int some = smoke ? 5 : 200;
    RecordingDesktop desktop;
    RecordingSound sound;
    sound.setEnabled(false);
    window::ClassDesktop classDesktop(desktop);
    app::Game game(classDesktop, sound);
    window::ClassMode mode(sound);
    app::joinClass(game, mode, classDesktop);
    game.open(1);
    for (int i = 0; i < 25; ++i)
        mode.session().add(rules::Child{"Bambino " + std::to_string(i + 1), i, -1, false});
    window::ClassPage page(mode);
    page.resize(760, 620);
    page.show();
    mode.begin();
    // A full round first: every child has a turn in the tally.
    for (int i = 0; i < 25; ++i)
        mode.endTurn();
    settle();
    bool ok = true;
    ok &= row("class: 25 children's tally shown", medianMs(some, [&](int) {
                  page.tally()->showTally(mode.session());
                  page.tally()->viewport()->repaint();
              }), 16);
    ok &= row("class: a turn passed on", medianMs(some, [&](int) {
                  mode.endTurn();
                  game.current()->repaint();
              }), 16);
    // Every child had a second turn: the round went on as it should.
    const bool played = mode.session().turns().size() == std::size_t(25 + some);
    if (smoke)
        return played ? 0 : 1;
    return ok && played ? 0 : 1;
}
