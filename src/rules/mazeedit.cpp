/*
 * Turns a level's walls, a maze number or a teacher's text into an edge grid, and a grid back into
 * text once it is proved solvable. The three sources end in the same grid type, so prove and
 * drawingOf need not know where it came from. drawingOf relies on prove for the minimum it writes.
 */
#include "rules/mazeedit.h"

#include <algorithm>
#include <cmath>

#include "rules/mazegenerator.h"
#include "rules/turtlesearch.h"

namespace rules {
namespace {

// The x of vertical grid line a is 7 + 20 a, the y of horizontal line b is 19 + 20 b.
int nearestLine(float at, int first) { return static_cast<int>(std::lround((at - static_cast<float>(first)) / levels::gridStep)); }

}  // namespace

GridCopy gridCopyOf(const levels::LevelDefinition &level)
{
    GridCopy copy;
    for (const levels::Wall &wall : level.muri) {
        // The frame is every grid maze's own.
        if (wall.index < levels::firstGridWall || wall.width <= 0 || wall.height <= 0)
            continue;
        // The longer side gives the direction; a square counts as horizontal.
        const bool horizontal = wall.width >= wall.height;
        const float across = horizontal ? wall.top + wall.height / 2 : wall.left + wall.width / 2;
        const int line = nearestLine(across, horizontal ? 19 : 7);
        const int lines = horizontal ? levels::gridRows : levels::gridColumns;
        // Lines on the frame or beyond it are passed over without counting as dropped.
        if (line < 1 || line >= lines)
            continue;
        const int corners = horizontal ? levels::gridColumns : levels::gridRows;
        const float start = horizontal ? wall.left : wall.top;
        const float end = start + (horizontal ? wall.width : wall.height);
        // Ends snap to the nearest corner and overhang is cut off: left 7 and width 60 give
        // corners 0 to 3, so edges 0, 1 and 2. A wall whose ends snap to one corner sets nothing.
        const int from = std::clamp(nearestLine(start, horizontal ? 7 : 19), 0, corners);
        const int to = std::clamp(nearestLine(end, horizontal ? 7 : 19), 0, corners);
        for (int at = from; at < to; ++at) {
            const levels::Edge e{horizontal, line, at};
            if (levels::editable(e))
                copy.grid.set(e, true);
            else
                ++copy.dropped;
        }
    }
    return copy;
}

levels::EdgeGrid gridOfNumber(int number)
{
    const GridMaze maze = generatedMaze(number);
    return levels::EdgeGrid::of(maze.walls);
}

std::variant<levels::EdgeGrid, levels::FileProblem> gridOfText(std::string_view text)
{
    auto parsed = levels::parseTeacherDrawing(text);
    // A parse problem is handed on unchanged; otherwise only the walls are taken from the drawing.
    if (auto *problem = std::get_if<levels::FileProblem>(&parsed))
        return *problem;
    return levels::EdgeGrid::of(std::get<levels::TeacherDrawing>(parsed).walls);
}

GridProof prove(const levels::EdgeGrid &grid)
{
    GridProof proof;
    const std::vector<levels::GridWall> walls = grid.walls();
    proof.walls = static_cast<int>(walls.size());
    proof.tooManyWalls = proof.walls > levels::gridWallCount;
    // Too many walls end the proof before a level is built, so fewest stays empty, as it does when
    // no route is found; tooManyWalls tells the two apart.
    if (proof.tooManyWalls)
        return proof;
    const levels::LevelDefinition level = levels::gridLevel(walls, levels::Animal::Dog, 0, "", 0);
    if (const std::optional<Route> route = minimumRotations(level))
        proof.fewest = route->rotations;
    return proof;
}

std::optional<std::string> drawingOf(const levels::EdgeGrid &grid)
{
    const GridProof proof = prove(grid);
    if (!proof.fewest)
        return std::nullopt;
    return levels::teacherDrawing(grid.walls(), *proof.fewest);
}

}  // namespace rules
