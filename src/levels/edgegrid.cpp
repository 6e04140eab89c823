#include "levels/edgegrid.h"

namespace levels {

bool onGrid(Edge e)
{
    if (e.horizontal)
        return e.line >= 1 && e.line < gridRows && e.at >= 0 && e.at < gridColumns;
    return e.line >= 1 && e.line < gridColumns && e.at >= 0 && e.at < gridRows;
}

bool editable(Edge e) { return onGrid(e) && fitsGrid({e.horizontal, e.line, e.at, e.at + 1}); }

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
                at = end;
            }
    };
    runs(true, gridRows, gridColumns);
    runs(false, gridColumns, gridRows);
    return out;
}

int EdgeGrid::wallCount() const { return static_cast<int>(walls().size()); }

}  // namespace levels
