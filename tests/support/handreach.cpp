/*
 * Makes two separate searches on one level: the turtle's over pen places by the stepping rules,
 * the hand's over single board pixels. Both spread breadth first from their start and stop
 * spreading at the exit. The hand's result is reduced at the end to the grid's cell points, so
 * that it can be compared with the turtle's.
 */
#include "handreach.h"

#include <QRect>
#include <cmath>
#include <vector>

#include "assets/pictures.h"
#include "levels/board.h"
#include "levels/gridmaze.h"
#include "rules/goal.h"
#include "rules/turtlesearch.h"

namespace {

// The controls' pixel rule: pixel x lies on a control when left <= x < left + width.
QRect pointerRect(levels::RectF r)
{
    // Rounding both edges up keeps the whole pixels within the half-open range: left 10.5 and
    // width 5 give edges 11 and 16, thus pixels 11 to 15.
    const auto edge = [](float v) { return static_cast<int>(std::ceil(v)); };
    return QRect(edge(r.left), edge(r.top), edge(r.left + r.width) - edge(r.left), edge(r.top + r.height) - edge(r.top));
}

QRect pictureAt(assets::Picture picture, levels::PointF at)
{
    return QRect(QPoint(qRound(at.x), qRound(at.y)), assets::logicalSize(picture));
}

}  // namespace

Reach reach(const levels::LevelDefinition &level)
{
    Reach out;
    const rules::Pen start = rules::penStart(level);
    QList<rules::Pen> queue{start};
    out.turtle.insert({start.x, start.y});
    for (qsizetype i = 0; i < queue.size(); ++i) {
        const rules::Pen p = queue.at(i);
        if (rules::insideExit(level.zonaUscita, p.x, p.y)) {
            out.turtleOut = true;
            // Taken out again because the set holds places outside the exit. Another place may
            // queue this one again, but the search still ends, as nothing spreads from here.
            out.turtle.remove({p.x, p.y});
            continue;
        }
        for (rules::Heading h : {rules::Up, rules::Down, rules::Left, rules::Right})
            if (const auto next = rules::cleanStep(level.muri, p, h))
                if (!out.turtle.contains({next->x, next->y})) {
                    out.turtle.insert({next->x, next->y});
                    queue << *next;
                }
    }

    constexpr int w = levels::boardWidth, h = levels::boardHeight;
    // One entry a pixel, row by row, at index y * w + x; the rectangles are clipped to the board
    // so that the index stays in range.
    std::vector<char> blocked(w * h, 0), seen(w * h, 0);
    for (const levels::Wall &wall : level.muri) {
        const QRect r = pointerRect(wall.rect()) & QRect(0, 0, w, h);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                blocked[y * w + x] = 1;
    }
    const levels::PointF marker = levels::markerStart(level);
    // The pictures are cleared after all the walls are marked, or a later wall would block their
    // pixels again.
    for (const QRect &hole : {pictureAt(assets::Picture::Smile, level.faccinaUscita),
                              pictureAt(assets::Picture::MarkerUp, marker),
                              pictureAt(assets::animal(level.immagineAnimale), level.tartaInizio)}) {
        const QRect r = hole & QRect(0, 0, w, h);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                blocked[y * w + x] = 0;
    }
    const QRect exit = pointerRect(level.zonaUscita);
    const QPoint from = pictureAt(assets::Picture::Hand, level.manoInizio).center();
    std::vector<int> pixels{from.y() * w + from.x()};
    // Marked when queued, not when read, so a pixel enters the list once.
    seen[pixels.front()] = 1;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const int x = pixels[i] % w, y = pixels[i] / w;
        if (exit.contains(x, y)) {
            out.handOut = true;
            continue;  // the exit ends the tracing
        }
        // Four neighbours only: two walls touching at a corner leave no way between them.
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const int nx = x + d.x(), ny = y + d.y();
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || blocked[ny * w + nx] || seen[ny * w + nx])
                continue;
            seen[ny * w + nx] = 1;
            pixels.push_back(ny * w + nx);
        }
    }
    // Exit pixels were marked as seen when reached, so they are left out here.
    for (int c = 0; c < levels::gridColumns; ++c)
        for (int r = 0; r < levels::gridRows; ++r)
            if (seen[levels::cellY(r) * w + levels::cellX(c)] && !exit.contains(levels::cellX(c), levels::cellY(r)))
                out.hand.insert({levels::cellX(c), levels::cellY(r)});
    return out;
}

