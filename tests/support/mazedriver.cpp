#include "mazedriver.h"

#include <QLabel>
#include <QTest>
#include <map>

#include "formdriver.h"
#include "levels/leveldefinition.h"
#include "platform/drawingboard.h"
#include "shell/controls.h"
#include "shell/mazeform.h"
#include "tracingroute.h"

namespace maze {

void levelRows()
{
    QTest::addColumn<int>("level");
    QTest::newRow("frmlab2") << 1;
    QTest::newRow("frmlab3") << 2;
    QTest::newRow("frmlab1") << 3;
}

std::unique_ptr<shell::MazeForm> shown(int level, platform::Desktop &desktop)
{
    auto form = std::make_unique<shell::MazeForm>(levels::levelDefinition(level), desktop);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the maze window is not shown");
    return form;
}

QPoint board(const shell::MazeForm &form, QPoint boardPoint) { return drive::at(form.Picture1, boardPoint); }

void pickUpHand(shell::MazeForm &form) { drive::press(&form, drive::centre(form.Image1)); }

void moveOnBoard(shell::MazeForm &form, QPoint boardPoint) { drive::move(&form, board(form, boardPoint)); }

void releaseOnBoard(shell::MazeForm &form, QPoint boardPoint) { drive::release(&form, board(form, boardPoint)); }

void carry(shell::MazeForm &form, std::initializer_list<QPoint> path)
{
    pickUpHand(form);
    QPoint last;
    for (QPoint p : path)
        moveOnBoard(form, last = p);
    releaseOnBoard(form, last);
}

void traceToExit(shell::MazeForm &form)
{
    constexpr int wallMargin = 3;  // more than the rounding of the labels
    constexpr std::size_t stride = 4;
    const QPoint hand = form.Image1->geometry().center();
    // The search is slow beside the drag: one per level and start.
    static std::map<std::pair<int, std::pair<int, int>>, std::vector<QPoint>> routes;
    const auto key = std::make_pair(form.level().numeroLivello, std::make_pair(hand.x(), hand.y()));
    auto found = routes.find(key);
    if (found == routes.end())
        found = routes.emplace(key, handRoute(form.level(), hand, wallMargin)).first;
    const std::vector<QPoint> &route = found->second;
    if (route.empty())
        qFatal("no way from the hand to the exit");
    drive::press(&form, board(form, hand));
    for (std::size_t i = stride; i < route.size(); i += stride)
        moveOnBoard(form, route[i]);
    moveOnBoard(form, route.back());
    releaseOnBoard(form, route.back());
}

bool drawn(const shell::MazeForm &form, QPoint p) { return form.Picture1->drawnAt(p.x(), p.y()).alpha() != 0; }

QRectF barOf(const shell::MazeForm &form)
{
    const levels::RectF a = form.Shape2->area();
    return {a.left, a.top, a.width, a.height};
}

}  // namespace maze
