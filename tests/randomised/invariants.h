#pragma once

// What the randomised run reads off a maze window: its phase, heading, pen start, the rules its
// controls must keep in each phase, and a way to the exit to steer by.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>
#include <deque>
#include <map>
#include <tuple>

#include "levels/board.h"
#include "platform/drawingboard.h"
#include "rules/goal.h"
#include "rules/step.h"
#include "rules/walls.h"
#include "window/form/controls.h"
#include "window/form/mazeform.h"
#include "window/form/text.h"

namespace randomised {

using window::MazeForm;

using window::Phase;

inline QPoint startPen(const MazeForm &f)
{
    const levels::PointF start = levels::markerStart(f.level());
    return {qRound(start.x), qRound(start.y)};
}

inline bool inExit(const MazeForm &f, QPoint pen)
{
    const levels::RectF z = f.level().zonaUscita;
    const auto x = static_cast<float>(pen.x()), y = static_cast<float>(pen.y());
    return x >= z.left && x <= z.right() && y >= z.top && y <= z.bottom();
}

inline QPoint at(levels::PointF p) { return {qRound(p.x), qRound(p.y)}; }

// The first heading of a way from the pen to the exit without a bump, by the stepping rules;
// -1 if there is none. It steers the run into the finished phase now and then.
inline int towardsExit(const MazeForm &f)
{
    // Where a step without a bump ends, per level, pen and heading; (0x7fff, 0) for a bump.
    static std::map<std::tuple<int, int, int, int>, rules::Pen> ends;
    const rules::Grid grid{f.passo, f.limiteX, f.limiteY};
    const auto wall = [&](std::int16_t x, std::int16_t y) { return rules::onAnyWall(f.level().muri, x, y); };
    const auto end = [&](rules::Pen pen, int h) {
        const auto [it, fresh] = ends.try_emplace({f.level().numeroLivello, pen.x, pen.y, h});
        if (fresh) {
            const rules::Step s = rules::step(pen, static_cast<rules::Heading>(h), grid, wall);
            it->second = s.erase ? rules::Pen{0x7fff, 0} : s.pen;
        }
        return it->second;
    };
    std::map<std::pair<int, int>, int> first{{{f.xPenna, f.yPenna}, -1}};
    std::deque<rules::Pen> queue{{f.xPenna, f.yPenna}};
    for (; !queue.empty(); queue.pop_front()) {
        const rules::Pen pen = queue.front();
        for (int h = 0; h < 4; ++h) {
            const rules::Pen next = end(pen, h);
            if (next.x == 0x7fff || !first.try_emplace({next.x, next.y}, first[{pen.x, pen.y}]).second)
                continue;
            int &way = first[{next.x, next.y}];
            if (way == -1)
                way = h;
            if (inExit(f, {next.x, next.y}))
                return way;
            queue.push_back(next);
        }
    }
    return -1;
}

// Whether the straight way between two window points passes through the inner part of a wall
// (2 pixels in from each side, so that rounding never decides) where nothing above the walls
// covers it: the exit zone and the pictures on the board, each with 2 pixels to spare.
inline bool crossesWall(const MazeForm &f, QPointF from, QPointF to)
{
    const QPointF origin = f.Picture1->pos();
    const QPointF a = from - origin, b = to - origin;
    const QRectF span = QRectF(a, b).normalized().adjusted(-1, -1, 1, 1);
    std::vector<QRectF> covers;
    const levels::RectF exit = f.level().zonaUscita;
    covers.emplace_back(exit.left - 2, exit.top - 2, exit.width + 4, exit.height + 4);
    for (const QLabel *picture : f.Picture1->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (picture->isVisible() && !picture->pixmap().isNull() && picture != f.Image1)
            covers.push_back(QRectF(picture->geometry()).adjusted(-2, -2, 2, 2));
    const int samples = static_cast<int>(std::ceil(4 * std::hypot(b.x() - a.x(), b.y() - a.y()))) + 1;
    const QRectF exitZone(exit.left, exit.top, exit.width, exit.height);
    std::vector<QRectF> cores;
    for (const levels::Wall &wall : f.level().muri) {
        const levels::RectF r = wall.rect();
        const QRectF core(r.left + 2, r.top + 2, r.width - 4, r.height - 4);
        if (core.intersects(span))
            cores.push_back(core);
    }
    // Walked in the hand's order: the exit ends the drag, so a wall beyond it was never met.
    for (int k = 0; k <= samples; ++k) {
        const QPointF p = a + (b - a) * (static_cast<qreal>(k) / samples);
        if (exitZone.contains(p))
            return false;
        for (const QRectF &core : cores)
            if (core.contains(p) &&
                std::none_of(covers.begin(), covers.end(), [&](const QRectF &c) { return c.contains(p); }))
                return true;
    }
    return false;
}

// What a fault would break, each in one sentence; empty when everything holds.
inline QString phaseBroken(const MazeForm &f, int turns)
{
    const levels::LevelDefinition &level = f.level();
    const bool meterShown = f.Shape2->isVisible() && f.lblPazienza->isVisible() &&
                            std::all_of(f.lines.begin(), f.lines.end(), [](QWidget *l) { return l->isVisible(); });
    const bool meterHidden = f.Shape2->isHidden() && f.lblPazienza->isHidden() &&
                             std::all_of(f.lines.begin(), f.lines.end(), [](QWidget *l) { return l->isHidden(); });
    const QFont title = f.lblTitolo->font();
    const QColor ink = f.lblTitolo->palette().color(QPalette::WindowText);
    const bool animalAtStart = f.imgTarta->pos() == at(level.tartaInizio) || f.imgTarta->pos() == at(level.tartaAggiorna);
    for (QWidget *w : {static_cast<QWidget *>(f.Command3), static_cast<QWidget *>(f.Command2),
                       static_cast<QWidget *>(f.cmdGomma), static_cast<QWidget *>(f.cmdFine),
                       static_cast<QWidget *>(f.lblSito)})
        if (!w->isVisible() || !w->isEnabled())
            return w->objectName() + " is not shown and enabled";
    switch (f.phase()) {
    case Phase::Tracing:
        // Every drag of the tracing phase ends with the hand on the board.
        if (!f.Image1->isVisible() && !const_cast<MazeForm &>(f).drag().isActive())
            return "the hand is lost: hidden with no drag under way";
        if (f.heading() != -1 || f.Image2->isVisible() || f.Frame1->isVisible())
            return "tracing shows a marker, the smile or the rotation panel";
        if (!meterShown || f.lblConta->isVisible() || f.lblNumero->isVisible() || f.lblConta->text() != "0")
            return "tracing hides the meter or shows the counter";
        if (title.bold() || ink != QColor(0, 0, 255) || !animalAtStart ||
            (f.lblTitolo->text() != window::text(level.titoloIniziale) &&
             f.lblTitolo->text() != window::text(level.titoloAggiorna)))
            return "tracing title or animal out of place";
        return {};
    case Phase::Replay:
        if (f.heading() == -1 || !f.Image2->isVisible() || !f.Frame1->isVisible() || !f.cmdRuota->isEnabled())
            return "replay lacks a marker, the smile or an enabled RUOTA";
        if (!meterHidden || !f.lblConta->isVisible() || !f.lblNumero->isVisible())
            return "replay shows the meter or hides the counter";
        if (title.bold() || ink != QColor(0, 0, 255) || !animalAtStart ||
            f.lblTitolo->text() != window::text(level.testoBravissimo))
            return "replay title or animal out of place";
        return {};
    case Phase::Finished:
        if (f.heading() == -1 || !f.Frame1->isVisible() || f.cmdRuota->isEnabled())
            return "finished lacks a marker or the panel, or RUOTA is enabled";
        if (!meterHidden || !f.lblConta->isVisible() || !f.lblNumero->isVisible())
            return "finished shows the meter or hides the counter";
        if (!title.bold() || ink != QColor(255, 0, 0) || f.imgTarta->pos() != f.Image2->pos())
            return "finished title not bold red, or the animal is not at the exit";
        // Carrying the hand over the exit again shows the smile and the praise once more.
        if (f.Image2->isVisible() ? f.lblTitolo->text() != window::text(level.testoBravissimo)
                                  : f.lblTitolo->text() != window::text(rules::result(turns, level.rotazioniObiettivo)))
            return "finished title is neither the result nor, with the smile back, the praise";
        return {};
    }
    return {};
}

}  // namespace randomised
