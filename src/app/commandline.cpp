#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <algorithm>

#include "app/mazeline.h"
#include "levels/leveldefinition.h"
#include "levels/texts.h"

namespace app {

namespace {

constexpr int wrongUsageStatus = 2;

// A text of the command line in the language of its messages: %1 and %2 the first and the last
// maze's number, %3 what was written.
QString say(Language language, levels::TextId id, const QString &written = {})
{
    const levels::Language column = language == Language::Italian ? levels::Language::Italian : levels::Language::English;
    const std::span<const levels::LevelDefinition *const> all = levels::allLevels();
    return QString::fromUtf8(levels::shownIn(column, id))
        .replace(QLatin1String("%1"), QString::number(all.front()->numeroLivello))
        .replace(QLatin1String("%2"), QString::number(all.back()->numeroLivello))
        .replace(QLatin1String("%3"), written);
}

CommandLine wrongUsage(Language language, const QString &line)
{
    CommandLine result;
    result.exitStatus = wrongUsageStatus;
    result.standardError = line + u'\n' + say(language, levels::TextId::CommandLineHelp);
    return result;
}

}  // namespace

QString commandLineText(Language language, levels::TextId id, const QString &written)
{
    return say(language, id, written);
}

Language messageLanguage(const QByteArray &lcAll, const QByteArray &lcMessages, const QByteArray &lang)
{
    for (const QByteArray &name : {lcAll, lcMessages, lang}) {
        if (!name.isEmpty())
            return name.startsWith("it") ? Language::Italian : Language::English;
    }
    return QLocale::system().language() == QLocale::Italian ? Language::Italian : Language::English;
}

Language systemMessageLanguage()
{
    return messageLanguage(qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
}

CommandLine readCommandLine(const QStringList &arguments, Language language)
{
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption fullscreen(QStringLiteral("fullscreen"));
    const QCommandLineOption level(QStringLiteral("livello"), QString(), QStringLiteral("N"));
    const QCommandLineOption maze(QStringLiteral("labirinto"), QString(), QStringLiteral("N|FILE"));
    const QCommandLineOption print(QStringLiteral("stampa"), QString(), QStringLiteral("N|FILE"));
    const QCommandLineOption exportTo(QStringLiteral("esporta"), QString(), QStringLiteral("N"));
    QCommandLineParser parser;
    parser.addOptions({help, version, fullscreen, level, maze, print, exportTo});

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString name = unknown.constFirst();
            const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            return wrongUsage(language, say(language, levels::TextId::CommandLineUnknownOption, dashes + name));
        }
        // The only other failure: an option that takes a value came last, without one.
        return wrongUsage(language, say(language, levels::TextId::CommandLineMissingLevel));
    }
    // --stampa and --esporta write the file named after their maze.
    const bool writes = parser.isSet(print) || parser.isSet(exportTo);
    QStringList extra = parser.positionalArguments();
    QString output;
    if (writes && !parser.isSet(help) && !parser.isSet(version)) {
        if (extra.isEmpty())
            return wrongUsage(language, say(language, levels::TextId::CommandLineMissingOutput));
        output = extra.takeFirst();
    }
    if (!extra.isEmpty())
        return wrongUsage(language, say(language, levels::TextId::CommandLineUnexpectedArgument, extra.constFirst()));

    CommandLine result;
    if (parser.isSet(help)) {
        result.exitStatus = 0;
        result.standardOutput = say(language, levels::TextId::CommandLineHelp);
        return result;
    }
    if (parser.isSet(version)) {
        result.exitStatus = 0;
        result.standardOutput = QStringLiteral("labirinti " LABIRINTI_VERSION "\n");
        return result;
    }
    if (parser.isSet(level)) {
        // The last one counts, as with every repeated option.
        const QString value = parser.values(level).constLast();
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        if (!isNumber || !levels::hasLevel(number))
            return wrongUsage(language, say(language, levels::TextId::CommandLineNoSuchLevel, value));
        result.options.level = number;
    }
    // A maze by number or by file; the last of these options counts.
    for (const QCommandLineOption *option : {&maze, &print}) {
        if (!parser.isSet(*option))
            continue;
        const QString value = parser.values(*option).constLast();
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
        if (digits && isNumber && isMazeNumber(number)) {
            result.options.level = number;
            result.options.mazeFile.clear();
        } else if (digits || value.isEmpty() || (isNumber && value.startsWith(u'-'))) {
            return wrongUsage(language, say(language, levels::TextId::CommandLineNoSuchMaze, value));
        } else {
            result.options.mazeFile = value;
        }
        if (option == &print)
            result.options.task = Options::Task::Print;
    }
    if (parser.isSet(exportTo)) {
        const QString value = parser.values(exportTo).constLast();
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        if (!isNumber || levels::hasLevel(number) || !isMazeNumber(number))
            return wrongUsage(language, say(language, levels::TextId::CommandLineNotGenerated, value));
        result.options.level = number;
        result.options.task = Options::Task::Export;
    }
    result.options.output = output;
    result.options.fullscreen = parser.isSet(fullscreen);
    return result;
}

}  // namespace app
