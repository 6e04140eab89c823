/*
 * Drives the hand over the maze board with the mouse, in board pixels that are turned into window
 * points on the way. A route is searched from the hand's present centre, remembered, and then
 * followed with the button down. The route has to be asked for before the hand moves, since its
 * start is read from the hand's picture.
 */
#include "mazedriver.h"

#include <QLabel>
#include <QTest>
#include <map>
#include <tuple>

#include "formdriver.h"
#include "levels/leveldefinition.h"
#include "platform/drawingboard.h"
#include "window/form/controls.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "tracingroute.h"

namespace maze {

void levelRows()
{
    QTest::addColumn<int>("level");
    QTest::newRow("frmlab2") << 1;
    QTest::newRow("frmlab3") << 2;
    QTest::newRow("frmlab1") << 3;
}

std::unique_ptr<window::MazeForm> shown(int level, platform::Desktop &desktop, platform::Sound &sound)
{
    auto form = window::makeMazeWindow(levels::levelDefinition(level), desktop, sound);
    form->show();
    // Pointer events need a window that is on the screen. One that does not appear in time ends
    // the whole test program, as no later step could mean anything.
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the maze window is not shown");
    return form;
}

QPoint board(const window::MazeForm &form, QPoint boardPoint) { return drive::at(form.Picture1, boardPoint); }

void pickUpHand(window::MazeForm &form) { drive::press(&form, drive::centre(form.Image1)); }

void moveOnBoard(window::MazeForm &form, QPoint boardPoint) { drive::move(&form, board(form, boardPoint)); }

void releaseOnBoard(window::MazeForm &form, QPoint boardPoint) { drive::release(&form, board(form, boardPoint)); }

void carry(window::MazeForm &form, std::initializer_list<QPoint> path)
{
    pickUpHand(form);
    QPoint last;
    // The last point is kept as the moves go by, so the release lands where the pointer is. An
    // empty path lets go at the board's (0, 0).
    for (QPoint p : path)
        moveOnBoard(form, last = p);
    releaseOnBoard(form, last);
}

namespace {

constexpr int wallMargin = 3;  // more than the rounding of the labels
constexpr std::size_t stride = 4;

// The searches are slow beside the drag: each is made once.
template <typename Search>
std::vector<QPoint> remembered(int level, QPoint from, QPoint to, Search search)
{
    // The two callers pass different lambdas, so the template makes one map for each: ways to the
    // exit and ways to a point are never mixed.
    static std::map<std::tuple<int, int, int, int, int>, std::vector<QPoint>> routes;
    const auto key = std::make_tuple(level, from.x(), from.y(), to.x(), to.y());
    auto found = routes.find(key);
    if (found == routes.end())
        found = routes.emplace(key, search()).first;
    if (found->second.empty())
        qFatal("no way for the hand from (%d, %d)", from.x(), from.y());
    return found->second;
}

}  // namespace

std::vector<QPoint> routeToExit(const window::MazeForm &form)
{
    const QPoint hand = form.Image1->geometry().center();
    // The exit has no single goal point, so (-1, -1), which lies off the board, fills its place in
    // the key.
    return remembered(form.level().numeroLivello, hand, {-1, -1},
                      [&] { return handRoute(form.level(), hand, wallMargin); });
}

std::vector<QPoint> routeTo(const window::MazeForm &form, QPoint boardPoint)
{
    const QPoint hand = form.Image1->geometry().center();
    return remembered(form.level().numeroLivello, hand, boardPoint,
                      [&] { return handRouteTo(form.level(), hand, boardPoint, wallMargin); });
}

void follow(window::MazeForm &form, const std::vector<QPoint> &route)
{
    // The start is skipped, as the hand is already there. A route of 11 points moves to indexes 4
    // and 8 and then to the last, 10, which the stride alone would miss. The route must not be
    // empty; remembered never returns an empty one.
    for (std::size_t i = stride; i < route.size(); i += stride)
        moveOnBoard(form, route[i]);
    moveOnBoard(form, route.back());
}

void traceToExit(window::MazeForm &form)
{
    // The route comes before the pick-up, while the hand's picture still stands at the start.
    const std::vector<QPoint> route = routeToExit(form);
    pickUpHand(form);
    follow(form, route);
    releaseOnBoard(form, route.back());
}

bool drawn(const window::MazeForm &form, QPoint p) { return form.Picture1->drawnAt(p.x(), p.y()).alpha() != 0; }

QRectF barOf(const window::MazeForm &form)
{
    const levels::RectF a = form.Shape2->area();
    return {a.left, a.top, a.width, a.height};
}

}  // namespace maze
