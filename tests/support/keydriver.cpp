/*
 * Plays the maze from the keyboard by handing key events to Qt's window-system interface, each
 * with a time from one clock that runs on through the whole program. Presses, holds and repeats
 * all end in send. On top of them, a route for the hand becomes arrow presses, and a route for the
 * turtle becomes steps and turns.
 */
#include "keydriver.h"

#include <QLabel>
#include <QTest>
#include <QWindow>
#include <map>
#include <qpa/qwindowsysteminterface.h>

#include "tracingroute.h"
#include "window/form/mazeform.h"

namespace keys {
namespace {

// The window the form is shown in: its own, or the full-screen one that holds it.
QWindow *shownIn(const window::MazeForm &form) { return form.window()->windowHandle(); }

// The window system's clock, in milliseconds.
ulong now = 1000;

// As Qt's own entry does: a press may be a shortcut first.
void send(window::MazeForm &form, QEvent::Type type, Qt::Key key, int after, bool repeat = false)
{
    using System = QWindowSystemInterface;
    now += static_cast<ulong>(after);
    QWindow *window = shownIn(form);
    // A press taken by a shortcut ends here and never reaches the form as a key press; its release
    // is still sent by the caller.
    if (type == QEvent::KeyPress && System::handleShortcutEvent(window, now, key, Qt::NoModifier, 0, 0, 0, {}, repeat))
        return;
    System::handleKeyEvent<System::SynchronousDelivery>(window, now, type, key, Qt::NoModifier, {}, repeat);
    QCoreApplication::processEvents();
}

}  // namespace

Qt::Key arrowFor(QPoint d)
{
    if (d.x() > 0)
        return Qt::Key_Right;
    if (d.x() < 0)
        return Qt::Key_Left;
    // The window's y grows downwards, so a positive y is Down. A zero vector would come out as Up,
    // so callers pass a real step.
    return d.y() > 0 ? Qt::Key_Down : Qt::Key_Up;
}

void press(window::MazeForm &form, Qt::Key key)
{
    down(form, key);
    up(form, key, 30);
}

void down(window::MazeForm &form, Qt::Key key, int after) { send(form, QEvent::KeyPress, key, after); }
void up(window::MazeForm &form, Qt::Key key, int after) { send(form, QEvent::KeyRelease, key, after); }

void hold(window::MazeForm &form, Qt::Key key, int repeats, Repeats as)
{
    down(form, key);
    repeat(form, key, repeats, as);
    up(form, key);
}

void repeat(window::MazeForm &form, Qt::Key key, int repeats, Repeats as)
{
    for (int i = 0; i < repeats; ++i) {
        // A keyboard repeats every 33 ms or so, after a longer first wait.
        const int after = i == 0 ? 500 : 33;
        const bool marked = as == Repeats::Marked;
        // The wait falls before the release, and the press follows at the same instant. Three
        // repeats therefore come 500, 533 and 566 ms after the event before them.
        send(form, QEvent::KeyRelease, key, after, marked);
        send(form, QEvent::KeyPress, key, 0, marked);
    }
}

QPoint handCentre(const window::MazeForm &form)
{
    return form.Image1->geometry().center();
}

std::vector<QPoint> routeToExit(const window::MazeForm &form)
{
    // The search is slow beside the keys: once a start.
    static std::map<std::pair<int, std::pair<int, int>>, std::vector<QPoint>> routes;
    const QPoint from = handCentre(form);
    // Looking up a new start adds an empty route, which marks it as not yet searched. Forms with
    // the same level number and hand position share a route, so they must have the same walls.
    auto &route = routes[{form.level().numeroLivello, {from.x(), from.y()}}];
    if (route.empty())
        route = handKeyRoute(form.level(), from, 3, step);
    if (route.empty())
        qFatal("no way by keys from (%d, %d)", from.x(), from.y());
    return route;
}

int traceToExit(window::MazeForm &form, const std::vector<QPoint> &route)
{
    int presses = 0;
    // The first point is where the hand already stands, so presses start from the second: from
    // (100, 80) to (104, 80) the difference over 4 is (1, 0), the Right key. The phase is asked
    // before every press, because a press can end the tracing with points left over.
    for (std::size_t i = 1; i < route.size() && form.phase() == window::Phase::Tracing; ++i, ++presses)
        press(form, arrowFor((route[i] - route[i - 1]) / step));
    return presses;
}

void play(window::MazeForm &form, const search::Route &route)
{
    for (search::Move move : route.moves) {
        switch (move) {
        case search::Move::Forward: press(form, Qt::Key_Up); break;
        case search::Move::Clockwise: press(form, Qt::Key_Right); break;
        case search::Move::CounterClockwise: press(form, Qt::Key_Left); break;
        }
    }
}

}  // namespace keys
