/*
 * Tells where the turtle or the hand stands in the maze and how far the exit still is. For the
 * turtle, wayLeft weighs turns before steps over (pen, heading); the hand has no heading, so
 * handPlace moves it to the turtle's lattice and counts steps alone. Both searches advance with
 * cleanStep and end with insideExit, and so share one rule for walls and exit.
 */
#include "rules/whereami.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <queue>
#include <tuple>
#include <unordered_map>

#include "levels/board.h"
#include "levels/gridmaze.h"
#include "rules/goal.h"
#include "rules/walls.h"

namespace rules {
namespace {

// The heading takes the low two bits, y the next sixteen and x those above, so different places
// never share a key.
std::uint64_t placeKey(Pen p, Heading h)
{
    return (std::uint64_t{static_cast<std::uint16_t>(p.x)} << 18) |
           (std::uint64_t{static_cast<std::uint16_t>(p.y)} << 2) | static_cast<std::uint64_t>(h);
}

std::uint32_t nodeKey(Pen p)
{
    return (std::uint32_t{static_cast<std::uint16_t>(p.x)} << 16) | static_cast<std::uint16_t>(p.y);
}

bool meetsWall(const levels::Walls &walls, Pen pen, Heading heading)
{
    return !cleanStep(walls, pen, heading);
}

// The cell whose 20-pixel square holds the coordinate, kept on the grid.
int cellIndex(int at, int firstCentre, int cells)
{
    // Measured from the first cell's near edge, half a step before its centre. With a first centre
    // of 30 the edge is 20, so 45 gives 25 / 20 = 1, which is cell 2. Points outside the grid
    // count as its first or last cell.
    const int fromEdge = at - (firstCentre - levels::gridStep / 2);
    const int index = fromEdge >= 0 ? fromEdge / levels::gridStep : -1;
    return std::clamp(index, 0, cells - 1) + 1;
}

// The lattice coordinate nearest `at` among origin + k * step.
std::int16_t nearestOnLattice(int at, int origin)
{
    // Halves round away from the origin on both sides: offsets of 10 and -10 go to one step and
    // minus one step, 9 and -9 to the origin.
    const double k = std::round(static_cast<double>(at - origin) / levels::gridStep);
    return static_cast<std::int16_t>(origin + static_cast<int>(k) * levels::gridStep);
}

}  // namespace

Cell cellAt(std::int16_t x, std::int16_t y)
{
    // Row first, then column, both counted from 1.
    return {cellIndex(y, levels::cellY(0), levels::gridRows), cellIndex(x, levels::cellX(0), levels::gridColumns)};
}

std::optional<WayLeft> wayLeft(const levels::LevelDefinition &level, TurtleState state)
{
    // In the order of (turns, steps): a step costs a step, a quarter turn a turn.
    struct Open {
        WayLeft cost;
        TurtleState state;
        bool operator>(const Open &o) const
        {
            return std::tie(cost.turns, cost.steps) > std::tie(o.cost.turns, o.cost.steps);
        }
    };
    std::unordered_map<std::uint64_t, WayLeft> best;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    const auto offer = [&](WayLeft cost, TurtleState s) {
        const auto [it, fresh] = best.try_emplace(placeKey(s.pen, s.heading), cost);
        if (!fresh) {
            // Turns are compared first, so no number of steps saved makes up for one more turn: 0
            // turns with 30 steps beats 1 turn with 2.
            if (std::tie(it->second.turns, it->second.steps) <= std::tie(cost.turns, cost.steps))
                return;
            it->second = cost;
        }
        open.push({cost, s});
    };
    offer({}, state);
    while (!open.empty()) {
        const Open o = open.top();
        open.pop();
        // An entry overtaken by a cheaper one for the same place is passed over. Without this,
        // places would be expanded again at a stale cost.
        if (best.at(placeKey(o.state.pen, o.state.heading)) != o.cost)
            continue;
        if (insideExit(level.zonaUscita, o.state.pen.x, o.state.pen.y))
            return o.cost;
        if (const auto pen = cleanStep(level.muri, o.state.pen, o.state.heading))
            offer({o.cost.turns, o.cost.steps + 1}, {*pen, o.state.heading});
        for (Move m : {Move::Clockwise, Move::CounterClockwise})
            offer({o.cost.turns + 1, o.cost.steps}, {o.state.pen, turned(o.state.heading, m)});
    }
    return std::nullopt;
}

TurtlePlace turtlePlace(const levels::LevelDefinition &level, TurtleState state)
{
    TurtlePlace place;
    place.cell = cellAt(state.pen.x, state.pen.y);
    // In the order ahead, left, right.
    place.walls = {meetsWall(level.muri, state.pen, state.heading),
                   meetsWall(level.muri, state.pen, turned(state.heading, Move::CounterClockwise)),
                   meetsWall(level.muri, state.pen, turned(state.heading, Move::Clockwise))};
    place.left = wayLeft(level, state);
    return place;
}

HandPlace handPlace(const levels::LevelDefinition &level, std::int16_t x, std::int16_t y)
{
    HandPlace place;
    place.cell = cellAt(x, y);
    const Pen start = penStart(level);
    // Forward steps cover whole grid steps from the pen start, so the lattice is laid from there;
    // the cell above still comes from the point itself.
    place.node = {nearestOnLattice(x, start.x), nearestOnLattice(y, start.y)};
    // A node on a wall has no clean step in any direction, since the probe asks the pen's own
    // point first; `steps` keeps its initial value, as it does when the search finds no exit.
    if (onAnyWall(level.muri, place.node.x, place.node.y))
        return place;
    // Breadth first over the nodes: every clean step is one, whatever its heading.
    std::unordered_map<std::uint32_t, int> steps{{nodeKey(place.node), 0}};
    std::deque<Pen> work{place.node};
    while (!work.empty()) {
        const Pen p = work.front();
        work.pop_front();
        const int here = steps.at(nodeKey(p));
        // Nodes leave the queue in order of steps, so the first one inside the exit gives the
        // fewest; a hand already there gets 0.
        if (insideExit(level.zonaUscita, p.x, p.y)) {
            place.steps = here;
            return place;
        }
        for (Heading h : {Up, Down, Right, Left})
            if (const auto next = cleanStep(level.muri, p, h))
                if (steps.try_emplace(nodeKey(*next), here + 1).second)
                    work.push_back(*next);
    }
    return place;
}

}  // namespace rules
