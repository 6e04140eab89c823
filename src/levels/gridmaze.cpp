#include "levels/gridmaze.h"

#include <algorithm>

#include "levels/board.h"

namespace levels {
namespace {

// The frame's inner edges, where a wall that reaches the frame ends.
constexpr float frameLeft = 8, frameTop = 8, frameRight = 368, frameBottom = 480;

// Vertical grid line a runs half a step left of column a's centres (x = 7 + 20 a), horizontal
// line b half a step above row b's (y = 19 + 20 b).
constexpr float columnLine(int a) { return static_cast<float>(cellX(a) - gridStep / 2); }
constexpr float rowLine(int b) { return static_cast<float>(cellY(b) - gridStep / 2); }

// The walls below the exit and beside it, the same on every grid maze: wall 24 as the specified
// mazes have it.
constexpr Wall belowExit{24, 8, 440, 16.0f / 3, 41};

bool crossesKeptFree(GridWall w)
{
    if (w.horizontal)
        return w.line > keptFreeRow && w.to > keptFreeColumn;
    return w.line > keptFreeColumn && w.to > keptFreeRow;
}

bool crossesExit(GridWall w)
{
    if (w.horizontal)
        return w.line > exitFirstRow && w.line <= exitLastRow && w.from < exitColumns;
    return w.line > 0 && w.line < exitColumns && w.from <= exitLastRow && w.to > exitFirstRow;
}

}  // namespace

bool fitsGrid(GridWall w)
{
    const int lines = w.horizontal ? gridRows : gridColumns;
    const int corners = w.horizontal ? gridColumns : gridRows;
    if (w.line < 1 || w.line >= lines || w.from < 0 || w.to > corners || w.from >= w.to)
        return false;
    return !crossesKeptFree(w) && !crossesExit(w);
}

Wall wallOnBoard(int index, GridWall w)
{
    if (w.horizontal) {
        const float left = w.from == 0 ? frameLeft : columnLine(w.from) - 2;
        const float right = w.to == gridColumns ? frameRight : columnLine(w.to) + 3;
        return {index, left, rowLine(w.line) - 2, right - left, 5};
    }
    const float top = w.from == 0 ? frameTop : rowLine(w.from) - 2;
    const float bottom = w.to == gridRows ? frameBottom : rowLine(w.to) + 3;
    return {index, columnLine(w.line) - 2, top, 5, bottom - top};
}

LevelDefinition gridLevel(std::span<const GridWall> walls, Animal animal, int number, std::string_view label,
                          int target)
{
    LevelDefinition level = levelDefinition(animalFacts(animal).model);
    level.numeroLivello = number;
    level.windowName = "frmlab";
    level.didascaliaInizio = TextId::CaptionNumbered;
    level.testoBravissimo = TextId::PraiseAnyMaze;
    level.rotazioniObiettivo = target;
    // The frame stays; the maze's walls follow it, and an unused one is an empty rectangle on the
    // frame's corner, which no pen and no pointer ever meets alone.
    for (int k = firstGridWall; k < wallCount; ++k)
        level.muri[static_cast<std::size_t>(k - 1)] = {k, frameLeft, frameTop, 0, 0};
    const std::size_t used = std::min<std::size_t>(walls.size(), gridWallCount);
    for (std::size_t i = 0; i < used; ++i)
        level.muri[firstGridWall - 1 + i] = wallOnBoard(firstGridWall + static_cast<int>(i), walls[i]);
    level.muri[wallCount - 1] = belowExit;
    // The exit takes its six cells whole, up to the walls on the lines around them, so that no
    // hand slips by it into a corridor that the turtle, stopped in the exit, never sees.
    level.zonaUscita = {0, 382, 45, 59};
    level.faccinaUscita = {8, 392};
    // The animal, the hand and the markers at the bottom right, as the first maze has them.
    level.manoInizio = level.manoAggiorna = level.manoDopoUrto = level.manoFuoriLavagna = {312, 448};
    level.tartaInizio = level.tartaAggiorna = {272, 432};
    level.marcatoriInizio = {MarkerStart::Rule::BottomRight, {}};
    level.destinoCommand3 = {1, TextId::LevelFirst};
    level.destinoCommand2 = {2, TextId::LevelSecond};
    level.mazeLabel = {};
    const std::size_t n = std::min(label.size(), level.mazeLabel.size() - 1);
    std::copy_n(label.begin(), n, level.mazeLabel.begin());
    return level;
}

}  // namespace levels
