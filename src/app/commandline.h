#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "levels/texts.h"

namespace app {

// What the command line chooses for the game.
struct Options {
    int level = 1;  // the maze opened first
    QString mazeFile;  // a teacher's file opened first instead, when set
    bool fullscreen = false;
    std::optional<levels::Language> language;  // --lingua; none: the remembered one, else Italian
    // The game, or a maze written out (level or mazeFile) to `output`, and the program ends.
    enum class Task { Play, Print, Export };
    Task task = Task::Play;
    QString output;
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

// The game's one list of languages; the program's own messages use Italian or English of it.
using levels::Language;

// The language of the program's own messages: Italian when the locale that names the messages'
// language is Italian (LC_ALL, else LC_MESSAGES, else LANG, the first one set; with none set,
// the system's locale), English otherwise.
Language messageLanguage(const QByteArray &lcAll, const QByteArray &lcMessages, const QByteArray &lang);
Language systemMessageLanguage();

// A text of the command line in the language of its messages, %3 standing for what was written
// and %5 for why.
QString commandLineText(Language language, levels::TextId id, const QString &written = {}, const QString &why = {});

// arguments as main() receives them, the program's name first.
CommandLine readCommandLine(const QStringList &arguments, Language language);

// The status of a program that found no display to open its window on.
inline constexpr int noDisplayStatus = 1;

// Around the making of the application object: when the window system cannot be reached, the
// program says so in one line and ends with noDisplayStatus, instead of Qt's abort.
void holdStartupMessages(Language language);
void releaseStartupMessages();

}  // namespace app
