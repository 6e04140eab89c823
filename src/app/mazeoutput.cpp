#include "app/mazeoutput.h"

#include <cstdio>
#include <cstring>

#include "app/mazeline.h"
#include "app/mazeprint.h"
#include "levels/teacherfile.h"
#include "platform/outputfile.h"
#include "rules/mazegenerator.h"

namespace app {

namespace {

int fail(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return 1;
}

QString why(const platform::WriteFailure &failure, levels::Language language)
{
    if (const auto words = platform::faultText(failure.fault))
        return commandLineText(language, *words);
    // The system's own words, for a failure too rare to have ours.
    return QString::fromLocal8Bit(std::strerror(failure.error));
}

}  // namespace

int writeMazeOut(const Options &options, levels::Language language)
{
    QByteArray bytes;
    if (options.task == Options::Task::Export) {
        const rules::GridMaze maze = rules::generatedMaze(options.level);
        bytes = QByteArray::fromStdString(levels::teacherDrawing(maze.walls, maze.fewestRotations));
    } else {
        const MazeRef ref{options.mazeFile.isEmpty() ? options.level : 0, options.mazeFile};
        const MadeMaze made = MazeLine().make(ref);
        if (!made.level)
            return fail(made.problem(language));
        bytes = mazePage(*made.level);
    }
    if (const auto failure = platform::writeRegularFile(options.output, bytes))
        return fail(commandLineText(language, levels::TextId::CommandLineCannotWrite, options.output, why(*failure, language)));
    return 0;
}

}  // namespace app
