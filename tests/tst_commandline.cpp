#include <QTest>

#include "app/commandline.h"

using app::CommandLine;
using levels::Language;

Q_DECLARE_METATYPE(levels::Language)

namespace {

constexpr int runs = -1;  // the exit column of a command line that starts the game

QString firstLine(const QString &text)
{
    return text.section(u'\n', 0, 0);
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void readsEachForm_data();
    void readsEachForm();
    void linguaChoosesTheLanguage_data();
    void linguaChoosesTheLanguage();
    void wrongFormIsFollowedByTheUsage_data();
    void wrongFormIsFollowedByTheUsage();
    void readsMazesAndWhatToWrite_data();
    void readsMazesAndWhatToWrite();
    void helpNamesEveryOptionAndTheSoundSetting_data();  // and the keys
    void helpNamesEveryOptionAndTheSoundSetting();
    void languageFollowsTheMessagesLocale_data();
    void languageFollowsTheMessagesLocale();
};

void CommandLineTest::readsEachForm_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("exit");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<QString>("firstLine");  // of standard output, or of standard error after a wrong form

    const auto en = Language::English;
    const auto it = Language::Italian;
    QTest::newRow("nothing") << QStringList{} << en << runs << 1 << false << "";
    QTest::newRow("fullscreen") << QStringList{"--fullscreen"} << en << runs << 1 << true << "";
    QTest::newRow("livello 1") << QStringList{"--livello", "1"} << en << runs << 1 << false << "";
    QTest::newRow("livello 3") << QStringList{"--livello", "3"} << it << runs << 3 << false << "";
    QTest::newRow("livello=2") << QStringList{"--livello=2"} << en << runs << 2 << false << "";
    QTest::newRow("both") << QStringList{"--livello", "2", "--fullscreen"} << it << runs << 2 << true << "";
    QTest::newRow("last livello counts") << QStringList{"--livello", "3", "--livello", "2"} << en << runs << 2 << false << "";

    QTest::newRow("help en") << QStringList{"--help"} << en << 0 << 1 << false
                             << "Usage: labirinti [--fullscreen] [--livello N | --labirinto N|FILE] [--lingua CODE]";
    QTest::newRow("help it") << QStringList{"--help"} << it << 0 << 1 << false
                             << "Uso: labirinti [--fullscreen] [--livello N | --labirinto N|FILE] [--lingua CODICE]";
    QTest::newRow("-h") << QStringList{"-h"} << en << 0 << 1 << false << "Usage: labirinti [--fullscreen] [--livello N | --labirinto N|FILE] [--lingua CODE]";
    QTest::newRow("help wins over a level") << QStringList{"--livello", "2", "--help"} << en << 0 << 1 << false
                                            << "Usage: labirinti [--fullscreen] [--livello N | --labirinto N|FILE] [--lingua CODE]";
    QTest::newRow("version en") << QStringList{"--version"} << en << 0 << 1 << false << "labirinti 1.2.0";
    QTest::newRow("version it") << QStringList{"-v"} << it << 0 << 1 << false << "labirinti 1.2.0";

    QTest::newRow("livello 0 en") << QStringList{"--livello", "0"} << en << 2 << 1 << false
                                  << "labirinti: there is no maze '0': choose 1 to 3.";
    QTest::newRow("livello 0 it") << QStringList{"--livello", "0"} << it << 2 << 1 << false
                                  << "labirinti: il labirinto '0' non c'è: scegli da 1 a 3.";
    QTest::newRow("livello 4 en") << QStringList{"--livello", "4"} << en << 2 << 1 << false
                                  << "labirinti: there is no maze '4': choose 1 to 3.";
    QTest::newRow("livello 4 it") << QStringList{"--livello=4"} << it << 2 << 1 << false
                                  << "labirinti: il labirinto '4' non c'è: scegli da 1 a 3.";
    QTest::newRow("livello -1") << QStringList{"--livello=-1"} << en << 2 << 1 << false
                                << "labirinti: there is no maze '-1': choose 1 to 3.";
    QTest::newRow("livello x en") << QStringList{"--livello", "x"} << en << 2 << 1 << false
                                  << "labirinti: there is no maze 'x': choose 1 to 3.";
    QTest::newRow("livello 2.5 it") << QStringList{"--livello", "2.5"} << it << 2 << 1 << false
                                    << "labirinti: il labirinto '2.5' non c'è: scegli da 1 a 3.";
    QTest::newRow("livello empty") << QStringList{"--livello="} << en << 2 << 1 << false
                                   << "labirinti: there is no maze '': choose 1 to 3.";
    QTest::newRow("livello without value en") << QStringList{"--livello"} << en << 2 << 1 << false
                                              << "labirinti: --livello needs the number of a maze: 1 to 3.";
    QTest::newRow("livello without value it") << QStringList{"--fullscreen", "--livello"} << it << 2 << 1 << false
                                              << "labirinti: --livello vuole il numero di un labirinto: da 1 a 3.";
    QTest::newRow("nonsense en") << QStringList{"--nonsense"} << en << 2 << 1 << false
                                 << "labirinti: unknown option '--nonsense'.";
    QTest::newRow("nonsense it") << QStringList{"--nonsense"} << it << 2 << 1 << false
                                 << "labirinti: opzione sconosciuta '--nonsense'.";
    QTest::newRow("short nonsense") << QStringList{"-x"} << en << 2 << 1 << false << "labirinti: unknown option '-x'.";
    QTest::newRow("wrong option beats help") << QStringList{"--help", "--nonsense"} << en << 2 << 1 << false
                                             << "labirinti: unknown option '--nonsense'.";
    QTest::newRow("fullscreen=1 en") << QStringList{"--fullscreen=1"} << en << 2 << 1 << false
                                     << "labirinti: --fullscreen takes no value.";
    QTest::newRow("fullscreen= it") << QStringList{"--livello", "2", "--fullscreen="} << it << 2 << 1 << false
                                    << "labirinti: --fullscreen non vuole un valore.";
    QTest::newRow("help=yes") << QStringList{"--help=yes"} << en << 2 << 1 << false << "labirinti: --help takes no value.";
    QTest::newRow("version=1 it") << QStringList{"--version=1"} << it << 2 << 1 << false
                                  << "labirinti: --version non vuole un valore.";
    QTest::newRow("unknown=value") << QStringList{"--bogus=1"} << en << 2 << 1 << false
                                   << "labirinti: unknown option '--bogus'.";
    QTest::newRow("a value after --") << QStringList{"--", "--fullscreen=1"} << en << 2 << 1 << false
                                      << "labirinti: unexpected argument '--fullscreen=1'.";
    QTest::newRow("positional en") << QStringList{"2"} << en << 2 << 1 << false
                                   << "labirinti: unexpected argument '2'.";
    QTest::newRow("positional it") << QStringList{"--livello", "2", "mappa"} << it << 2 << 1 << false
                                   << "labirinti: argomento inatteso 'mappa'.";
}

void CommandLineTest::readsEachForm()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(int, exit);
    QFETCH(int, level);
    QFETCH(bool, fullscreen);
    QFETCH(QString, firstLine);

    const CommandLine read = app::readCommandLine(QStringList{"labirinti"} + arguments, language);
    QCOMPARE(read.exitStatus.value_or(runs), exit);
    if (exit == runs) {
        QCOMPARE(read.options.level, level);
        QCOMPARE(read.options.fullscreen, fullscreen);
        QCOMPARE(read.standardOutput, QString());
        QCOMPARE(read.standardError, QString());
    } else if (exit == 0) {
        QCOMPARE(::firstLine(read.standardOutput), firstLine);
        QCOMPARE(read.standardError, QString());
    } else {
        QCOMPARE(::firstLine(read.standardError), firstLine);
        QCOMPARE(read.standardOutput, QString());
    }
}

void CommandLineTest::linguaChoosesTheLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("chosen");     // the code of the language the game starts in; "": none asked
    QTest::addColumn<QString>("firstLine");  // of standard error after a wrong form

    const auto en = Language::English;
    const auto it = Language::Italian;
    QTest::newRow("none") << QStringList{"--livello", "2"} << en << runs << "" << "";
    for (const char *code : {"it", "en", "es", "fr", "de", "ro", "sq", "uk"})
        QTest::newRow(code) << QStringList{"--lingua", code} << en << runs << code << "";
    QTest::newRow("lingua=ro") << QStringList{"--lingua=ro"} << it << runs << "ro" << "";
    QTest::newRow("last lingua counts") << QStringList{"--lingua", "de", "--lingua", "sq"} << en << runs << "sq" << "";
    QTest::newRow("with a level") << QStringList{"--livello", "3", "--lingua", "uk"} << it << runs << "uk" << "";
    QTest::newRow("wrong en") << QStringList{"--lingua", "xx"} << en << 2 << ""
                              << "labirinti: there is no language 'xx': choose one of it en es fr de ro sq uk.";
    QTest::newRow("wrong it") << QStringList{"--lingua", "ar"} << it << 2 << ""
                              << "labirinti: la lingua 'ar' non c'è: scegli tra it en es fr de ro sq uk.";
    QTest::newRow("capitals") << QStringList{"--lingua", "EN"} << en << runs << "en" << "";
    QTest::newRow("one capital") << QStringList{"--lingua=Uk"} << it << runs << "uk" << "";
    QTest::newRow("a name, not a code") << QStringList{"--lingua=english"} << en << 2 << ""
                                        << "labirinti: there is no language 'english': choose one of it en es fr de ro sq uk.";
    QTest::newRow("empty") << QStringList{"--lingua="} << en << 2 << ""
                           << "labirinti: there is no language '': choose one of it en es fr de ro sq uk.";
    QTest::newRow("without value") << QStringList{"--lingua"} << it << 2 << ""
                                   << "labirinti: la lingua '' non c'è: scegli tra it en es fr de ro sq uk.";
    QTest::newRow("a wrong one among good") << QStringList{"--lingua", "fr", "--lingua", "fr_FR"} << en << 2 << ""
                                            << "labirinti: there is no language 'fr_FR': choose one of it en es fr de ro sq uk.";
}

void CommandLineTest::linguaChoosesTheLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(int, exit);
    QFETCH(QString, chosen);
    QFETCH(QString, firstLine);

    const CommandLine read = app::readCommandLine(QStringList{"labirinti"} + arguments, language);
    QCOMPARE(read.exitStatus.value_or(runs), exit);
    if (exit == runs) {
        QCOMPARE(read.options.language.has_value(), !chosen.isEmpty());
        if (read.options.language)
            QCOMPARE(QString::fromLatin1(levels::info(*read.options.language).code), chosen);
    } else {
        QCOMPARE(::firstLine(read.standardError), firstLine);
        QCOMPARE(read.standardOutput, QString());
    }
}

Q_DECLARE_METATYPE(app::Options::Task)

void CommandLineTest::readsMazesAndWhatToWrite_data()
{
    using Task = app::Options::Task;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("file");
    QTest::addColumn<Task>("task");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("firstLine");  // of standard error after a wrong form
    const auto play = Task::Play;
    QTest::newRow("labirinto 4711") << QStringList{"--labirinto", "4711"} << runs << 4711 << "" << play << "" << "";
    QTest::newRow("labirinto 2") << QStringList{"--labirinto=2"} << runs << 2 << "" << play << "" << "";
    QTest::newRow("labirinto 999999") << QStringList{"--labirinto", "999999"} << runs << 999999 << "" << play << "" << "";
    QTest::newRow("labirinto file") << QStringList{"--labirinto", "castello.txt"} << runs << 1 << "castello.txt" << play << ""
                                    << "";
    QTest::newRow("labirinto 0") << QStringList{"--labirinto", "0"} << 2 << 1 << "" << play << ""
                                 << "labirinti: there is no maze '0': choose a number from 1 to 999999, or a file.";
    QTest::newRow("labirinto 1000000") << QStringList{"--labirinto", "1000000"} << 2 << 1 << "" << play << ""
                                       << "labirinti: there is no maze '1000000': choose a number from 1 to 999999, or a file.";
    QTest::newRow("stampa 4711") << QStringList{"--stampa", "4711", "pagina.pdf"} << runs << 4711 << "" << Task::Print
                                 << "pagina.pdf" << "";
    QTest::newRow("stampa file") << QStringList{"--stampa", "castello.txt", "pagina.pdf"} << runs << 1 << "castello.txt"
                                 << Task::Print << "pagina.pdf" << "";
    QTest::newRow("stampa without a page") << QStringList{"--stampa", "4711"} << 2 << 1 << "" << play << ""
                                           << "labirinti: --stampa and --esporta also need the name of the file to write.";
    QTest::newRow("esporta 4711") << QStringList{"--esporta", "4711", "l.txt"} << runs << 4711 << "" << Task::Export
                                  << "l.txt" << "";
    QTest::newRow("esporta 2") << QStringList{"--esporta", "2", "l.txt"} << 2 << 1 << "" << play << ""
                               << "labirinti: --esporta needs the number of a new maze, 4 to 999999: not '2'.";
    QTest::newRow("esporta a file") << QStringList{"--esporta", "castello.txt", "l.txt"} << 2 << 1 << "" << play << ""
                                    << "labirinti: --esporta needs the number of a new maze, 4 to 999999: not 'castello.txt'.";
    QTest::newRow("two outputs") << QStringList{"--esporta", "5", "a.txt", "b.txt"} << 2 << 1 << "" << play << ""
                                 << "labirinti: unexpected argument 'b.txt'.";
}

void CommandLineTest::readsMazesAndWhatToWrite()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exit);
    QFETCH(int, level);
    QFETCH(QString, file);
    QFETCH(app::Options::Task, task);
    QFETCH(QString, output);
    QFETCH(QString, firstLine);
    const CommandLine read = app::readCommandLine(QStringList{"labirinti"} + arguments, Language::English);
    QCOMPARE(read.exitStatus.value_or(runs), exit);
    QCOMPARE(::firstLine(read.standardError), firstLine);
    if (exit != runs)
        return;
    QCOMPARE(read.options.level, level);
    QCOMPARE(read.options.mazeFile, file);
    QCOMPARE(read.options.task, task);
    QCOMPARE(read.options.output, output);
}

void CommandLineTest::wrongFormIsFollowedByTheUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("usage");
    QTest::newRow("en") << QStringList{"--livello", "4"} << Language::English << "Usage: labirinti [--fullscreen] [--livello N | --labirinto N|FILE] [--lingua CODE]";
    QTest::newRow("it") << QStringList{"--bogus"} << Language::Italian << "Uso: labirinti [--fullscreen] [--livello N | --labirinto N|FILE] [--lingua CODICE]";
}

void CommandLineTest::wrongFormIsFollowedByTheUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(QString, usage);
    const CommandLine read = app::readCommandLine(QStringList{"labirinti"} + arguments, language);
    const QStringList lines = read.standardError.split(u'\n');
    QVERIFY(lines.size() > 2);
    QCOMPARE(lines.at(1), usage);
    // The whole help follows, so the options are there to be read.
    QVERIFY(read.standardError.contains(QStringLiteral("--livello N")));
    QVERIFY(read.standardError.endsWith(u'\n'));
}

void CommandLineTest::helpNamesEveryOptionAndTheSoundSetting_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("soundLine");
    QTest::addColumn<QStringList>("keyLines");
    QTest::newRow("en") << Language::English << "  LABIRINTI_SOUND=0  Starts with the sound off."
                        << QStringList{"  arrows           Carry the hand, 4 pixels a press; held down, they repeat.",
                                       "  Space, Enter     Let the hand go where it is.",
                                       "  Up               In the second part: AVANZA (forward)."};
    QTest::newRow("it") << Language::Italian << "  LABIRINTI_SOUND=0  Parte con il suono spento."
                        << QStringList{"  frecce           Portano la manina, 4 pixel a ogni pressione; tenute, ripetono.",
                                       "  Spazio, Invio    Lasciano la manina dove si trova.",
                                       "  su               Nella seconda parte: AVANZA."};
}

void CommandLineTest::helpNamesEveryOptionAndTheSoundSetting()
{
    QFETCH(Language, language);
    QFETCH(QString, soundLine);
    QFETCH(QStringList, keyLines);
    const QString help = app::readCommandLine({"labirinti", "--help"}, language).standardOutput;
    for (const char *option : {"-h, --help", "-v, --version", "--fullscreen", "--livello N", "--lingua", "--labirinto N|FILE",
                               "--stampa N|FILE", "--esporta N"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    QVERIFY(help.split(u'\n').contains(soundLine));
    // The usage lines, before the first that does not begin the program's name, name every option.
    QString usage;
    for (const QString &line : help.split(u'\n')) {
        if (!line.contains(QLatin1String("labirinti ")))
            break;
        usage += line + u'\n';
    }
    for (const char *option : {"--help", "--version", "--fullscreen", "--livello N", "--lingua", "--labirinto N|FILE",
                               "--stampa N|FILE", "--esporta N"})
        QVERIFY2(usage.contains(QLatin1String(option)), option);
    // The keys that play the game without a mouse.
    for (const QString &line : keyLines)
        QVERIFY2(help.split(u'\n').contains(line), qPrintable(line));
}

void CommandLineTest::languageFollowsTheMessagesLocale_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<Language>("language");
    QTest::newRow("LANG Italian") << QByteArray() << QByteArray() << QByteArray("it_IT.UTF-8") << Language::Italian;
    QTest::newRow("LANG Swiss Italian") << QByteArray() << QByteArray() << QByteArray("it_CH") << Language::Italian;
    QTest::newRow("LANG English") << QByteArray() << QByteArray() << QByteArray("en_GB.UTF-8") << Language::English;
    QTest::newRow("LANG C") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << Language::English;
    QTest::newRow("LC_MESSAGES over LANG") << QByteArray() << QByteArray("it_IT") << QByteArray("de_DE") << Language::Italian;
    QTest::newRow("LC_ALL over both") << QByteArray("en_US") << QByteArray("it_IT") << QByteArray("it_IT") << Language::English;
    QTest::newRow("LC_ALL Italian") << QByteArray("it_IT.UTF-8") << QByteArray() << QByteArray("C") << Language::Italian;
}

void CommandLineTest::languageFollowsTheMessagesLocale()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(Language, language);
    QCOMPARE(app::messageLanguage(lcAll, lcMessages, lang), language);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
