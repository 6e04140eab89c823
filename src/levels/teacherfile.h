#pragma once

// A teacher's own maze: a plain text file drawn with characters on the turtle's grid.
//
//   # comments, and blank lines, anywhere outside the drawing
//   rotazioni: 12                    optional: the fewest turns the teacher expects (in any case)
//   +-+-+-+ ... +                    47 lines of at most 37 characters: the grid
//
// Even lines of the drawing are the grid's horizontal lines, odd ones its rows of cells; in them,
// odd characters are the cells (or the horizontal lines' stretches), even ones the vertical lines
// (or the corners, which say nothing). Any character but a space on a line is a wall; a cell holds
// a space, a dot or the start T; the left edge of rows 38, 40 and 42 holds U, the exit. The frame
// is always there, whatever the file draws on it. A UTF-8 byte-order mark at the start is passed over.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "levels/gridmaze.h"
#include "levels/texts.h"

namespace levels {

inline constexpr std::size_t teacherFileLimit = 64 * 1024;
inline constexpr int drawingLines = 2 * gridRows + 1;
inline constexpr int drawingColumns = 2 * gridColumns + 1;

// What is wrong with a file, and where: line and column from 1, 0 when it is the whole file.
struct FileProblem {
    TextId what = TextId::FileUnreadable;
    int line = 0, column = 0;
    int said = 0, found = 0;  // a praise line that disagrees: its number and the fewest turns
    friend bool operator==(const FileProblem &, const FileProblem &) = default;
};

struct TeacherDrawing {
    std::vector<GridWall> walls;
    int praiseAt = -1;  // the "rotazioni:" line's number, -1 without one
    int praiseLine = 0;
    int startLine = 0, startColumn = 0;
};

// At most teacherFileLimit bytes of a regular file, opened without blocking: a fifo, a device or
// a directory is refused before it is read.
std::variant<std::string, FileProblem> readTeacherFile(const char *path);

std::variant<TeacherDrawing, FileProblem> parseTeacherDrawing(std::string_view text);

// The one line a teacher reads: "file:line:column: what is wrong" (the file alone for the whole).
// In the language set, or in a given one.
std::string describe(std::string_view file, const FileProblem &problem);
std::string describe(std::string_view file, const FileProblem &problem, Language language);

// What is wrong in words, without the file: "line 49, column 34: what is wrong" (what alone for
// the whole file), in a given language.
std::string reason(const FileProblem &problem, Language language);

// The file of a maze's walls, as parseTeacherDrawing reads it back.
std::string teacherDrawing(const std::vector<GridWall> &walls, int rotations);

}  // namespace levels
