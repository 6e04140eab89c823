// What each of the game's operations costs, the repaint it causes included: a median over many
// repetitions, printed against its budget. Also shows how much of the window one trail dot
// repaints. --smoke runs a few repetitions and fails only if a dot repaints more than its pixels.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/drawingboard.h"
#include "platform/style.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "app/game.h"
#include "rules/turtlesearch.h"
#include "window/end/bestrun.h"
#include "window/end/ending.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "window/plan/planmode.h"
#include "window/plan/planstrip.h"
#include "report.h"

namespace {

// The bounding box, in window pixels, of everything painted since the last reset.
class PaintWatch : public QObject {
public:
    QRect painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto *widget = qobject_cast<QWidget *>(watched))
                painted |= QRect(widget->mapTo(widget->window(), static_cast<QPaintEvent *>(event)->rect().topLeft()),
                                 static_cast<QPaintEvent *>(event)->rect().size());
        return false;
    }
};

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The median time of `operation` followed by its repaint, `setup` (untimed) before each.
double medianMs(int repeats, const std::function<void(int)> &setup, const std::function<void(int)> &operation)
{
    std::vector<double> ms;
    for (int i = 0; i < repeats; ++i) {
        setup(i);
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
    char value[32], limit[32];
    std::snprintf(value, sizeof value, "%.4f ms", ms);
    std::snprintf(limit, sizeof limit, "<= %g ms", budget);
    return bench::row(figure, value, limit, ms <= budget);
}

QPoint inWindow(const QWidget *control, QPoint local) { return control->mapTo(control->window(), local); }

// Carries the hand along the corridors of the first maze onto the exit, 6 pixels a move: the
// replay phase, pen and markers at their start.
void reachExit(window::MazeForm &form)
{
    static constexpr QPoint route[] = {{328, 464}, {328, 302}, {238, 302}, {238, 366}, {136, 366}, {136, 195},
                                       {238, 195}, {238, 40},  {90, 40},   {90, 135},  {40, 135},  {40, 420}};
    QWindow *window = form.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, inWindow(form.Image1, form.Image1->rect().center()));
    QPoint p = route[0];
    for (QPoint to : route) {
        while (p != to) {
            const QPoint d = to - p;
            p += QPoint(std::clamp(d.x(), -6, 6), std::clamp(d.y(), -6, 6));
            QTest::mouseMove(window, inWindow(form.Picture1, p));
        }
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(form.Picture1, p));
    if (!form.Command1->isVisible())
        qFatal("the route did not reach the exit");
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::applyStyle(app);
    const bool smoke = argc > 1 && QByteArray(argv[1]) == "--smoke";
    const int many = smoke ? 20 : 2000, some = smoke ? 5 : 200, few = smoke ? 3 : 60;
    RecordingDesktop desktop;
    RecordingSound sound;
    sound.setEnabled(false);  // the figures are the window's own
    app::Game game(desktop, sound);
    game.open(1);
    settle();
    PaintWatch watch;
    app.installEventFilter(&watch);
    bool ok = true;

    // A drag over a part of the board clear of walls, the animal and the markers.
    window::MazeForm *form = game.current();
    QWindow *window = form->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, inWindow(form->Image1, form->Image1->rect().center()));
    int dotW = 0, dotH = 0;
    const double move = medianMs(
        many, [&](int) { watch.painted = {}; },
        [&](int i) { QTest::mouseMove(window, inWindow(form->Picture1, QPoint(312 + (i * 7) % 48, 452 + (i * 5) % 24))); });
    // The first move also hides the hand: judge the dots after it.
    for (int i = 1; i < 40; ++i) {
        watch.painted = {};
        QTest::mouseMove(window, inWindow(form->Picture1, QPoint(312 + (i * 7) % 48, 452 + (i * 5) % 24)));
        QCoreApplication::processEvents();
        dotW = std::max(dotW, watch.painted.width()), dotH = std::max(dotH, watch.painted.height());
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(form->Picture1, QPoint(330, 460)));
    const int dot = form->Picture1->drawWidth();
    // The dot, the pixel of rounding on each side and the one more that the update adds.
    const bool dotOk = dotW > 0 && dotW <= dot + 4 && dotH > 0 && dotH <= dot + 4;
    bench::row("area one trail dot repaints", qPrintable(QString("%1 x %2 px").arg(dotW).arg(dotH)),
               qPrintable(QString("<= %1 x %1").arg(dot + 4)), dotOk);
    if (smoke)
        return dotOk ? 0 : 1;

    ok &= row("pointer move of a drag over the board", move, 0.2);
    // Back and forth in the open corner right of Label19 and below Label17: a jump is walked
    // pixel by pixel, so its cost grows with its length.
    const auto shuttle = [&](QPoint a, QPoint b) {
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(form->Image1, form->Image1->rect().center()));
        QTest::mouseMove(window, inWindow(form->Picture1, a));
        const double ms = medianMs(
            many, [&](int) {}, [&](int i) { QTest::mouseMove(window, inWindow(form->Picture1, i % 2 ? a : b)); });
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(form->Picture1, a));
        if (!form->Image1->isVisible() || form->Picture1->drawnAt(b.x(), b.y()).alpha() == 0)
            qFatal("the drag did not stay on the board");
        return ms;
    };
    ok &= row("pointer move, 2-pixel step", shuttle({300, 370}, {302, 370}), 0.2);
    ok &= row("pointer move, 100-pixel jump", shuttle({275, 345}, {362, 395}), 0.2);
    // A key's step there: the same walk over 4 pixels, a dot, and the hand shown where it went.
    QTest::keyClick(window, Qt::Key_Right);  // picks the hand up at its centre
    const double keyStep = medianMs(
        many, [&](int) {}, [&](int i) { QTest::keyClick(window, i % 2 ? Qt::Key_Right : Qt::Key_Left); });
    if (!form->drag().isLedByKeys())
        qFatal("the keys bumped: the drag ended");
    QTest::keyClick(window, Qt::Key_Return);
    ok &= row("key step of the hand (4 pixels)", keyStep, 0.2);
    QTest::mousePress(window, Qt::LeftButton, {}, inWindow(form->Image1, form->Image1->rect().center()));
    QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(form->Picture1, {275, 345}));

    reachExit(*form);
    const auto startPen = [&](std::int16_t x, std::int16_t y) {
        form->xPenna = x, form->yPenna = y;
        form->img[0]->show();  // heading up
    };
    const std::int16_t x0 = form->xPenna, y0 = form->yPenna;
    ok &= row("AVANZA, a step", medianMs(some, [&](int) { startPen(x0, y0); }, [&](int) { form->Command1->click(); }), 1);
    // Straight up from the start the pen meets the wall across the board at y 264 to 269 1/3.
    ok &= row("AVANZA, a bump (two segments)",
              medianMs(some, [&](int) { startPen(x0, y0 - 180); }, [&](int) { form->Command1->click(); }), 1);
    ok &= row("AGGIORNA",
              medianMs(some, [&](int) { reachExit(*form), form->Command1->click(); }, [&](int) { form->cmdGomma->click(); }),
              2);
    // "Guarda": one move of the best program, its card and its repaint, at a "too many turns" end.
    reachExit(*form);
    const auto twoMore = rules::routeWithRotations(form->level(), form->level().rotazioniObiettivo + 2,
                                                   rules::Bumps::Allowed);
    for (rules::Move m : twoMore->moves) {
        if (m != rules::Move::Forward)
            (m == rules::Move::Clockwise ? form->optOrario : form->optAntiorario)->setChecked(true);
        (m == rules::Move::Forward ? form->Command1 : form->cmdRuota)->click();
    }
    window::Ending &ending = *window::MazeWindow::of(*form).ending;
    if (!ending.watchButton())
        qFatal("no Guarda at the end of a game with two turns too many");
    ok &= row("Guarda, one move of the best program", medianMs(some, [&](int) {
                  if (!ending.bestRun().isPlaying())
                      ending.watch();
              }, [&](int) { ending.bestRun().next(); }), 2);
    form->cmdGomma->click();
    ok &= row("level switch", medianMs(few, [](int) {}, [&](int i) {
                  QPushButton *button = i % 2 ? game.current()->Command2 : game.current()->Command3;
                  button->click();
                  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
              }), 30);
    // The next maze from a new one: each click makes, proves and builds the maze after it.
    game.open(1000);
    settle();
    ok &= row("next maze, a new one", medianMs(few, [](int) {}, [&](int) {
                  game.current()->cmdNextMaze->click();
                  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
              }), 30);
    // The plan mode: a card laid by its key, Passo, and Via! on a program of 60 cards (the turtle
    // put back, the first command, the strip of 60 cards repainted), each with its repaint.
    game.setPlanMode(true);
    game.open(1);
    settle();
    window::MazeForm *planned = game.current();
    QWindow *planWindow = planned->windowHandle();
    window::PlanMode &plan = *window::MazeWindow::of(*planned).plan;
    const auto lay = [&](const rules::Program &program) {
        planned->cmdGomma->click();
        for (const rules::Card &card : program)
            for (int i = 0; i < card.count; ++i)
                QTest::keyClick(planWindow, card.kind == rules::CardKind::Forward ? Qt::Key_Up
                                            : card.kind == rules::CardKind::TurnLeft ? Qt::Key_Left : Qt::Key_Right);
    };
    ok &= row("plan mode: a card added", medianMs(some, [&](int) {
                  if (plan.program().size() >= 60)
                      planned->cmdGomma->click();
              }, [&](int i) { QTest::keyClick(planWindow, i % 2 ? Qt::Key_Up : Qt::Key_Left); }), 16);
    const rules::Program best = rules::fewestCards(planned->level())->program;
    lay(best);
    ok &= row("plan mode: a step (Passo)", medianMs(some, [&](int) {
                  if (planned->phase() == window::Phase::Finished)
                      lay(best);
              }, [&](int) { QTest::keyClick(planWindow, Qt::Key_P); }), 16);
    rules::Program sixty;
    for (int i = 0; i < 60; ++i)
        sixty.push_back({i % 2 ? rules::CardKind::TurnLeft : rules::CardKind::Forward, 1 + i % 3});
    lay(sixty);
    if (plan.program().size() != 60)
        qFatal("the program of 60 cards was not laid");
    ok &= row("plan mode: Via! on 60 cards", medianMs(some, [&](int) {
                  if (plan.isRunning())
                      plan.go();  // stopped
              }, [&](int) { QTest::keyClick(planWindow, Qt::Key_Return); }), 16);
    // A card carried from the front of the 60 to the end: press, four moves, drop, the strip
    // repainted after each; and back, so that every drag is alike.
    if (plan.isRunning())
        plan.go();
    window::PlanStrip *strip = plan.strip();
    int dragged = 0;
    QObject::connect(strip, &window::PlanStrip::cardMoved, strip, [&dragged] { ++dragged; });
    ok &= row("plan mode: a card dragged (60 cards)", medianMs(some, [](int) {}, [&](int i) {
                  const std::vector<QRect> places = strip->cardPlaces();
                  const QPoint from = i % 2 ? places.back().center() : places.front().center();
                  const QPoint to = i % 2 ? QPoint(places.front().left() + 2, places.front().center().y())
                                          : QPoint(places.back().right() + 6, places.back().center().y());
                  QTest::mousePress(planWindow, Qt::LeftButton, {}, inWindow(strip, from));
                  for (int k = 1; k <= 4; ++k) {
                      QTest::mouseMove(planWindow, inWindow(strip, from + (to - from) * k / 4));
                      QCoreApplication::processEvents();
                  }
                  QTest::mouseRelease(planWindow, Qt::LeftButton, {}, inWindow(strip, to));
              }), 16);
    if (dragged != some)
        qFatal("a card was dragged %d times of %d", dragged, some);
    // Via! drawing the hand's trail of a long trace again under the run: 4000 dots.
    std::vector<platform::DrawingBoard::Dot> trail;
    for (int i = 0; i < 4000; ++i)
        trail.push_back({QPointF(20 + (i * 7) % 340, 20 + (i / 48) * 5 % 440), QColor(255, 255, 0), 2});
    plan.setTrail(trail);
    ok &= row("plan mode: Via! with a trail of 4000", medianMs(some, [&](int) {
                  if (plan.isRunning())
                      plan.go();
              }, [&](int) { QTest::keyClick(planWindow, Qt::Key_Return); }), 16);
    return ok ? 0 : 1;
}
