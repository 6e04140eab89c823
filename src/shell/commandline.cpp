#include "shell/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>

#include "levels/leveldefinition.h"

namespace shell {

namespace {

constexpr int wrongUsageStatus = 2;

struct Texts {
    const char *help;
    const char *unknownOption;    // %1: the option as written
    const char *unexpectedArgument;
    const char *missingLevel;
    const char *noSuchLevel;      // %1: the value as written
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
};

CommandLine wrongUsage(const Texts &texts, const QString &line)
{
    CommandLine result;
    result.exitStatus = wrongUsageStatus;
    result.standardError = line + u'\n' + QString::fromUtf8(texts.help);
    return result;
}

}  // namespace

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
    const Texts &texts = language == Language::Italian ? italian : english;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption fullscreen(QStringLiteral("fullscreen"));
    const QCommandLineOption level(QStringLiteral("livello"), QString(), QStringLiteral("N"));
    QCommandLineParser parser;
    parser.addOptions({help, version, fullscreen, level});

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString name = unknown.constFirst();
            const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            return wrongUsage(texts, QString::fromUtf8(texts.unknownOption).arg(dashes + name));
        }
        // The only other failure: an option that takes a value came last, without one.
        return wrongUsage(texts, QString::fromUtf8(texts.missingLevel));
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return wrongUsage(texts, QString::fromUtf8(texts.unexpectedArgument).arg(extra.constFirst()));

    CommandLine result;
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
        const int number = value.toInt(&isNumber);
        if (!isNumber || number < 1 || number > levels::levelCount)
            return wrongUsage(texts, QString::fromUtf8(texts.noSuchLevel).arg(value));
        result.options.level = number;
    }
    result.options.fullscreen = parser.isSet(fullscreen);
    return result;
}

}  // namespace shell
