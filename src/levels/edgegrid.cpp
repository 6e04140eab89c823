/*
 * Turns walls into one flag per cell-long edge and back, and finds or moves the edge under a
 * cursor. All writes go through set, which asks editable, and reads by edge go through closed,
 * which asks onGrid, so an edge off the grid never becomes an array index. Overlapping or touching
 * walls given to of come out of walls as one.
 */
#include "levels/edgegrid.h"

#include <algorithm>
#include <cmath>

namespace levels {

bool onGrid(Edge e)
{
    if (e.horizontal)
        return e.line >= 1 && e.line < gridRows && e.at >= 0 && e.at < gridColumns;
    return e.line >= 1 && e.line < gridColumns && e.at >= 0 && e.at < gridRows;
}

bool editable(Edge e) { return onGrid(e) && fitsGrid({e.horizontal, e.line, e.at, e.at + 1}); }

std::optional<Edge> edgeAt(float x, float y, float reach)
{
    const float a = std::round((x - 7) / gridStep), b = std::round((y - 19) / gridStep);
    const float toVertical = std::abs(x - (7 + gridStep * a)), toHorizontal = std::abs(y - (19 + gridStep * b));
    if (std::min(toVertical, toHorizontal) > reach || toVertical == toHorizontal)
        return std::nullopt;
    const Edge e = toHorizontal < toVertical
                       ? Edge{true, static_cast<int>(b), static_cast<int>(std::floor((x - 7) / gridStep))}
                       : Edge{false, static_cast<int>(a), static_cast<int>(std::floor((y - 19) / gridStep))};
    if (!onGrid(e))
        return std::nullopt;
    return e;
}

Edge moved(Edge e, int dc, int dr)
{
    const Edge next = e.horizontal ? Edge{true, e.line + dr, e.at + dc} : Edge{false, e.line + dc, e.at + dr};
    return onGrid(next) ? next : e;
}

Edge turned(Edge e)
{
    // Across the edge's midpoint diagonally: a horizontal one's up and right, a vertical one's down and left.
    if (e.horizontal)
        return {false, std::clamp(e.at + 1, 1, gridColumns - 1), std::clamp(e.line - 1, 0, gridRows - 1)};
    return {true, std::clamp(e.at + 1, 1, gridRows - 1), std::clamp(e.line - 1, 0, gridColumns - 1)};
}

EdgeGrid EdgeGrid::of(std::span<const GridWall> walls)
{
    EdgeGrid grid;
    for (const GridWall &w : walls)
        for (int k = w.from; k < w.to; ++k)
            grid.set({w.horizontal, w.line, k}, true);
    return grid;
}

bool EdgeGrid::closed(Edge e) const
{
    if (!onGrid(e))
        return false;
    const auto line = static_cast<std::size_t>(e.line), at = static_cast<std::size_t>(e.at);
    return e.horizontal ? m_h[line][at] : m_v[line][at];
}

void EdgeGrid::set(Edge e, bool closed)
{
    if (!editable(e))
        return;
    const auto line = static_cast<std::size_t>(e.line), at = static_cast<std::size_t>(e.at);
    (e.horizontal ? m_h[line][at] : m_v[line][at]) = closed;
}

std::vector<GridWall> EdgeGrid::walls() const
{
    std::vector<GridWall> out;
    const auto runs = [&](bool horizontal, int lines, int length) {
        for (int line = 1; line < lines; ++line)
            for (int at = 0; at < length; ++at) {
                if (!closed({horizontal, line, at}))
                    continue;
                int end = at;
                while (end < length && closed({horizontal, line, end}))
                    ++end;
                out.push_back({horizontal, line, at, end});
                // end is an open edge or the line's length, so the loop's own step may pass over
                // it: edges 2 to 4 closed give a wall from 2 to 5, and the search goes on at 6.
                at = end;
            }
    };
    runs(true, gridRows, gridColumns);
    runs(false, gridColumns, gridRows);
    return out;
}

int EdgeGrid::wallCount() const { return static_cast<int>(walls().size()); }

}  // namespace levels
