#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <QMessageLogContext>
#include <QVector>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "app/mazeline.h"
#include "levels/leveldefinition.h"
#include "levels/texts.h"

namespace app {

namespace {

constexpr int wrongUsageStatus = 2;

// The codes of the languages, as --lingua takes them: "it en ...".
QString languageCodes()
{
    QStringList codes;
    for (std::size_t i = 0; i < levels::languageCount; ++i)
        codes << QString::fromLatin1(levels::info(static_cast<levels::Language>(i)).code);
    return codes.join(u' ');
}

// A text of the command line in the language of its messages: %1 and %2 the first and the last
// maze's number, %3 what was written, %4 the languages' codes, %5 why.
QString say(Language language, levels::TextId id, const QString &written = {}, const QString &why = {})
{
    const levels::Language column = language == Language::Italian ? levels::Language::Italian : levels::Language::English;
    const std::span<const levels::LevelDefinition *const> all = levels::allLevels();
    return QString::fromUtf8(levels::shownIn(column, id))
        .replace(QLatin1String("%1"), QString::number(all.front()->numeroLivello))
        .replace(QLatin1String("%2"), QString::number(all.back()->numeroLivello))
        .replace(QLatin1String("%4"), languageCodes())
        .replace(QLatin1String("%5"), why)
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

QString commandLineText(Language language, levels::TextId id, const QString &written, const QString &why)
{
    return say(language, id, written, why);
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
    const QCommandLineOption lingua(QStringLiteral("lingua"), QString(), QStringLiteral("CODE"));
    QCommandLineParser parser;
    parser.addOptions({help, version, fullscreen, level, lingua, maze, print, exportTo});

    // A switch written with a value (--fullscreen=1) is refused by its own name; Qt's parser
    // would only say that something was wrong.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"--")
            break;
        const QString name = argument.section(u'=', 0, 0);
        if (argument.contains(u'=') && (name == u"--fullscreen" || name == u"--help" || name == u"--version"))
            return wrongUsage(language, say(language, levels::TextId::CommandLineNoValue, name));
    }
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString name = unknown.constFirst();
            const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            return wrongUsage(language, say(language, levels::TextId::CommandLineUnknownOption, dashes + name));
        }
        // The only other failure: an option that takes a value came last, without one.
        if (arguments.constLast() == QLatin1String("--lingua"))
            return wrongUsage(language, say(language, levels::TextId::CommandLineNoSuchLanguage));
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
    if (parser.isSet(lingua)) {
        const QString code = parser.values(lingua).constLast();
        result.options.language = levels::languageOfCode(code.toStdString());
        if (!result.options.language)
            return wrongUsage(language, say(language, levels::TextId::CommandLineNoSuchLanguage, code));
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

namespace {

// What Qt says before the application object exists, held back: a platform that cannot start
// then ends in one line of ours, and a good start passes everything on as it came.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QVector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
// Set before the handler is installed: no text is read while the program's statics are made.
const char *noDisplayLine = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "%s\n", noDisplayLine);
        // Qt's own reason, as Qt would have printed it, below ours; its closing advice to reinstall
        // the program would mislead.
        for (const HeldMessage &m : std::as_const(held)) {
            if (m.type == QtDebugMsg || m.type == QtInfoMsg)
                continue;
            const QString line = m.category.isEmpty() || m.category == "default"
                                     ? m.text
                                     : QString::fromLatin1(m.category) + QStringLiteral(": ") + m.text;
            std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        }
        std::fflush(stderr);
        ::_exit(noDisplayStatus);
    }
    if (type == QtFatalMsg) {
        releaseStartupMessages();
        previousHandler(type, context, text);
        return;
    }
    held.append({type, QByteArray(context.category), text});
}

}  // namespace

void holdStartupMessages(Language language)
{
    noDisplayLine = levels::shownIn(language == Language::Italian ? levels::Language::Italian : levels::Language::English,
                                    levels::TextId::CommandLineNoDisplay);
    previousHandler = qInstallMessageHandler(holdMessage);
}

void releaseStartupMessages()
{
    if (previousHandler == nullptr)
        return;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &m : std::as_const(held))
        previousHandler(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    held.clear();
    previousHandler = nullptr;
}

}  // namespace app
