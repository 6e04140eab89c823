#include "levels/teacherfile.h"

#include <array>
#include <charconv>
#include <optional>

#include "files/boundedfile.h"

namespace levels {
namespace {

// Replaces every mark in text. The mark must not be empty.
std::string replaced(std::string text, std::string_view mark, std::string_view by)
{
    // The search goes on after the inserted words, so a replacement that itself holds the mark is
    // not replaced again and the loop ends.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

// The result is a view into the caller's characters, valid only as long as they are; a line of
// blanks gives an empty view.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Must stay in lower case: startsWithPraiseWord lowers the line's letters only, not these.
constexpr std::string_view praiseWord = "rotazioni:";
// Windows' Notepad begins its "UTF-8" with one.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The praise line's word in any case, as a teacher may write it at the start of a sentence.
bool startsWithPraiseWord(std::string_view line)
{
    if (line.size() < praiseWord.size())
        return false;
    for (std::size_t i = 0; i < praiseWord.size(); ++i) {
        const char c = line[i] >= 'A' && line[i] <= 'Z' ? static_cast<char>(line[i] - 'A' + 'a') : line[i];
        if (c != praiseWord[i])
            return false;
    }
    return true;
}

// The closed edges the drawing shows, then merged into straight walls.
struct Drawn {
    // Whether the stretch c of horizontal line b is closed, as h[b][c]; v[a][r] is the same for
    // vertical line a beside row r. The frame's own lines stay false, since the readers skip them.
    std::array<std::array<bool, gridColumns>, gridRows + 1> h{};
    std::array<std::array<bool, gridRows>, gridColumns + 1> v{};
    // Where in the file each closed edge was drawn, from 1, so that merge can still point at a
    // character after the text is gone. Meaningful only where h or v is true.
    std::array<std::array<int, gridColumns>, gridRows + 1> hLine{}, hColumn{};
    std::array<std::array<int, gridRows>, gridColumns + 1> vLine{}, vColumn{};
};

// Reads one character of a row of cells, x counted from 0: an odd x is the cell x / 2, an even x
// the vertical line x / 2. So x = 7 is cell 3, and x = 8 the line between cells 3 and 4.
std::optional<FileProblem> readCell(Drawn &drawn, TeacherDrawing &out, std::array<bool, 3> &exits, int row,
                                    int x, char ch, int line)
{
    const int column = x + 1;
    if (x % 2 == 1) {
        if (ch == 'T') {
            // Only one cell may hold the T, so a second one anywhere else is refused here and the
            // start can't be recorded twice.
            if (row != startRow || x / 2 != startColumn)
                return FileProblem{TextId::FileStartMisplaced, line, column};
            out.startLine = line;
            out.startColumn = column;
        } else if (ch != ' ' && ch != '.') {
            return FileProblem{TextId::FileBadCharacter, line, column};
        }
        return std::nullopt;
    }
    const int a = x / 2;
    // A U counts as an exit mark only on the left edge of the exit rows; on an inner line it is a
    // wall like any other character.
    if (a == 0 && ch == 'U' && row >= exitFirstRow && row <= exitLastRow)
        exits[static_cast<std::size_t>(row - exitFirstRow)] = true;
    if (a == 0 || a == gridColumns || ch == ' ')
        return std::nullopt;
    // Each edge is tried alone, as a wall one cell long, so the problem names the very character
    // drawn where no wall may stand.
    if (!fitsGrid({false, a, row, row + 1}))
        return FileProblem{TextId::FileWallKeptFree, line, column};
    const auto sa = static_cast<std::size_t>(a), sr = static_cast<std::size_t>(row);
    drawn.v[sa][sr] = true;
    drawn.vLine[sa][sr] = line;
    drawn.vColumn[sa][sr] = column;
    return std::nullopt;
}

// Reads one line of the drawing, index counted from 0. A line shorter than the grid is fine: what
// it leaves out stays open.
std::optional<FileProblem> readLine(Drawn &drawn, TeacherDrawing &out, std::array<bool, 3> &exits, int index,
                                    std::string_view text, int line)
{
    for (int x = 0; x < static_cast<int>(text.size()); ++x) {
        const char ch = text[static_cast<std::size_t>(x)];
        // Blanks to the right of the grid do no harm; anything else there would be lost without a
        // word, so it is refused.
        if (x >= drawingColumns) {
            if (ch != ' ' && ch != '\t')
                return FileProblem{TextId::FileWallOffGrid, line, x + 1};
            continue;
        }
        if (index % 2 == 1) {
            if (auto problem = readCell(drawn, out, exits, index / 2, x, ch, line))
                return problem;
            continue;
        }
        const int b = index / 2;
        // Even x are corners, and the first and last lines are the frame: neither can close an
        // edge.
        if (x % 2 == 0 || b == 0 || b == gridRows || ch == ' ')
            continue;
        const int c = x / 2;
        if (!fitsGrid({true, b, c, c + 1}))
            return FileProblem{TextId::FileWallKeptFree, line, x + 1};
        const auto sb = static_cast<std::size_t>(b), sc = static_cast<std::size_t>(c);
        drawn.h[sb][sc] = true;
        drawn.hLine[sb][sc] = line;
        drawn.hColumn[sb][sc] = x + 1;
    }
    return std::nullopt;
}

// Runs of closed edges along each line, left to right and top to bottom, each one wall.
std::optional<FileProblem> merge(const Drawn &drawn, TeacherDrawing &out)
{
    const auto add = [&](GridWall w, int line, int column) -> std::optional<FileProblem> {
        // The limit counts merged walls, not edges, and the problem points at the first edge of
        // the wall that is one too many.
        if (static_cast<int>(out.walls.size()) == gridWallCount)
            return FileProblem{TextId::FileTooManyWalls, line, column};
        out.walls.push_back(w);
        return std::nullopt;
    };
    for (int b = 1; b < gridRows; ++b) {
        const auto sb = static_cast<std::size_t>(b);
        for (int c = 0; c < gridColumns; ++c) {
            if (!drawn.h[sb][static_cast<std::size_t>(c)])
                continue;
            // Closed stretches 2, 3 and 4 give end = 5 and the wall from 2 to 5: the end is the
            // grid point after the last stretch.
            int end = c;
            while (end < gridColumns && drawn.h[sb][static_cast<std::size_t>(end)])
                ++end;
            if (auto problem = add({true, b, c, end}, drawn.hLine[sb][static_cast<std::size_t>(c)],
                                   drawn.hColumn[sb][static_cast<std::size_t>(c)]))
                return problem;
            // The loop's own step then passes over end as well, which is already known to be open
            // or past the grid.
            c = end;
        }
    }
    for (int a = 1; a < gridColumns; ++a) {
        const auto sa = static_cast<std::size_t>(a);
        for (int r = 0; r < gridRows; ++r) {
            if (!drawn.v[sa][static_cast<std::size_t>(r)])
                continue;
            int end = r;
            while (end < gridRows && drawn.v[sa][static_cast<std::size_t>(end)])
                ++end;
            if (auto problem = add({false, a, r, end}, drawn.vLine[sa][static_cast<std::size_t>(r)],
                                   drawn.vColumn[sa][static_cast<std::size_t>(r)]))
                return problem;
            r = end;
        }
    }
    return std::nullopt;
}

}  // namespace

std::variant<std::string, FileProblem> readTeacherFile(const char *path)
{
    auto read = files::readBoundedFile(path, teacherFileLimit);
    // The bytes are moved out, not copied; the drawing isn't looked at yet.
    if (auto *text = std::get_if<std::string>(&read))
        return std::move(*text);
    // These problems carry no line, so describe speaks of the whole file.
    switch (std::get<files::ReadFailure>(read).fault) {
    case files::ReadFault::NotRegular:
        return FileProblem{TextId::FileNotRegular};
    case files::ReadFault::TooBig:
        return FileProblem{TextId::FileTooBig};
    case files::ReadFault::Missing:
    case files::ReadFault::Unreadable:
        break;
    }
    return FileProblem{TextId::FileUnreadable};
}

std::variant<TeacherDrawing, FileProblem> parseTeacherDrawing(std::string_view text)
{
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark)
        text.remove_prefix(byteOrderMark.size());
    TeacherDrawing out;
    Drawn drawn;
    std::array<bool, 3> exits{};
    int index = -1;  // the drawing's line, -1 before it
    int line = 0;
    int first = 0;  // the file's line where the drawing begins
    // Once the drawing has begun the loop is entered even with no text left, so that a drawing cut
    // short is caught: after 40 lines index is 40, below drawingLines, and the problem is put on
    // the line after the last.
    while (!text.empty() || index >= 0) {
        if (text.empty() && index < drawingLines)
            return FileProblem{TextId::FileNoDrawing, line + 1, 1};
        if (text.empty())
            break;
        // A last line without a newline is taken whole, and text is then left empty.
        const std::size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++line;
        if (!row.empty() && row.back() == '\r')
            row.remove_suffix(1);
        const std::string_view bare = trimmed(row);
        // Blank lines, comments and the praise line are recognised only outside the drawing;
        // inside it a blank line is an open grid line, and a # on an edge is a wall.
        if (index < 0 || index >= drawingLines) {
            if (bare.empty() || bare.front() == '#')
                continue;
            // Comes before the praise word's check, so a praise line below the drawing is refused
            // as extra text.
            if (index >= drawingLines)
                return FileProblem{TextId::FileTooLong, line, 1};
            if (startsWithPraiseWord(bare)) {
                const std::string_view number = trimmed(bare.substr(praiseWord.size()));
                int value = -1;
                const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), value);
                // The number must fill the rest of the line: "12 giri" stops early, an empty rest
                // or one too large for an int gives an error, and "-3" is read but refused as
                // negative.
                if (error != std::errc{} || rest != number.data() + number.size() || value < 0)
                    return FileProblem{TextId::FileBadPraiseLine, line, 1};
                out.praiseAt = value;
                out.praiseLine = line;
                continue;
            }
            index = 0;
            first = line;
        }
        if (auto problem = readLine(drawn, out, exits, index, row, line))
            return *problem;
        ++index;
    }
    if (index < 0)
        return FileProblem{TextId::FileNoDrawing, line + 1, 1};
    // Lines count from 1, so 0 means no T was met. The place reported is where it belongs: row
    // startRow lies 2 * startRow + 1 lines below the drawing's first, and the column is counted
    // from 1.
    if (out.startLine == 0)
        return FileProblem{TextId::FileNoStart, first + 2 * startRow + 1, 2 * startColumn + 2};
    for (std::size_t k = 0; k < exits.size(); ++k)
        if (!exits[k])
            return FileProblem{TextId::FileNoExit, first + 2 * (exitFirstRow + static_cast<int>(k)) + 1, 1};
    if (auto problem = merge(drawn, out))
        return *problem;
    return out;
}

std::string describe(std::string_view file, const FileProblem &problem) { return describe(file, problem, language()); }

namespace {

// Puts the place before the reason. A problem of the whole file has no line, so it gets only the
// file's name, or nothing when file is empty, as reason passes it.
std::string located(TextId where, std::string_view file, const FileProblem &problem, Language in)
{
    std::string at = problem.line > 0 ? std::string(shown(in, where)) : std::string(file.empty() ? "" : "%1: ");
    at = replaced(at, "%1", file);
    at = replaced(at, "%2", std::to_string(problem.line));
    at = replaced(at, "%3", std::to_string(problem.column));
    std::string what = shown(in, problem.what);
    what = replaced(what, "%4", std::to_string(problem.said));
    what = replaced(what, "%5", std::to_string(problem.found));
    return at + what;
}

}  // namespace

std::string describe(std::string_view file, const FileProblem &problem, Language in)
{
    return located(TextId::FileWhere, file, problem, in);
}

std::string reason(const FileProblem &problem, Language in) { return located(TextId::FileWhereWords, {}, problem, in); }

// Every wall must lie within the grid and rotations must not be negative, or parseTeacherDrawing
// would not take the file back. Walls that touch end to end on one line come back as a single
// wall.
std::string teacherDrawing(const std::vector<GridWall> &walls, int rotations)
{
    std::vector<std::string> rows(drawingLines, std::string(drawingColumns, ' '));
    for (int b = 0; b <= gridRows; ++b)
        for (int x = 0; x < drawingColumns; ++x)
            if (b == 0 || b == gridRows || x % 2 == 0)
                rows[static_cast<std::size_t>(2 * b)][static_cast<std::size_t>(x)] = x % 2 == 0 ? '+' : '-';
    for (int r = 0; r < gridRows; ++r) {
        std::string &row = rows[static_cast<std::size_t>(2 * r + 1)];
        row.front() = r >= exitFirstRow && r <= exitLastRow ? 'U' : '|';
        row.back() = '|';
    }
    // Inside the frame only the walls' own corners are drawn.
    for (int b = 1; b < gridRows; ++b)
        for (int x = 2; x + 2 < drawingColumns; x += 2)
            rows[static_cast<std::size_t>(2 * b)][static_cast<std::size_t>(x)] = ' ';
    for (const GridWall &w : walls) {
        for (int k = w.from; k < w.to; ++k) {
            if (w.horizontal)
                rows[static_cast<std::size_t>(2 * w.line)][static_cast<std::size_t>(2 * k + 1)] = '-';
            else
                rows[static_cast<std::size_t>(2 * k + 1)][static_cast<std::size_t>(2 * w.line)] = '|';
        }
        // The wall's corners, for the eye only.
        for (int k = w.from; k <= w.to; ++k) {
            const int line = w.horizontal ? 2 * w.line : 2 * k;
            const int x = w.horizontal ? 2 * k : 2 * w.line;
            rows[static_cast<std::size_t>(line)][static_cast<std::size_t>(x)] = '+';
        }
    }
    rows[static_cast<std::size_t>(2 * startRow + 1)][static_cast<std::size_t>(2 * startColumn + 1)] = 'T';
    std::string out = "# " + std::string(shown(TextId::ExportComment)) + "\n";
    // The word is the same in every language, as the parser knows no other.
    out += std::string(praiseWord) + ' ' + std::to_string(rotations) + '\n';
    for (std::string &row : rows) {
        while (!row.empty() && row.back() == ' ')
            row.pop_back();
        out += row + '\n';
    }
    return out;
}

}  // namespace levels
