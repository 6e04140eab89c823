/*
 * Steps through a repeating round of mazes and turns a reference to one into a level that can be
 * played. after() only works out the next reference, while make() looks up, generates or reads the
 * maze itself and hands a failure back as a fault in its result. Both go by m_files, whose order
 * sets the succession and each file's animal. make() also fills m_refused, which later calls
 * consult first.
 */
#include "app/mazeline.h"

#include <QDir>
#include <QFileInfo>

#include "levels/teacherfile.h"
#include "rules/mazegenerator.h"
#include "rules/teachermaze.h"

namespace app {

namespace {

// The place of a fixed maze in the list, from 1; 0 for any other number.
int placeOf(int number)
{
    const std::span<const levels::LevelDefinition *const> all = levels::allLevels();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->numeroLivello == number)
            return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

bool isMazeNumber(int number)
{
    return levels::hasLevel(number) || levels::isGeneratedNumber(number);
}

MazeLine::MazeLine(QStringList teacherFiles) : m_files(std::move(teacherFiles)) {}

QStringList MazeLine::teacherFilesIn(const QString &folder)
{
    // QDir takes an empty path for the current directory, so without this return its text files
    // would be listed.
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable, QDir::Name))
        files << dir.filePath(name);
    return files;
}

MazeRef MazeLine::after(const MazeRef &maze) const
{
    const std::span<const levels::LevelDefinition *const> all = levels::allLevels();
    const int last = static_cast<int>(all.size());
    if (!maze.file.isEmpty()) {
        // A file outside the list gives -1 and, like the last file, leads on to the generated
        // mazes.
        const qsizetype at = m_files.indexOf(maze.file);
        if (at >= 0 && at + 1 < m_files.size())
            return {0, m_files.at(at + 1)};
        return afterTheFiles();
    }
    // Places count from 1 and the array from 0, so a maze's place is the index of the next one:
    // the second has place 2, and all[2] is the third.
    const int place = placeOf(maze.number);
    if (place > 0 && place < last)
        return {all[static_cast<std::size_t>(place)]->numeroLivello, {}};
    if (place == last)
        return m_files.isEmpty() ? MazeRef{rules::firstGeneratedMaze, {}} : MazeRef{0, m_files.constFirst()};
    // After the last generated number the line begins again.
    return maze.number < rules::lastGeneratedMaze ? MazeRef{maze.number + 1, {}} : MazeRef{all.front()->numeroLivello, {}};
}

MazeRef MazeLine::afterTheFiles() { return {rules::firstGeneratedMaze, {}}; }

QString MadeMaze::problem(levels::Language language) const
{
    // The fault is kept as data and worded only here, so one refusal can be told in several
    // languages.
    return fault ? QString::fromStdString(levels::describe(file.toStdString(), *fault, language)) : QString();
}

MadeMaze MazeLine::make(const MazeRef &maze)
{
    if (maze.file.isEmpty()) {
        // The deleter does nothing, because the fixed levels are not this pointer's to free.
        if (levels::hasLevel(maze.number))
            return {std::shared_ptr<const levels::LevelDefinition>(&levels::levelDefinition(maze.number),
                                                                   [](const levels::LevelDefinition *) {}),
                    {}, {}};
        return {std::make_shared<const levels::LevelDefinition>(rules::generatedMaze(maze.number).level), {}, {}};
    }
    // A teacher's mazes take the animals in turn too; a file from the command line has the dog.
    const QFileInfo file(maze.file);
    // An old refusal holds only while the file exists with the same time and size; otherwise it is
    // read again.
    if (const auto refused = m_refused.constFind(maze.file);
        refused != m_refused.constEnd() && file.exists() && refused->modified == file.lastModified() && refused->size == file.size())
        return {nullptr, maze.file, refused->fault, true};
    const qsizetype at = m_files.indexOf(maze.file);
    const levels::Animal animal = levels::animalInTurn(at < 0 ? 0 : static_cast<std::size_t>(at));
    const QByteArray path = QFile::encodeName(maze.file);
    const std::string label = QFileInfo(maze.file).completeBaseName().toStdString();
    auto made = rules::teacherMaze(path.constData(), animal, label);
    if (auto *problem = std::get_if<levels::FileProblem>(&made)) {
        // A missing file is not remembered, having no time or size to compare later.
        if (file.exists())
            m_refused.insert(maze.file, {file.lastModified(), file.size(), *problem});
        return {nullptr, maze.file, *problem};
    }
    return {std::make_shared<const levels::LevelDefinition>(std::get<rules::GridMaze>(made).level), {}, {}};
}

}  // namespace app
