#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "levels/texts.h"

namespace app {

// What the command line chooses for the game.
struct Options {
    int level = 1;  // the maze opened first
    QString mazeFile;  // a teacher's file opened first instead, when set
    bool fullscreen = false;
    bool plan = false;  // --programma: the maze opens in the plan mode
    bool corner = false;  // --grandi: the grown-ups' corner opens over the first maze
    bool classMode = false;  // --classe: the teacher's page of a class opens first
    std::optional<levels::Language> language;  // --lingua; none: the remembered one, else Italian
    // The game, or a maze written out (level or mazeFile) to `output`, and the program ends: its
    // page, its teacher's file, a sheet of cards (no maze) or its floor mat.
    enum class Task { Play, Print, Export, PrintCards, PrintMat };
    Task task = Task::Play;
    QString output;
    // The floor mat's columns and rows of the maze's steps, from 1, first and last; none: all.
    struct Range {
        int first = 0, last = 0;
        friend bool operator==(Range, Range) = default;
    };
    std::optional<Range> columns, rows;
};

// The command line, read before any window exists: either the game starts with its options,
// or the program prints its text and ends at once with exitStatus.
struct CommandLine {
    Options options;
    // 0 after --help or --version, 2 after a wrong command line; empty when the game starts.
    std::optional<int> exitStatus;
    QString standardOutput;  // the help or the version
    QString standardError;   // one line saying what is wrong, then the usage
};

// One option of the command line, as the parser reads it: its names (the short one first), the
// name of its value, empty for a switch, and what is wrong when it comes last without its value.
struct OptionSpec {
    QStringList names;
    QString value;
    std::optional<levels::TextId> noValue;
};
// Every option the parser accepts, the table it is built from.
const QVector<OptionSpec> &commandLineOptions();

// The language of the locale that names the messages' language (LC_ALL, else LC_MESSAGES, else
// LANG, the first one set), where it is one of the game's; none otherwise ("C", "ja_JP").
std::optional<levels::Language> localeLanguage(const QByteArray &lcAll, const QByteArray &lcMessages,
                                               const QByteArray &lang);

// The language of the program's words on the terminal: --lingua's, else the one saved (a code,
// checked here), else the locale's, else English.
levels::Language messageLanguage(std::optional<levels::Language> asked, const QString &saved,
                                 std::optional<levels::Language> locale);
// Without --lingua: from the saved choice and the environment of this process.
levels::Language systemMessageLanguage();

// A text of the command line in a language, %3 standing for what was written and %5 for why.
QString commandLineText(levels::Language language, levels::TextId id, const QString &written = {}, const QString &why = {});

// arguments as main() receives them, the program's name first. Its words are in --lingua's
// language where it names one, else in `otherwise`.
CommandLine readCommandLine(const QStringList &arguments, levels::Language otherwise);

// The status of a program that found no display to open its window on.
inline constexpr int noDisplayStatus = 1;

// Around the making of the application object: when the window system cannot be reached, the
// program says so in one line and ends with noDisplayStatus, instead of Qt's abort.
void holdStartupMessages(levels::Language language);
void releaseStartupMessages();

}  // namespace app
