/*
 * Finds ways across the board with one breadth-first search, which the three public functions call
 * with their own goal, open-pixel test and stride. The search keeps clear of the level's walls by
 * `margin` and returns the points from start to goal, or nothing when the queue runs dry. The
 * start must lie on the board, as it indexes the table of visited pixels unchecked.
 */
#include "tracingroute.h"

#include <algorithm>
#include <deque>

#include "levels/board.h"

namespace {

using levels::boardHeight;
using levels::boardWidth;

// The bounds are inclusive: with margin 3 and a wall's left edge at 100, x = 97 is near and 96 is
// clear.
bool nearWall(const levels::Walls &walls, int x, int y, int margin)
{
    return std::any_of(walls.begin(), walls.end(), [&](const levels::Wall &w) {
        const levels::RectF r = w.rect();
        return x >= r.left - margin && x <= r.right() + margin && y >= r.top - margin && y <= r.bottom() + margin;
    });
}

// A positive margin shrinks the zone and a negative one grows it: a left edge at 100 becomes 103
// with 3 and 97 with -3.
bool inZone(const levels::RectF &zone, QPoint p, int margin)
{
    return p.x() >= zone.left + margin && p.x() <= zone.right() - margin && p.y() >= zone.top + margin &&
           p.y() <= zone.bottom() - margin;
}

// Moves of `stride` pixels along an axis, every pixel on the way clear of the walls.
template <typename Goal, typename Open>
std::vector<QPoint> search(const levels::LevelDefinition &level, QPoint from, int margin, Goal isGoal, Open isOpen,
                           int stride = 1)
{
    const auto index = [](QPoint p) { return static_cast<std::size_t>(p.y() * boardWidth + p.x()); };
    std::vector<int> previous(boardWidth * boardHeight, -2);  // -2 unseen, -1 the start
    std::deque<QPoint> queue{from};
    previous[index(from)] = -1;
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        // The goal is tested only at stops, so with a stride above 1 a move may cross goal pixels
        // without ending there.
        if (isGoal(p)) {
            std::vector<QPoint> route;
            // Follows the predecessors back to the start's -1, which yields the way in reverse.
            for (int i = static_cast<int>(index(p)); i != -1; i = previous[static_cast<std::size_t>(i)])
                route.emplace_back(i % boardWidth, i / boardWidth);
            std::reverse(route.begin(), route.end());
            return route;
        }
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + d * stride;
            if (n.x() < 0 || n.y() < 0 || n.x() >= boardWidth || n.y() >= boardHeight || previous[index(n)] != -2)
                continue;
            bool clear = true;
            for (int k = 1; k <= stride && clear; ++k) {
                const QPoint on = p + d * k;
                clear = !nearWall(level.muri, on.x(), on.y(), margin) && isOpen(on);
            }
            if (!clear)
                continue;
            // Marked when found, not when taken from the queue: each point is queued once and
            // keeps the predecessor of its shortest way.
            previous[index(n)] = static_cast<int>(index(p));
            queue.push_back(n);
        }
    }
    return {};
}

}  // namespace

std::vector<QPoint> handRoute(const levels::LevelDefinition &level, QPoint from, int margin)
{
    return search(
        level, from, margin, [&](QPoint p) { return inZone(level.zonaUscita, p, margin); }, [](QPoint) { return true; });
}

std::vector<QPoint> handKeyRoute(const levels::LevelDefinition &level, QPoint from, int margin, int stride)
{
    // The zone has no margin here, so the first stop anywhere inside it ends the way; handRoute()
    // goes on until `margin` pixels within its edges.
    return search(
        level, from, margin, [&](QPoint p) { return inZone(level.zonaUscita, p, 0); }, [](QPoint) { return true; },
        stride);
}

std::vector<QPoint> handRouteTo(const levels::LevelDefinition &level, QPoint from, QPoint to, int margin)
{
    // The zone is closed with `margin` pixels around it, so a target in that band gives an empty
    // route unless the hand starts there.
    return search(
        level, from, margin, [&](QPoint p) { return p == to; },
        [&](QPoint p) { return !inZone(level.zonaUscita, p, -margin); });
}
