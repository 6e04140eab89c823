#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QMessageLogContext>
#include <QVector>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <variant>

#include "app/mazeline.h"
#include "levels/leveldefinition.h"
#include "levels/texts.h"
#include "platform/preferences.h"

namespace app {

namespace {

constexpr int wrongUsageStatus = 2;

// What is wrong with a command line: the message and what was written.
struct Wrong {
    levels::TextId id;
    QString written;
};

// The option of the table with this long name; nullptr for a name it lacks.
const OptionSpec *optionNamed(const QString &longName)
{
    const QVector<OptionSpec> &specs = commandLineOptions();
    const auto found = std::find_if(specs.begin(), specs.end(), [&](const OptionSpec &o) { return o.names.constLast() == longName; });
    return found == specs.end() ? nullptr : &*found;
}

bool takesValue(const QString &longName)
{
    const OptionSpec *option = optionNamed(longName);
    return option && !option->value.isEmpty();
}

// The language --lingua names, read before the rest so that every message of the line is in it;
// the last one written counts, as the parser takes it. A long option's value may be the next
// argument, which is then no option of its own.
std::optional<levels::Language> linguaWritten(const QStringList &arguments)
{
    std::optional<QString> code;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--")
            break;
        if (argument.startsWith(QLatin1String("--lingua="))) {
            code = argument.mid(9);
        } else if (argument.startsWith(QLatin1String("--")) && !argument.contains(u'=') && takesValue(argument.mid(2))
                   && i + 1 < arguments.size()) {
            if (argument == u"--lingua")
                code = arguments.at(i + 1);
            ++i;
        }
    }
    return code ? levels::languageOfCode(code->toStdString()) : std::nullopt;
}

// A switch written with a value (--fullscreen=1) is refused by its own name; Qt's parser would
// only say that something was wrong.
std::optional<Wrong> switchWithValue(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"--")
            break;
        const QString name = argument.section(u'=', 0, 0);
        const OptionSpec *option = argument.startsWith(QLatin1String("--")) ? optionNamed(name.mid(2)) : nullptr;
        if (argument.contains(u'=') && option && option->value.isEmpty())
            return Wrong{levels::TextId::CommandLineNoValue, name};
    }
    return std::nullopt;
}

// Why Qt's parser refused the line.
Wrong parseFailure(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString name = unknown.constFirst();
        return {levels::TextId::CommandLineUnknownOption, (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name};
    }
    // The only other failure: an option that takes a value came last, without one.
    const OptionSpec *last = optionNamed(arguments.constLast().mid(2));
    return {last && last->noValue ? *last->noValue : levels::TextId::CommandLineUnknownOption, {}};
}

// The value of the option where it is written, the last one counting.
std::optional<QString> lastValue(const QCommandLineParser &parser, const QString &name)
{
    return parser.isSet(name) ? std::optional<QString>(parser.values(name).constLast()) : std::nullopt;
}

// The number a value writes; none for anything else ("x", "2.5", "").
std::optional<int> numberIn(const QString &value)
{
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    return isNumber ? std::optional<int>(number) : std::nullopt;
}

std::optional<Wrong> readLevel(const QCommandLineParser &parser, Options &options)
{
    const std::optional<QString> value = lastValue(parser, QStringLiteral("livello"));
    if (!value)
        return std::nullopt;
    const std::optional<int> number = numberIn(*value);
    if (!number || !levels::hasLevel(*number))
        return Wrong{levels::TextId::CommandLineNoSuchLevel, *value};
    options.level = *number;
    return std::nullopt;
}

std::optional<Wrong> readLanguage(const QCommandLineParser &parser, Options &options)
{
    const std::optional<QString> code = lastValue(parser, QStringLiteral("lingua"));
    if (!code)
        return std::nullopt;
    options.language = levels::languageOfCode(code->toStdString());
    if (!options.language)
        return Wrong{levels::TextId::CommandLineNoSuchLanguage, *code};
    return std::nullopt;
}

// A maze by number or by file, for --labirinto, --stampa and --stampa-tappeto; the last of these
// options counts.
std::optional<Wrong> readMaze(const QCommandLineParser &parser, Options &options)
{
    for (const QString &name : {QStringLiteral("labirinto"), QStringLiteral("stampa"), QStringLiteral("stampa-tappeto")}) {
        const std::optional<QString> value = lastValue(parser, name);
        if (!value)
            continue;
        const std::optional<int> number = numberIn(*value);
        const bool digits = !value->isEmpty() && std::all_of(value->begin(), value->end(), [](QChar c) { return c.isDigit(); });
        if (digits && number && isMazeNumber(*number)) {
            options.level = *number;
            options.mazeFile.clear();
        } else if (digits || value->isEmpty() || (number && value->startsWith(u'-'))) {
            return Wrong{levels::TextId::CommandLineNoSuchMaze, *value};
        } else {
            options.mazeFile = *value;
        }
        if (name == u"stampa")
            options.task = Options::Task::Print;
        if (name == u"stampa-tappeto")
            options.task = Options::Task::PrintMat;
    }
    return std::nullopt;
}

// --stampa-carte names the file itself: the sheet has no maze.
std::optional<Wrong> readCards(const QCommandLineParser &parser, Options &options)
{
    const std::optional<QString> file = lastValue(parser, QStringLiteral("stampa-carte"));
    if (!file)
        return std::nullopt;
    options.task = Options::Task::PrintCards;
    options.output = *file;
    return std::nullopt;
}

// --colonne and --righe: FIRST-LAST, or one number, from 1; whether they fit the maze is known
// only once it is made.
std::optional<Wrong> readRanges(const QCommandLineParser &parser, Options &options)
{
    for (const QString &name : {QStringLiteral("colonne"), QStringLiteral("righe")}) {
        const std::optional<QString> value = lastValue(parser, name);
        if (!value)
            continue;
        if (options.task != Options::Task::PrintMat)
            return Wrong{levels::TextId::CommandLineRangeWithoutMat, QStringLiteral("--") + name};
        const QStringList ends = value->split(u'-');
        Options::Range range;
        bool good = ends.size() <= 2;
        for (qsizetype i = 0; good && i < ends.size(); ++i) {
            const QString &end = ends.at(i);
            bool isNumber = false;
            const int n = end.toInt(&isNumber);
            good = isNumber && !end.isEmpty() && std::all_of(end.begin(), end.end(), [](QChar c) { return c.isDigit(); }) && n >= 1;
            (i == 0 ? range.first : range.last) = n;
        }
        if (ends.size() == 1)
            range.last = range.first;
        if (!good || range.first > range.last)
            return Wrong{levels::TextId::CommandLineBadRange, *value};
        (name == u"colonne" ? options.columns : options.rows) = range;
    }
    return std::nullopt;
}

std::optional<Wrong> readExport(const QCommandLineParser &parser, Options &options)
{
    const std::optional<QString> value = lastValue(parser, QStringLiteral("esporta"));
    if (!value)
        return std::nullopt;
    const std::optional<int> number = numberIn(*value);
    if (!number || levels::hasLevel(*number) || !isMazeNumber(*number))
        return Wrong{levels::TextId::CommandLineNotGenerated, *value};
    options.level = *number;
    options.task = Options::Task::Export;
    return std::nullopt;
}

// --stampa, --esporta and --stampa-tappeto write the file named after their maze; nothing else
// may follow.
std::optional<Wrong> readOutput(const QCommandLineParser &parser, QString &output)
{
    QStringList extra = parser.positionalArguments();
    const bool writes = parser.isSet(QStringLiteral("stampa")) || parser.isSet(QStringLiteral("esporta"))
                        || parser.isSet(QStringLiteral("stampa-tappeto"));
    if (writes && !parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("version"))) {
        if (extra.isEmpty())
            return Wrong{levels::TextId::CommandLineMissingOutput, {}};
        output = extra.takeFirst();
    }
    if (!extra.isEmpty())
        return Wrong{levels::TextId::CommandLineUnexpectedArgument, extra.constFirst()};
    return std::nullopt;
}

CommandLine ending(int status, const QString &standardOutput)
{
    CommandLine result;
    result.exitStatus = status;
    result.standardOutput = standardOutput;
    return result;
}

// The options of a line the parser took, or the first thing wrong with them.
std::variant<Options, Wrong> readOptions(const QCommandLineParser &parser)
{
    Options options;
    for (const auto read : {readLevel, readLanguage, readMaze, readExport, readCards, readRanges})
        if (const std::optional<Wrong> wrong = read(parser, options))
            return *wrong;
    options.fullscreen = parser.isSet(QStringLiteral("fullscreen"));
    options.plan = parser.isSet(QStringLiteral("programma"));
    options.corner = parser.isSet(QStringLiteral("grandi"));
    options.classMode = parser.isSet(QStringLiteral("classe"));
    return options;
}

}  // namespace

const QVector<OptionSpec> &commandLineOptions()
{
    static const QVector<OptionSpec> options{
        {{QStringLiteral("h"), QStringLiteral("help")}, {}, {}},
        {{QStringLiteral("v"), QStringLiteral("version")}, {}, {}},
        {{QStringLiteral("fullscreen")}, {}, {}},
        {{QStringLiteral("programma")}, {}, {}},
        {{QStringLiteral("grandi")}, {}, {}},
        {{QStringLiteral("classe")}, {}, {}},
        {{QStringLiteral("livello")}, QStringLiteral("N"), levels::TextId::CommandLineMissingLevel},
        {{QStringLiteral("lingua")}, QStringLiteral("CODE"), levels::TextId::CommandLineNoSuchLanguage},
        {{QStringLiteral("labirinto")}, QStringLiteral("N|FILE"), levels::TextId::CommandLineNoSuchMaze},
        {{QStringLiteral("stampa")}, QStringLiteral("N|FILE"), levels::TextId::CommandLineNoSuchMaze},
        {{QStringLiteral("esporta")}, QStringLiteral("N"), levels::TextId::CommandLineNotGenerated},
        {{QStringLiteral("stampa-carte")}, QStringLiteral("FILE"), levels::TextId::CommandLineMissingOutput},
        {{QStringLiteral("stampa-tappeto")}, QStringLiteral("N|FILE"), levels::TextId::CommandLineNoSuchMaze},
        {{QStringLiteral("colonne")}, QStringLiteral("FIRST-LAST"), levels::TextId::CommandLineBadRange},
        {{QStringLiteral("righe")}, QStringLiteral("FIRST-LAST"), levels::TextId::CommandLineBadRange},
    };
    return options;
}

// %1 and %2 the first and the last maze's number, %3 what was written, %4 the languages' codes,
// %5 why.
QString commandLineText(levels::Language language, levels::TextId id, const QString &written, const QString &why)
{
    const std::span<const levels::LevelDefinition *const> all = levels::allLevels();
    return QString::fromUtf8(levels::shown(language, id))
        .replace(QLatin1String("%1"), QString::number(all.front()->numeroLivello))
        .replace(QLatin1String("%2"), QString::number(all.back()->numeroLivello))
        .replace(QLatin1String("%4"), QString::fromStdString(levels::languageCodes()))
        .replace(QLatin1String("%5"), why)
        .replace(QLatin1String("%3"), written);
}

std::optional<levels::Language> localeLanguage(const QByteArray &lcAll, const QByteArray &lcMessages, const QByteArray &lang)
{
    for (const QByteArray &name : {lcAll, lcMessages, lang}) {
        if (name.isEmpty())
            continue;
        // language[_TERRITORY][.codeset][@modifier]
        qsizetype end = 0;
        while (end < name.size() && name.at(end) != '_' && name.at(end) != '.' && name.at(end) != '@')
            ++end;
        return levels::languageOfCode(std::string_view(name.constData(), static_cast<std::size_t>(end)));
    }
    return std::nullopt;
}

levels::Language messageLanguage(std::optional<levels::Language> asked, const QString &saved,
                                 std::optional<levels::Language> locale)
{
    if (asked)
        return *asked;
    if (const auto kept = levels::languageOfCode(saved.toStdString()))
        return *kept;
    return locale.value_or(levels::Language::English);
}

levels::Language systemMessageLanguage()
{
    return messageLanguage(std::nullopt, platform::languagePreferred(),
                           localeLanguage(qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")));
}

CommandLine readCommandLine(const QStringList &arguments, levels::Language otherwise)
{
    const levels::Language language = linguaWritten(arguments).value_or(otherwise);
    const auto wrongUsage = [&](const Wrong &wrong) {
        CommandLine result;
        result.exitStatus = wrongUsageStatus;
        result.standardError = commandLineText(language, wrong.id, wrong.written) + u'\n' +
                               commandLineText(language, levels::TextId::CommandLineHelp);
        return result;
    };
    if (const std::optional<Wrong> wrong = switchWithValue(arguments))
        return wrongUsage(*wrong);
    QCommandLineParser parser;
    for (const OptionSpec &known : commandLineOptions())
        parser.addOption(QCommandLineOption(known.names, QString(), known.value));
    if (!parser.parse(arguments))
        return wrongUsage(parseFailure(parser, arguments));
    // The file to write, and what follows it, are checked even beside --help.
    QString output;
    if (const std::optional<Wrong> wrong = readOutput(parser, output))
        return wrongUsage(*wrong);
    if (parser.isSet(QStringLiteral("help")))
        return ending(0, commandLineText(language, levels::TextId::CommandLineHelp));
    if (parser.isSet(QStringLiteral("version")))
        return ending(0, QStringLiteral("labirinti " LABIRINTI_VERSION "\n"));
    std::variant<Options, Wrong> read = readOptions(parser);
    if (const Wrong *wrong = std::get_if<Wrong>(&read))
        return wrongUsage(*wrong);
    CommandLine result;
    result.options = std::get<Options>(std::move(read));
    if (result.options.task != Options::Task::PrintCards)
        result.options.output = output;
    return result;
}

namespace {

// What Qt says before the application object exists, held back: a platform that cannot start
// then ends in one line of ours, and a good start passes everything on as it came.
struct HeldMessage {
    QtMsgType type;
    // A copy, because the context handed to the handler need not outlive the call, while the
    // message waits for its release.
    QByteArray category;
    QString text;
};
QVector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
const char *noDisplayLine = "";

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

void holdStartupMessages(levels::Language language)
{
    static QByteArray line;
    line = commandLineText(language, levels::TextId::CommandLineNoDisplay).toLocal8Bit();
    noDisplayLine = line.constData();
    previousHandler = qInstallMessageHandler(holdMessage);
}

void releaseStartupMessages()
{
    // Nothing is held, or it was already released, so a repeated call does nothing.
    if (previousHandler == nullptr)
        return;
    // Put back before the replay, so that anything logged meanwhile goes to the previous handler
    // and not into the list being walked.
    qInstallMessageHandler(previousHandler);
    // Messages go out in the order they came. Only type, category and text were kept, so file,
    // line and function are passed as empty.
    for (const HeldMessage &m : std::as_const(held))
        previousHandler(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    held.clear();
    previousHandler = nullptr;
}

}  // namespace app
