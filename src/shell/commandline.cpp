/*
 * Reads the arguments into options or into a text with an exit status, and holds back Qt's early
 * messages. readCommandLine neither prints nor exits: it returns each outcome in a CommandLine,
 * with the texts of the language it is given. The message functions share the held list, the
 * previous handler and the no-display line; holdStartupMessages comes first, and
 * releaseStartupMessages puts the earlier handler back and replays what was kept.
 */
#include "shell/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <QMessageLogContext>
#include <QVector>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "levels/leveldefinition.h"

namespace shell {

namespace {

constexpr int wrongUsageStatus = 2;

// Both tables fill these fields by position, so a new one needs its text at the same place in
// each. unexpectedArgument takes a %1 as well.
struct Texts {
    const char *help;
    const char *unknownOption;    // %1: the option as written
    const char *unexpectedArgument;
    const char *missingLevel;
    const char *noSuchLevel;      // %1: the value as written
    const char *noValue;          // %1: the option as written, without its value
    const char *noDisplay;
};

// The environment setting is read by the sound; it is listed here so that --help names it.
constexpr Texts english{
    "Usage: labirinti [--fullscreen] [--livello N]\n"
    "Three mazes for young children: trace the way out, then steer the turtle along it.\n"
    "\n"
    "Options:\n"
    "  -h, --help       Shows this help and ends.\n"
    "  -v, --version    Shows the version and ends.\n"
    "  --fullscreen     Starts in full screen.\n"
    "  --livello N      Opens maze N first (1, 2 or 3).\n"
    "\n"
    "Environment:\n"
    "  LABIRINTI_SOUND=0  Starts with the sound off.\n",
    "labirinti: unknown option '%1'.",
    "labirinti: unexpected argument '%1'.",
    "labirinti: --livello needs the number of a maze: 1, 2 or 3.",
    "labirinti: there is no maze '%1': choose 1, 2 or 3.",
    "labirinti: %1 takes no value.",
    "labirinti: there is no display to show the game on (is DISPLAY set?).",
};

constexpr Texts italian{
    "Uso: labirinti [--fullscreen] [--livello N]\n"
    "Tre labirinti per bambini: traccia la strada per uscire, poi guida la tartaruga.\n"
    "\n"
    "Opzioni:\n"
    "  -h, --help       Mostra questo aiuto ed esce.\n"
    "  -v, --version    Mostra la versione ed esce.\n"
    "  --fullscreen     Parte a schermo intero.\n"
    "  --livello N      Apre per primo il labirinto N (1, 2 o 3).\n"
    "\n"
    "Ambiente:\n"
    "  LABIRINTI_SOUND=0  Parte con il suono spento.\n",
    "labirinti: opzione sconosciuta '%1'.",
    "labirinti: argomento inatteso '%1'.",
    "labirinti: --livello vuole il numero di un labirinto: 1, 2 o 3.",
    "labirinti: il labirinto '%1' non c'è: scegli 1, 2 o 3.",
    "labirinti: %1 non vuole un valore.",
    "labirinti: non c'è uno schermo su cui mostrare il gioco (DISPLAY è impostato?).",
};

CommandLine wrongUsage(const Texts &texts, const QString &line)
{
    CommandLine result;
    result.exitStatus = wrongUsageStatus;
    result.standardError = line + u'\n' + QString::fromUtf8(texts.help);
    return result;
}

}  // namespace

// The first non-empty setting decides alone: LC_ALL=C with LANG=it_IT gives English. The system
// locale is asked only when all three are empty.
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
    // qgetenv gives an empty array for an unset variable, so unset and empty count the same.
    return messageLanguage(qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
}

CommandLine readCommandLine(const QStringList &arguments, Language language)
{
    const Texts &texts = language == Language::Italian ? italian : english;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption fullscreen(QStringLiteral("fullscreen"));
    // The value name is what makes this option take a value; the three above have none and are
    // plain switches.
    const QCommandLineOption level(QStringLiteral("livello"), QString(), QStringLiteral("N"));
    QCommandLineParser parser;
    parser.addOptions({help, version, fullscreen, level});

    // A switch written with a value (--fullscreen=1) is refused by its own name; Qt's parser
    // would only say that something was wrong.
    for (const QString &argument : arguments.mid(1)) {
        // Behind a bare -- everything is positional, so --help=x there is left for the check on
        // extra arguments.
        if (argument == u"--")
            break;
        const QString name = argument.section(u'=', 0, 0);
        if (argument.contains(u'=') && (name == u"--fullscreen" || name == u"--help" || name == u"--version"))
            return wrongUsage(texts, QString::fromUtf8(texts.noValue).arg(name));
    }
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString name = unknown.constFirst();
            // The parser reports names without their dashes, so they are put back: x becomes -x
            // and xyz becomes --xyz.
            const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            return wrongUsage(texts, QString::fromUtf8(texts.unknownOption).arg(dashes + name));
        }
        // The only other failure: an option that takes a value came last, without one.
        return wrongUsage(texts, QString::fromUtf8(texts.missingLevel));
    }
    // Comes before help and version, so --help with a stray word is still wrong usage.
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return wrongUsage(texts, QString::fromUtf8(texts.unexpectedArgument).arg(extra.constFirst()));

    CommandLine result;
    // Help wins over version, and both return before the maze number is checked: --version
    // --livello 9 prints the version.
    if (parser.isSet(help)) {
        result.exitStatus = 0;
        result.standardOutput = QString::fromUtf8(texts.help);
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
        // Text such as 2x, or a number too big for an int, leaves isNumber false. The upper bound
        // follows levelCount, but the messages spell out 1, 2 or 3 and must be changed with it.
        const int number = value.toInt(&isNumber);
        if (!isNumber || number < 1 || number > levels::levelCount)
            return wrongUsage(texts, QString::fromUtf8(texts.noSuchLevel).arg(value));
        result.options.level = number;
    }
    result.options.fullscreen = parser.isSet(fullscreen);
    return result;
}

namespace {

// What Qt says before the application object exists, held back: a platform that cannot start
// then ends in one line of ours, and a good start passes everything on as it came.
struct HeldMessage {
    QtMsgType type;
    // A copy, because the context only lends its pointer for the length of the handler's call.
    QByteArray category;
    QString text;
};
QVector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
const char *noDisplayLine = english.noDisplay;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "%s\n", noDisplayLine);
        // _exit flushes no stdio buffers, so the line is pushed out by hand. Leaving here also
        // forestalls the abort that follows a fatal message, and the held messages are never
        // shown.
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
    // Set before the handler goes in, so that even the first message finds the right language.
    // Call this once per release: a second call would save holdMessage itself as the previous
    // handler.
    noDisplayLine = (language == Language::Italian ? italian : english).noDisplay;
    previousHandler = qInstallMessageHandler(holdMessage);
}

void releaseStartupMessages()
{
    // Nothing is being held, so a repeated call has no effect.
    if (previousHandler == nullptr)
        return;
    // The old handler returns before the replay, so a message raised meanwhile goes straight out
    // instead of growing the list being walked.
    qInstallMessageHandler(previousHandler);
    // Type, category and text survive, in order of arrival; file, line and function are passed on
    // empty.
    for (const HeldMessage &m : std::as_const(held))
        previousHandler(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    held.clear();
    previousHandler = nullptr;
}

}  // namespace shell
