#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <QMessageLogContext>
#include <QVector>
#include <algorithm>
#include <optional>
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
    const std::span<const levels::LevelDefinition *const> all = levels::allLevels();
    return QString::fromUtf8(levels::shownIn(language, id))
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

namespace {

// The options the game knows.
struct KnownOptions {
    QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption fullscreen{QStringLiteral("fullscreen")};
    QCommandLineOption level{QStringLiteral("livello"), QString(), QStringLiteral("N")};
    QCommandLineOption maze{QStringLiteral("labirinto"), QString(), QStringLiteral("N|FILE")};
    QCommandLineOption print{QStringLiteral("stampa"), QString(), QStringLiteral("N|FILE")};
    QCommandLineOption exportTo{QStringLiteral("esporta"), QString(), QStringLiteral("N")};
    QCommandLineOption lingua{QStringLiteral("lingua"), QString(), QStringLiteral("CODE")};
};

// Words that do not parse, told in the game's own lines; none when they parse.
std::optional<CommandLine> refusedWords(QCommandLineParser &parser, const QStringList &arguments, Language language)
{
    // A switch written with a value (--fullscreen=1) is refused by its own name; Qt's parser
    // would only say that something was wrong.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"--")
            break;
        const QString name = argument.section(u'=', 0, 0);
        if (argument.contains(u'=') && (name == u"--fullscreen" || name == u"--help" || name == u"--version"))
            return wrongUsage(language, say(language, levels::TextId::CommandLineNoValue, name));
    }
    if (parser.parse(arguments))
        return std::nullopt;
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

// The maze, the language and the task the options choose, into `options`; a value that is not
// one of theirs ends it with its line.
std::optional<CommandLine> readChoices(const QCommandLineParser &parser, const KnownOptions &known, Options &options,
                                       Language language)
{
    if (parser.isSet(known.level)) {
        // The last one counts, as with every repeated option.
        const QString value = parser.values(known.level).constLast();
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        if (!isNumber || !levels::hasLevel(number))
            return wrongUsage(language, say(language, levels::TextId::CommandLineNoSuchLevel, value));
        options.level = number;
    }
    if (parser.isSet(known.lingua)) {
        const QString code = parser.values(known.lingua).constLast();
        options.language = levels::languageOfCode(code.toStdString());
        if (!options.language)
            return wrongUsage(language, say(language, levels::TextId::CommandLineNoSuchLanguage, code));
    }
    // A maze by number or by file; the last of these options counts.
    for (const QCommandLineOption *option : {&known.maze, &known.print}) {
        if (!parser.isSet(*option))
            continue;
        const QString value = parser.values(*option).constLast();
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
        if (digits && isNumber && isMazeNumber(number)) {
            options.level = number;
            options.mazeFile.clear();
        } else if (digits || value.isEmpty() || (isNumber && value.startsWith(u'-'))) {
            return wrongUsage(language, say(language, levels::TextId::CommandLineNoSuchMaze, value));
        } else {
            options.mazeFile = value;
        }
        if (option == &known.print)
            options.task = Options::Task::Print;
    }
    if (parser.isSet(known.exportTo)) {
        const QString value = parser.values(known.exportTo).constLast();
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        if (!isNumber || levels::hasLevel(number) || !isMazeNumber(number))
            return wrongUsage(language, say(language, levels::TextId::CommandLineNotGenerated, value));
        options.level = number;
        options.task = Options::Task::Export;
    }
    return std::nullopt;
}

}  // namespace

CommandLine readCommandLine(const QStringList &arguments, Language language)
{
    const KnownOptions known;
    QCommandLineParser parser;
    parser.addOptions({known.help, known.version, known.fullscreen, known.level, known.lingua, known.maze, known.print,
                       known.exportTo});
    if (auto refused = refusedWords(parser, arguments, language))
        return *refused;
    // --stampa and --esporta write the file named after their maze.
    const bool writes = parser.isSet(known.print) || parser.isSet(known.exportTo);
    QStringList extra = parser.positionalArguments();
    QString output;
    if (writes && !parser.isSet(known.help) && !parser.isSet(known.version)) {
        if (extra.isEmpty())
            return wrongUsage(language, say(language, levels::TextId::CommandLineMissingOutput));
        output = extra.takeFirst();
    }
    if (!extra.isEmpty())
        return wrongUsage(language, say(language, levels::TextId::CommandLineUnexpectedArgument, extra.constFirst()));

    CommandLine result;
    if (parser.isSet(known.help)) {
        result.exitStatus = 0;
        result.standardOutput = say(language, levels::TextId::CommandLineHelp);
        return result;
    }
    if (parser.isSet(known.version)) {
        result.exitStatus = 0;
        result.standardOutput = QStringLiteral("labirinti " LABIRINTI_VERSION "\n");
        return result;
    }
    if (auto refused = readChoices(parser, known, result.options, language))
        return *refused;
    result.options.output = output;
    result.options.fullscreen = parser.isSet(known.fullscreen);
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
const char *noDisplayLine = levels::shownIn(levels::Language::English, levels::TextId::CommandLineNoDisplay);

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
    noDisplayLine = levels::shownIn(language, levels::TextId::CommandLineNoDisplay);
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
