#pragma once

// A maze on the turtle's grid as its edges: each line between two neighbouring cells closed by a
// wall or open. What the maze editor changes one edge at a time; its walls are the runs of closed
// edges, merged as a teacher's file is read, so that a maze saved and read back is the same.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "levels/gridmaze.h"

namespace levels {

// A horizontal edge lies on grid line `line` (1 to 22, between rows line - 1 and line) under
// column `at`; a vertical one on line `line` (1 to 17, between columns line - 1 and line) beside row `at`.
struct Edge {
    bool horizontal = true;
    int line = 1, at = 0;
    friend constexpr bool operator==(Edge, Edge) = default;
};

// Whether the edge is inside the frame and may hold a wall: not in the cells kept for the animal
// and the hand, nor in the exit.
bool onGrid(Edge edge);
bool editable(Edge edge);

// The edge nearest to a board point (board pixels), within `reach` pixels of its line; none
// elsewhere, on the frame, or on a corner where two lines are as near.
std::optional<Edge> edgeAt(float x, float y, float reach = 6);

// A cursor on the edges: moved a cell along or across (columns dc, rows dr), staying where it is
// at the frame; turned to the edge across its one end, so that turning twice comes back.
Edge moved(Edge edge, int dc, int dr);
Edge turned(Edge edge);

class EdgeGrid {
public:
    static EdgeGrid of(std::span<const GridWall> walls);

    bool closed(Edge edge) const;
    // Closes or opens an editable edge; any other is left as it is.
    void set(Edge edge, bool closed);

    // The runs of closed edges, horizontal lines first, top to bottom, each left to right; then
    // the vertical ones, left to right, each top to bottom: the order of a teacher's file.
    std::vector<GridWall> walls() const;
    // The number of those runs: a maze holds at most gridWallCount.
    int wallCount() const;

    friend bool operator==(const EdgeGrid &, const EdgeGrid &) = default;

private:
    std::array<std::array<bool, gridColumns>, gridRows + 1> m_h{};
    std::array<std::array<bool, gridRows>, gridColumns + 1> m_v{};
};

}  // namespace levels
