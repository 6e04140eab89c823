/*
 * Produces one output file from the command line's options, with no window. writeMazeOut() builds
 * all the bytes in memory according to the task and writes them last, so a refused maze or a range
 * outside the grid leaves the destination untouched. Failures pass through fail(), whose result
 * becomes the exit status.
 */
#include "app/mazeoutput.h"

#include <cstdio>

#include "app/mazeline.h"
#include "levels/teacherfile.h"
#include "platform/outputfile.h"
#include "rules/mazegenerator.h"
#include "window/print/classprint.h"

namespace app {

namespace {

int fail(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return 1;
}

// The columns or rows asked for, checked against the maze's: all of them when none were asked.
std::optional<window::print::Span> spanOf(const std::optional<Options::Range> &asked, int count, QString &wrong)
{
    if (!asked)
        return window::print::Span{1, count};
    // Only the last is compared with the count, so the range must already be in order and start at
    // 1 or later. Of 8 columns, 5 to 9 is refused as "5-9", and 9 alone as "9".
    if (asked->last > count) {
        wrong = asked->first == asked->last ? QString::number(asked->first)
                                            : QString::number(asked->first) + u'-' + QString::number(asked->last);
        return std::nullopt;
    }
    return window::print::Span{asked->first, asked->last};
}

}  // namespace

int writeMazeOut(const Options &options, levels::Language language)
{
    QByteArray bytes;
    // Stays 0 for the other tasks, which keeps the page count from being printed for them.
    int matPages = 0;
    if (options.task == Options::Task::Export) {
        const rules::GridMaze maze = rules::generatedMaze(options.level);
        bytes = QByteArray::fromStdString(levels::teacherDrawing(maze.walls, maze.fewestRotations));
    } else if (options.task == Options::Task::PrintCards) {
        bytes = window::print::cardSheet();
    } else {
        // A file goes with number 0, as MazeRef expects; make() looks at the number only when the
        // file is empty.
        const MazeRef ref{options.mazeFile.isEmpty() ? options.level : 0, options.mazeFile};
        // The level outlives this temporary line, since the result shares ownership of it or
        // points to constant data.
        const MadeMaze made = MazeLine().make(ref);
        if (!made.level)
            return fail(made.problem(language));
        if (options.task == Options::Task::PrintMat) {
            const window::print::StepGrid grid = window::print::stepGrid(*made.level);
            QString wrong;
            const auto columns = spanOf(options.columns, grid.columns, wrong);
            // Columns are checked before rows, so when both are wrong only the columns are
            // reported.
            if (!columns)
                return fail(commandLineText(language, levels::TextId::CommandLineRangeOutside, wrong, QString::number(grid.columns)));
            const auto rows = spanOf(options.rows, grid.rows, wrong);
            if (!rows)
                return fail(commandLineText(language, levels::TextId::CommandLineRangeOutside, wrong, QString::number(grid.rows)));
            matPages = window::print::matPlan(*columns, *rows).pages();
            bytes = window::print::floorMat(*made.level, *columns, *rows);
        } else {
            bytes = window::print::mazePage(*made.level);
        }
    }
    if (const auto failure = platform::writeRegularFile(options.output, bytes))
        return fail(commandLineText(language, levels::TextId::CommandLineCannotWrite, options.output,
                                    window::print::whyNotWritten(*failure, language)));
    // Printed after the write has succeeded, so a page count on standard output means the mat is
    // there.
    if (matPages > 0)
        std::printf("%s\n", QString::fromStdString(levels::shownCountedIn(language, levels::TextId::CommandLineMatPages, matPages))
                                .toLocal8Bit()
                                .constData());
    return 0;
}

}  // namespace app
