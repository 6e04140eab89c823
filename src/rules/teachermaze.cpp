/*
 * Turns a teacher's text into a maze or a located problem: parsing, building and proving follow in
 * turn, and the first that fails ends the work.
 */
#include "rules/teachermaze.h"

#include "rules/turtlesearch.h"

namespace rules {

std::variant<GridMaze, levels::FileProblem> teacherMazeFromText(std::string_view text, levels::Animal animal,
                                                                     const std::string &label)
{
    auto parsed = levels::parseTeacherDrawing(text);
    if (auto *problem = std::get_if<levels::FileProblem>(&parsed))
        return *problem;
    const levels::TeacherDrawing &drawing = std::get<levels::TeacherDrawing>(parsed);
    // The turn count starts at 0 because the search needs a built level; the proof fills it in
    // below.
    GridMaze maze{drawing.walls, 0, levels::gridLevel(drawing.walls, animal, 0, label, 0)};
    const std::optional<Route> proven = minimumRotations(maze.level);
    // The search stops at its default limit of 40 turns, so a maze needing 41 counts as unsolvable
    // too.
    if (!proven)
        return levels::FileProblem{levels::TextId::FileUnsolvable, drawing.startLine, drawing.startColumn};
    // A negative praiseAt skips this check; a claim of 5 against a proven 4 is refused with both
    // numbers.
    if (drawing.praiseAt >= 0 && drawing.praiseAt != proven->rotations)
        return levels::FileProblem{levels::TextId::FilePraiseWrong, drawing.praiseLine, 1, drawing.praiseAt,
                                   proven->rotations};
    maze.fewestRotations = proven->rotations;
    maze.level.rotazioniObiettivo = proven->rotations;
    return maze;
}

std::variant<GridMaze, levels::FileProblem> teacherMaze(const char *path, levels::Animal animal,
                                                             const std::string &label)
{
    auto read = levels::readTeacherFile(path);
    if (auto *problem = std::get_if<levels::FileProblem>(&read))
        return *problem;
    return teacherMazeFromText(std::get<std::string>(read), animal, label);
}

}  // namespace rules
