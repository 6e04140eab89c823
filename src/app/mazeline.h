#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "levels/leveldefinition.h"
#include "levels/teacherfile.h"

namespace app {

// A maze of the line: a number (the specified ones, then the generated from 4) or a teacher's file.
struct MazeRef {
    int number = 1;
    QString file;  // set for a teacher's file, whose number is then 0
    friend bool operator==(const MazeRef &, const MazeRef &) = default;
};

// A maze made ready to open, or why a teacher's file cannot be.
struct MadeMaze {
    std::shared_ptr<const levels::LevelDefinition> level;
    QString file;
    std::optional<levels::FileProblem> fault;
    bool refusedBefore = false;  // the same file, unchanged, was refused already: its line was said
    // The one line that says what is wrong, in a language.
    QString problem(levels::Language language) const;
};

// The endless line of mazes: the fixed ones in their order, the teachers' files in name order,
// then the generated ones from 4 upwards. Nothing is made before it is asked for.
class MazeLine {
public:
    explicit MazeLine(QStringList teacherFiles = {});

    // The *.txt files of a folder, in name order.
    static QStringList teacherFilesIn(const QString &folder);

    MazeRef after(const MazeRef &maze) const;

    // The maze itself; a specified one is the constant data, shared with no owner. A teacher's
    // file refused once is not read and proven again until it changes.
    MadeMaze make(const MazeRef &maze);

    // The first generated maze, after all the teachers' files.
    static MazeRef afterTheFiles();

private:
    struct Refusal {
        QDateTime modified;
        qint64 size = 0;
        levels::FileProblem fault;
    };
    QStringList m_files;
    QHash<QString, Refusal> m_refused;
};

// The maze a number names: a specified one, or a generated one.
bool isMazeNumber(int number);

}  // namespace app
