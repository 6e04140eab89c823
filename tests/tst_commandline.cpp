/*
 * Hands whole command lines to app::readCommandLine() and checks what comes back: an exit status
 * or none, the options, and the text meant for standard output or standard error. No status means
 * that the game or a writing task goes ahead, 0 that help or the version was asked for, 2 that the
 * form was wrong. Each test takes its rows from a table and puts the program's name in front of
 * the arguments. Other tests check how the locale, the saved setting and --lingua settle the
 * language, and take the help apart to compare it with the parser's own table of options.
 */
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

#include "app/commandline.h"

using app::CommandLine;
using levels::Language;

// Lets a Language stand in a table's column, since QTest stores each cell as a QVariant.
Q_DECLARE_METATYPE(levels::Language)

namespace {

// value_or(runs) turns a missing exit status into this number, so one int column can hold all
// three outcomes. It must differ from the real statuses in the tables, 0 and 2.
constexpr int runs = -1;  // the exit column of a command line that starts the game

// Gives the text up to its first line break, or the whole text when there is none. Error texts
// carry the help below their message, so the tables compare this line alone.
QString firstLine(const QString &text)
{
    return text.section(u'\n', 0, 0);
}

}  // namespace

// The declarations set the order in which the tests run; the definitions below stand in a
// different order. A new test needs its slot here, and a table under the same name with _data
// added.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void readsEachForm_data();
    void readsEachForm();
    void choosesThePlanMode_data();
    void choosesThePlanMode();
    void linguaChoosesTheLanguage_data();
    void linguaChoosesTheLanguage();
    void wrongFormIsFollowedByTheUsage_data();
    void wrongFormIsFollowedByTheUsage();
    void readsMazesAndWhatToWrite_data();
    void readsMazesAndWhatToWrite();
    void readsTheMatsColumnsAndRows_data();
    void readsTheMatsColumnsAndRows();
    void helpNamesEveryOptionAndTheSoundSetting_data();  // and the keys
    void helpNamesEveryOptionAndTheSoundSetting();
    void languageFollowsTheMessagesLocale_data();
    void languageFollowsTheMessagesLocale();
    void messagesLanguageByPriority_data();
    void messagesLanguageByPriority();
    void helpIsInEachLanguage_data();
    void helpIsInEachLanguage();
    void errorsAreInEachLanguage_data();
    void errorsAreInEachLanguage();
};

void CommandLineTest::choosesThePlanMode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("plan");
    // The plan mode picks no maze of its own, so the level stays at its default of 1.
    QTest::newRow("alone: the first maze") << QStringList{"--programma"} << runs << 1 << true;
    QTest::newRow("with --livello") << QStringList{"--programma", "--livello", "3"} << runs << 3 << true;
    // --labirinto stores its number in the same level field as --livello, and the order of the
    // options does not matter.
    QTest::newRow("with --labirinto, after it") << QStringList{"--labirinto", "4711", "--programma"} << runs << 4711 << true;
    QTest::newRow("not asked") << QStringList{"--livello", "2"} << runs << 2 << false;
    // The level and plan cells are fillers here: the test returns before it compares options when
    // the form is wrong.
    QTest::newRow("with a value") << QStringList{"--programma=1"} << 2 << 1 << false;
}

void CommandLineTest::choosesThePlanMode()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exit);
    QFETCH(int, level);
    QFETCH(bool, plan);
    // The program's name goes in front because the parser takes the first entry for it and not for
    // an argument.
    const CommandLine read = app::readCommandLine(QStringList{"labirinti"} + arguments, Language::English);
    QCOMPARE(read.exitStatus.value_or(runs), exit);
    if (exit != runs) {
        // The message is written out here because this table has just one wrong form. A second one
        // with another message would need a column of its own.
        QCOMPARE(::firstLine(read.standardError), QStringLiteral("labirinti: --programma takes no value."));
        return;
    }
    QCOMPARE(read.options.level, level);
    QCOMPARE(read.options.plan, plan);
    // The help names it.
    QVERIFY(app::readCommandLine({"labirinti", "--help"}, Language::Italian).standardOutput.contains(u"--programma"));
}

void CommandLineTest::readsEachForm_data()
{
    // A row must give its cells in the order and with the types declared here. A bare string
    // literal is the exception: QTest turns it into a QString, reading it as UTF-8, which the
    // accented Italian messages rely on.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("exit");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<QString>("firstLine");  // of standard output, or of standard error after a wrong form

    const auto en = Language::English;
    const auto it = Language::Italian;
    // The defaults: maze 1, in a window, with nothing written to either output.
    QTest::newRow("nothing") << QStringList{} << en << runs << 1 << false << "";
    QTest::newRow("fullscreen") << QStringList{"--fullscreen"} << en << runs << 1 << true << "";
    QTest::newRow("livello 1") << QStringList{"--livello", "1"} << en << runs << 1 << false << "";
    QTest::newRow("livello 3") << QStringList{"--livello", "3"} << it << runs << 3 << false << "";
    QTest::newRow("livello=2") << QStringList{"--livello=2"} << en << runs << 2 << false << "";
    QTest::newRow("both") << QStringList{"--livello", "2", "--fullscreen"} << it << runs << 2 << true << "";
    // A repeated option is no error and the later value replaces the earlier one, so 3 and then 2
    // gives 2.
    QTest::newRow("last livello counts") << QStringList{"--livello", "3", "--livello", "2"} << en << runs << 2 << false << "";

    QTest::newRow("help en") << QStringList{"--help"} << en << 0 << 1 << false
                             << "Usage: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODE]";
    QTest::newRow("help it") << QStringList{"--help"} << it << 0 << 1 << false
                             << "Uso: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODICE]";
    QTest::newRow("-h") << QStringList{"-h"} << en << 0 << 1 << false << "Usage: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODE]";
    // Once help is asked for, the level chosen beside it no longer matters and the status is 0.
    QTest::newRow("help wins over a level") << QStringList{"--livello", "2", "--help"} << en << 0 << 1 << false
                                            << "Usage: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODE]";
    QTest::newRow("version en") << QStringList{"--version"} << en << 0 << 1 << false << "labirinti 1.3.0";
    QTest::newRow("version it") << QStringList{"-v"} << it << 0 << 1 << false << "labirinti 1.3.0";

    // --livello reaches just the three built-in mazes, so 0 and 4 are refused on either side of
    // the range. The larger numbers belong to --labirinto, whose table is further down.
    QTest::newRow("livello 0 en") << QStringList{"--livello", "0"} << en << 2 << 1 << false
                                  << "labirinti: there is no maze '0': choose 1 to 3.";
    QTest::newRow("livello 0 it") << QStringList{"--livello", "0"} << it << 2 << 1 << false
                                  << "labirinti: il labirinto '0' non c'è: scegli da 1 a 3.";
    QTest::newRow("livello 4 en") << QStringList{"--livello", "4"} << en << 2 << 1 << false
                                  << "labirinti: there is no maze '4': choose 1 to 3.";
    QTest::newRow("livello 4 it") << QStringList{"--livello=4"} << it << 2 << 1 << false
                                  << "labirinti: il labirinto '4' non c'è: scegli da 1 a 3.";
    // The message quotes the value as it was typed, sign included, so the player can see which
    // word was refused.
    QTest::newRow("livello -1") << QStringList{"--livello=-1"} << en << 2 << 1 << false
                                << "labirinti: there is no maze '-1': choose 1 to 3.";
    // A value that is no whole number gets the same message as one out of range.
    QTest::newRow("livello x en") << QStringList{"--livello", "x"} << en << 2 << 1 << false
                                  << "labirinti: there is no maze 'x': choose 1 to 3.";
    QTest::newRow("livello 2.5 it") << QStringList{"--livello", "2.5"} << it << 2 << 1 << false
                                    << "labirinti: il labirinto '2.5' non c'è: scegli da 1 a 3.";
    // An equals sign with nothing after it does give a value, an empty one, and it is refused as
    // the maze ''. The next rows leave the value out altogether, which has a message of its own.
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
    // Help does not hide a mistake: the unknown option is reported, with status 2, although --help
    // comes first.
    QTest::newRow("wrong option beats help") << QStringList{"--help", "--nonsense"} << en << 2 << 1 << false
                                             << "labirinti: unknown option '--nonsense'.";
    QTest::newRow("fullscreen=1 en") << QStringList{"--fullscreen=1"} << en << 2 << 1 << false
                                     << "labirinti: --fullscreen takes no value.";
    // Even an empty value counts as a value for an option that takes none, so the equals sign
    // alone is enough to be refused.
    QTest::newRow("fullscreen= it") << QStringList{"--livello", "2", "--fullscreen="} << it << 2 << 1 << false
                                    << "labirinti: --fullscreen non vuole un valore.";
    QTest::newRow("help=yes") << QStringList{"--help=yes"} << en << 2 << 1 << false << "labirinti: --help takes no value.";
    QTest::newRow("version=1 it") << QStringList{"--version=1"} << it << 2 << 1 << false
                                  << "labirinti: --version non vuole un valore.";
    // An unknown option is named without its value, and being unknown comes before any complaint
    // about the value.
    QTest::newRow("unknown=value") << QStringList{"--bogus=1"} << en << 2 << 1 << false
                                   << "labirinti: unknown option '--bogus'.";
    // Everything after -- is an argument, even if it looks like an option. This one is therefore
    // reported whole as an unexpected argument, not as --fullscreen with a value it may not have.
    QTest::newRow("a value after --") << QStringList{"--", "--fullscreen=1"} << en << 2 << 1 << false
                                      << "labirinti: unexpected argument '--fullscreen=1'.";
    // A bare number does not choose a maze; it needs --livello or --labirinto in front.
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
    // This local takes the name of the helper at the top of the file and hides it, so the calls
    // below write ::firstLine.
    QFETCH(QString, firstLine);

    const CommandLine read = app::readCommandLine(QStringList{"labirinti"} + arguments, language);
    QCOMPARE(read.exitStatus.value_or(runs), exit);
    // Each outcome has its own place for text and the other one must stay empty: a started game
    // writes nothing, help and version use standard output, errors use standard error. The options
    // are compared just when the game starts, so the level and fullscreen cells of the other rows
    // are not looked at.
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
    // One row for each of the game's ten languages, named by its code. The row for en asks for the
    // language that is passed in anyway, and the option must still be recorded as chosen.
    for (const char *code : {"it", "en", "es", "fr", "de", "ro", "sq", "uk", "ar", "zh"})
        QTest::newRow(code) << QStringList{"--lingua", code} << en << runs << code << "";
    QTest::newRow("lingua=ro") << QStringList{"--lingua=ro"} << it << runs << "ro" << "";
    QTest::newRow("last lingua counts") << QStringList{"--lingua", "de", "--lingua", "sq"} << en << runs << "sq" << "";
    QTest::newRow("with a level") << QStringList{"--livello", "3", "--lingua", "uk"} << it << runs << "uk" << "";
    QTest::newRow("wrong en") << QStringList{"--lingua", "xx"} << en << 2 << ""
                              << "labirinti: there is no language 'xx': choose one of it en es fr de ro sq uk ar zh.";
    QTest::newRow("wrong it") << QStringList{"--lingua", "ja"} << it << 2 << ""
                              << "labirinti: la lingua 'ja' non c'è: scegli tra it en es fr de ro sq uk ar zh.";
    // Capitals are accepted, and the code that comes back is the lower-case one from the
    // language's own entry.
    QTest::newRow("capitals") << QStringList{"--lingua", "EN"} << en << runs << "en" << "";
    QTest::newRow("one capital") << QStringList{"--lingua=Uk"} << it << runs << "uk" << "";
    QTest::newRow("a name, not a code") << QStringList{"--lingua=english"} << en << 2 << ""
                                        << "labirinti: there is no language 'english': choose one of it en es fr de ro sq uk ar zh.";
    QTest::newRow("empty") << QStringList{"--lingua="} << en << 2 << ""
                           << "labirinti: there is no language '': choose one of it en es fr de ro sq uk ar zh.";
    // Leaving the value out reads the same as an empty one here, unlike --livello, which has a
    // separate message for it.
    QTest::newRow("without value") << QStringList{"--lingua"} << it << 2 << ""
                                   << "labirinti: la lingua '' non c'è: scegli tra it en es fr de ro sq uk ar zh.";
    // The good code before it does not save the line, and fr_FR is not cut down to fr as a
    // locale's name would be. The message comes in the language passed in, not in French.
    QTest::newRow("a wrong one among good") << QStringList{"--lingua", "fr", "--lingua", "fr_FR"} << en << 2 << ""
                                            << "labirinti: there is no language 'fr_FR': choose one of it en es fr de ro sq uk ar zh.";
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
        // An empty cell means that no language may be set. This check ends the test when the two
        // disagree, so the code below is compared whenever one was expected.
        QCOMPARE(read.options.language.has_value(), !chosen.isEmpty());
        if (read.options.language)
            QCOMPARE(QString::fromLatin1(levels::info(*read.options.language).code), chosen);
    } else {
        QCOMPARE(::firstLine(read.standardError), firstLine);
        QCOMPARE(read.standardOutput, QString());
    }
}

// Declared outside any function, as the macro requires, and ahead of the table and the QFETCH that
// use the type.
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
    // The rows for wrong forms also carry this value, but there it just fills the column: the test
    // stops before comparing the task.
    const auto play = Task::Play;
    QTest::newRow("labirinto 4711") << QStringList{"--labirinto", "4711"} << runs << 4711 << "" << play << "" << "";
    QTest::newRow("labirinto 2") << QStringList{"--labirinto=2"} << runs << 2 << "" << play << "" << "";
    QTest::newRow("labirinto 999999") << QStringList{"--labirinto", "999999"} << runs << 999999 << "" << play << "" << "";
    // A value that is not a number is taken for a file's name. It goes to mazeFile and the level
    // keeps its default of 1, so the two cells together tell which kind of maze was asked for.
    QTest::newRow("labirinto file") << QStringList{"--labirinto", "castello.txt"} << runs << 1 << "castello.txt" << play << ""
                                    << "";
    // A number out of range is still read as a number: it is refused here and not tried as a file
    // called '0'. The same goes for 1000000, one past the end.
    QTest::newRow("labirinto 0") << QStringList{"--labirinto", "0"} << 2 << 1 << "" << play << ""
                                 << "labirinti: there is no maze '0': choose a number from 1 to 999999, or a file.";
    QTest::newRow("labirinto 1000000") << QStringList{"--labirinto", "1000000"} << 2 << 1 << "" << play << ""
                                       << "labirinti: there is no maze '1000000': choose a number from 1 to 999999, or a file.";
    QTest::newRow("labirinto without value") << QStringList{"--labirinto"} << 2 << 1 << "" << play << ""
                                             << "labirinti: there is no maze '': choose a number from 1 to 999999, or a file.";
    // The maze is the value of --stampa, while the page to write is a loose argument after it.
    // That is why these tasks accept one argument that would be unexpected in the game.
    QTest::newRow("stampa 4711") << QStringList{"--stampa", "4711", "pagina.pdf"} << runs << 4711 << "" << Task::Print
                                 << "pagina.pdf" << "";
    QTest::newRow("stampa file") << QStringList{"--stampa", "castello.txt", "pagina.pdf"} << runs << 1 << "castello.txt"
                                 << Task::Print << "pagina.pdf" << "";
    QTest::newRow("stampa without a page") << QStringList{"--stampa", "4711"} << 2 << 1 << "" << play << ""
                                           << "labirinti: --stampa, --stampa-tappeto and --esporta also need the name of the file to write.";
    // With neither a maze nor a page, the missing maze is reported first.
    QTest::newRow("stampa without value") << QStringList{"--fullscreen", "--stampa"} << 2 << 1 << "" << play << ""
                                          << "labirinti: there is no maze '': choose a number from 1 to 999999, or a file.";
    QTest::newRow("esporta 4711") << QStringList{"--esporta", "4711", "l.txt"} << runs << 4711 << "" << Task::Export
                                  << "l.txt" << "";
    // Exporting is for generated mazes, so its range starts at 4: the built-in 1 to 3 are refused,
    // and so is a file, although --stampa takes both.
    QTest::newRow("esporta 2") << QStringList{"--esporta", "2", "l.txt"} << 2 << 1 << "" << play << ""
                               << "labirinti: --esporta needs the number of a new maze, 4 to 999999: not '2'.";
    QTest::newRow("esporta a file") << QStringList{"--esporta", "castello.txt", "l.txt"} << 2 << 1 << "" << play << ""
                                    << "labirinti: --esporta needs the number of a new maze, 4 to 999999: not 'castello.txt'.";
    QTest::newRow("stampa-tappeto without value") << QStringList{"--stampa-tappeto"} << 2 << 1 << "" << play << ""
                                                  << "labirinti: there is no maze '': choose a number from 1 to 999999, or a file.";
    // The cards belong to no maze, so this option's own value is the file to write. Leaving it out
    // gives the message about the missing file, where --stampa-tappeto in the row above complains
    // about the maze.
    QTest::newRow("stampa-carte without value") << QStringList{"--stampa-carte"} << 2 << 1 << "" << play << ""
                                                << "labirinti: --stampa, --stampa-tappeto and --esporta also need the name of the file to write.";
    // The maze and the file are both there, so the one thing wrong is the empty range.
    QTest::newRow("colonne without value") << QStringList{"--stampa-tappeto", "4711", "tappeto.pdf", "--colonne"} << 2 << 1 << ""
                                           << play << "" << "labirinti: '' is not a range: write two numbers, for example 2-7.";
    QTest::newRow("esporta without value") << QStringList{"--esporta"} << 2 << 1 << "" << play << ""
                                           << "labirinti: --esporta needs the number of a new maze, 4 to 999999: not ''.";
    // The first loose argument is taken as the output and the second has no place, so b.txt is the
    // one named.
    QTest::newRow("two outputs") << QStringList{"--esporta", "5", "a.txt", "b.txt"} << 2 << 1 << "" << play << ""
                                 << "labirinti: unexpected argument 'b.txt'.";
    QTest::newRow("stampa-carte") << QStringList{"--stampa-carte", "carte.pdf"} << runs << 1 << "" << Task::PrintCards
                                  << "carte.pdf" << "";
    QTest::newRow("stampa-carte=") << QStringList{"--stampa-carte=carte.pdf"} << runs << 1 << "" << Task::PrintCards
                                   << "carte.pdf" << "";
    // The output already came as the option's value, which leaves no room for even one loose
    // argument.
    QTest::newRow("stampa-carte and another file") << QStringList{"--stampa-carte", "carte.pdf", "altro.pdf"} << 2 << 1 << ""
                                                   << play << "" << "labirinti: unexpected argument 'altro.pdf'.";
    QTest::newRow("stampa-tappeto 4711") << QStringList{"--stampa-tappeto", "4711", "tappeto.pdf"} << runs << 4711 << ""
                                         << Task::PrintMat << "tappeto.pdf" << "";
    // The mat can be made from a file as well; as with --stampa, the level then stays at 1.
    QTest::newRow("stampa-tappeto file") << QStringList{"--stampa-tappeto", "castello.txt", "tappeto.pdf"} << runs << 1
                                         << "castello.txt" << Task::PrintMat << "tappeto.pdf" << "";
    QTest::newRow("stampa-tappeto without a file") << QStringList{"--stampa-tappeto", "4711"} << 2 << 1 << "" << play << ""
                                                   << "labirinti: --stampa, --stampa-tappeto and --esporta also need the name of the file to write.";
    QTest::newRow("stampa-tappeto 0") << QStringList{"--stampa-tappeto", "0", "tappeto.pdf"} << 2 << 1 << "" << play << ""
                                      << "labirinti: there is no maze '0': choose a number from 1 to 999999, or a file.";
}

void CommandLineTest::readsTheMatsColumnsAndRows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("columns");  // first-last, "" for all of them
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("firstLine");  // of standard error after a wrong form
    // A complete mat command. Rows add their ranges before or after it, so what goes wrong in them
    // comes from the range alone.
    const QStringList mat{"--stampa-tappeto", "4711", "t.pdf"};
    QTest::newRow("the whole maze") << mat << runs << "" << "" << "";
    QTest::newRow("both") << mat + QStringList{"--colonne", "1-6", "--righe", "15-23"} << runs << "1-6" << "15-23" << "";
    // A single number is a range of one, so 5 is kept as first 5 and last 5. The ranges may also
    // come before the option they belong to.
    QTest::newRow("one column, rows before the maze") << QStringList{"--righe=2-3", "--colonne", "5"} + mat << runs << "5-5" << "2-3" << "";
    // The later range replaces the earlier one whole; 1-2 and 3-4 are not joined into 1-4.
    QTest::newRow("the last counts") << mat + QStringList{"--colonne", "1-2", "--colonne", "3-4"} << runs << "3-4" << "" << "";
    // The two ends are not swapped to make sense of them: a first number larger than the last is
    // refused.
    QTest::newRow("backwards") << mat + QStringList{"--colonne", "6-1"} << 2 << "" << ""
                               << "labirinti: '6-1' is not a range: write two numbers, for example 2-7.";
    // Columns and rows are counted from 1, so a range may not begin at 0.
    QTest::newRow("from 0") << mat + QStringList{"--righe", "0-3"} << 2 << "" << ""
                            << "labirinti: '0-3' is not a range: write two numbers, for example 2-7.";
    QTest::newRow("letters") << mat + QStringList{"--righe", "a-b"} << 2 << "" << ""
                             << "labirinti: 'a-b' is not a range: write two numbers, for example 2-7.";
    QTest::newRow("no end") << mat + QStringList{"--righe", "1-"} << 2 << "" << ""
                            << "labirinti: '1-' is not a range: write two numbers, for example 2-7.";
    QTest::newRow("three numbers") << mat + QStringList{"--colonne", "1-2-3"} << 2 << "" << ""
                                   << "labirinti: '1-2-3' is not a range: write two numbers, for example 2-7.";
    // Digits alone are allowed. A plain conversion to a number would read +1 as 1, so this row
    // keeps the reading strict.
    QTest::newRow("a sign") << mat + QStringList{"--colonne", "+1-3"} << 2 << "" << ""
                            << "labirinti: '+1-3' is not a range: write two numbers, for example 2-7.";
    // 99999999999 is past the 2147483647 that a 32-bit int can hold. It must be refused, and not
    // wrap round or turn into some smaller number.
    QTest::newRow("too large for a number") << mat + QStringList{"--colonne", "1-99999999999"} << 2 << "" << ""
                                            << "labirinti: '1-99999999999' is not a range: write two numbers, for example 2-7.";
    QTest::newRow("empty") << mat + QStringList{"--colonne="} << 2 << "" << ""
                           << "labirinti: '' is not a range: write two numbers, for example 2-7.";
    // The range itself is fine, but it has no mat to apply to. Another printing task does not
    // count, and neither does the game in the next row.
    QTest::newRow("beside --stampa") << QStringList{"--stampa", "4711", "p.pdf", "--colonne", "1-2"} << 2 << "" << ""
                                     << "labirinti: --colonne goes only with --stampa-tappeto.";
    QTest::newRow("in the game") << QStringList{"--righe", "1-2"} << 2 << "" << ""
                                 << "labirinti: --righe goes only with --stampa-tappeto.";
}

void CommandLineTest::readsTheMatsColumnsAndRows()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exit);
    QFETCH(QString, columns);
    QFETCH(QString, rows);
    QFETCH(QString, firstLine);
    const CommandLine read = app::readCommandLine(QStringList{"labirinti"} + arguments, Language::English);
    QCOMPARE(read.exitStatus.value_or(runs), exit);
    // Checked for both outcomes: the rows that succeed expect an empty line here, so a stray
    // message would be caught as well.
    QCOMPARE(::firstLine(read.standardError), firstLine);
    if (exit != runs)
        return;
    QCOMPARE(read.options.task, app::Options::Task::PrintMat);
    // Writes a range back in the form the table uses, so 5 given alone comes out as 5-5 and a
    // range that was never set as an empty text, meaning the whole maze.
    const auto written = [](const std::optional<app::Options::Range> &range) {
        return range ? QStringLiteral("%1-%2").arg(range->first).arg(range->last) : QString();
    };
    QCOMPARE(written(read.options.columns), columns);
    QCOMPARE(written(read.options.rows), rows);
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
    // This comes before the early return, so that rows with a wrong form have their message
    // checked and the others are shown to have none.
    QCOMPARE(::firstLine(read.standardError), firstLine);
    if (exit != runs)
        return;
    QCOMPARE(read.options.level, level);
    // Compared together with the level: a numbered maze leaves this empty, and a maze from a file
    // leaves the level at 1.
    QCOMPARE(read.options.mazeFile, file);
    QCOMPARE(read.options.task, task);
    QCOMPARE(read.options.output, output);
}

// One kind of mistake in each language is enough here, since the other messages are compared in
// readsEachForm().
void CommandLineTest::wrongFormIsFollowedByTheUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("usage");
    QTest::newRow("en") << QStringList{"--livello", "4"} << Language::English << "Usage: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODE]";
    QTest::newRow("it") << QStringList{"--bogus"} << Language::Italian << "Uso: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODICE]";
}

void CommandLineTest::wrongFormIsFollowedByTheUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(QString, usage);
    const CommandLine read = app::readCommandLine(QStringList{"labirinti"} + arguments, language);
    const QStringList lines = read.standardError.split(u'\n');
    // Makes sure there is a second line to look at, and something below it, before at(1) is
    // called.
    QVERIFY(lines.size() > 2);
    // The usage comes straight after the message, with no blank line between them.
    QCOMPARE(lines.at(1), usage);
    // The whole help follows, so the options are there to be read.
    QVERIFY(read.standardError.contains(QStringLiteral("--livello N")));
    // The text closes its last line, so a shell's prompt starts on a line of its own.
    QVERIFY(read.standardError.endsWith(u'\n'));
}

void CommandLineTest::helpNamesEveryOptionAndTheSoundSetting_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("soundLine");
    // Whole lines of the help, compared to the last blank, so changing the width of the keys'
    // column in the help means changing these too.
    QTest::addColumn<QStringList>("keyLines");
    QTest::newRow("en") << Language::English << "  LABIRINTI_SOUND=0  Starts with the sound off."
                        << QStringList{"  arrows           Carry the hand, 4 pixels a press; held down, they repeat.",
                                       "  Space, Enter     Let the hand go where it is.",
                                       "  Up               In the second part: FORWARD."};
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
    // The names are given with their placeholders where they take a value, as the help prints
    // them. The list is used twice: on the whole help and then on its usage lines alone.
    const char *const options[] = {"--help", "--version", "--fullscreen", "--programma", "--livello N", "--lingua",
                                   "--labirinto N|FILE", "--stampa N|FILE", "--esporta N", "--stampa-carte",
                                   "--stampa-tappeto N|FILE", "--colonne", "--righe"};
    // The short names are asked for in the option list, each beside its long one; the usage lines
    // further down need just the long names.
    for (const char *option : {"-h, --help", "-v, --version"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    for (const char *option : options)
        QVERIFY2(help.contains(QLatin1String(option)), option);
    // The help is split first so that this matches a complete line; a search in the whole text
    // would also accept the words in the middle of one.
    QVERIFY(help.split(u'\n').contains(soundLine));
    // The usage lines, before the first that does not begin the program's name, name every option.
    QString usage;
    for (const QString &line : help.split(u'\n')) {
        // The blank after the name is part of the test. A line such as 'Usage: labirinti
        // [--fullscreen]' has it and is kept; the first line without it ends the usage, so an
        // option described further down cannot count as named there.
        if (!line.contains(QLatin1String("labirinti ")))
            break;
        usage += line + u'\n';
    }
    for (const char *option : options)
        QVERIFY2(usage.contains(QLatin1String(option)), option);
    // The keys that play the game without a mouse.
    for (const QString &line : keyLines)
        QVERIFY2(help.split(u'\n').contains(line), qPrintable(line));
}

void CommandLineTest::languageFollowsTheMessagesLocale_data()
{
    // The columns stand in the order in which the variables are asked: LC_ALL, then LC_MESSAGES,
    // then LANG. An empty one counts as not set.
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("code");  // "": none of the game's languages
    QTest::newRow("LANG Italian") << QByteArray() << QByteArray() << QByteArray("it_IT.UTF-8") << "it";
    // The country plays no part: Italian as used in Switzerland is still it.
    QTest::newRow("LANG Swiss Italian") << QByteArray() << QByteArray() << QByteArray("it_CH") << "it";
    QTest::newRow("LANG English") << QByteArray() << QByteArray() << QByteArray("en_GB.UTF-8") << "en";
    QTest::newRow("LANG German") << QByteArray() << QByteArray() << QByteArray("de_AT.UTF-8") << "de";
    QTest::newRow("LANG Ukrainian") << QByteArray() << QByteArray() << QByteArray("uk_UA") << "uk";
    // Whatever follows the language is dropped, be it the country, a modifier after @ or an
    // encoding after the dot.
    QTest::newRow("LANG Albanian, a modifier") << QByteArray() << QByteArray() << QByteArray("sq_AL@euro") << "sq";
    QTest::newRow("LANG the code alone") << QByteArray() << QByteArray() << QByteArray("ro") << "ro";
    // C and POSIX name no language, so the answer is none and the choice falls to whoever called.
    QTest::newRow("LANG C") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << "";
    QTest::newRow("LANG POSIX") << QByteArray() << QByteArray() << QByteArray("POSIX") << "";
    QTest::newRow("LANG Portuguese") << QByteArray() << QByteArray() << QByteArray("pt_BR.UTF-8") << "";
    // The part before the underscore must be one of the game's codes as a whole, and ast, with its
    // three letters, is not.
    QTest::newRow("LANG a longer code") << QByteArray() << QByteArray() << QByteArray("ast_ES") << "";
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << "";
    QTest::newRow("LC_MESSAGES over LANG") << QByteArray() << QByteArray("it_IT") << QByteArray("de_DE") << "it";
    QTest::newRow("LC_ALL over both") << QByteArray("fr_FR") << QByteArray("it_IT") << QByteArray("it_IT") << "fr";
    // The first variable that is set decides, even if it yields no language. C in LC_ALL therefore
    // gives none, and the Italian in the other two is not tried.
    QTest::newRow("LC_ALL C over Italian") << QByteArray("C") << QByteArray("it_IT") << QByteArray("it_IT") << "";
    QTest::newRow("LC_ALL Spanish") << QByteArray("es_ES.UTF-8") << QByteArray() << QByteArray("C") << "es";
}

void CommandLineTest::languageFollowsTheMessagesLocale()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, code);
    const std::optional<Language> language = app::localeLanguage(lcAll, lcMessages, lang);
    // No language is compared as an empty code, so the table needs no separate column to say
    // whether one was found.
    QCOMPARE(language ? QString::fromLatin1(levels::info(*language).code) : QString(), code);
}

void CommandLineTest::messagesLanguageByPriority_data()
{
    QTest::addColumn<QString>("flag");    // --lingua's code, "" without one
    QTest::addColumn<QString>("saved");   // the settings' lingua=, as written there
    QTest::addColumn<QString>("locale");  // the locale's language, "" where it is none of the game's
    QTest::addColumn<QString>("code");
    QTest::newRow("flag over saved and locale") << "ro" << "uk" << "de" << "ro";
    QTest::newRow("flag Italian over an English locale") << "it" << "" << "en" << "it";
    QTest::newRow("saved over locale") << "" << "uk" << "de" << "uk";
    // The saved code is matched without regard to capitals, as --lingua is.
    QTest::newRow("saved in capitals") << "" << "SQ" << "de" << "sq";
    QTest::newRow("locale when nothing saved") << "" << "" << "de" << "de";
    // A saved code that the game does not know is passed over as if nothing were saved: no error,
    // and the locale gets its turn.
    QTest::newRow("locale past a saved code not the game's") << "" << "xx" << "fr" << "fr";
    // With none of the three to go by the answer is English, so messageLanguage() always has a
    // language to return.
    QTest::newRow("English at last") << "" << "" << "" << "en";
    QTest::newRow("English past a saved code not the game's") << "" << "ja" << "" << "en";
}

void CommandLineTest::messagesLanguageByPriority()
{
    QFETCH(QString, flag);
    QFETCH(QString, saved);
    QFETCH(QString, locale);
    QFETCH(QString, code);
    // Turns a cell into the optional language that messageLanguage() expects. The saved setting is
    // passed as text instead, since messageLanguage() reads that code itself.
    const auto of = [](const QString &c) { return levels::languageOfCode(c.toStdString()); };
    QCOMPARE(QString::fromLatin1(levels::info(app::messageLanguage(of(flag), saved, of(locale))).code), code);
    // The same order through the command line, with `otherwise` from the saved and the locale.
    const Language otherwise = app::messageLanguage(std::nullopt, saved, of(locale));
    // Now --lingua goes through the arguments and not through messageLanguage(). With a flag of
    // ro, a saved uk and a German locale, otherwise is Ukrainian and the option must still win
    // with Romanian.
    QStringList arguments{"labirinti", "--help"};
    if (!flag.isEmpty())
        arguments << "--lingua" << flag;
    // The two helps must be identical. The second is asked for by its code outright, so the
    // Italian passed to it makes no difference to the text.
    QCOMPARE(app::readCommandLine(arguments, otherwise).standardOutput,
             app::readCommandLine({"labirinti", "--lingua", code, "--help"}, Language::Italian).standardOutput);
}

namespace {

// The help's parts, between its blank lines: the usage, the options, the keys, the environment.
QStringList partsOf(const QString &help) { return help.split(QStringLiteral("\n\n")); }

// A line of prose: what is left once the options, their values, the program's name and the
// numbers are taken away still has a word.
bool isProse(QString line)
{
    // For '  --stampa-tappeto N|FILE' the first pattern takes --stampa and then -tappeto, and the
    // capitals' pattern takes N|FILE, which leaves blanks: not prose. The line is a copy, so the
    // caller's text stays whole.
    line.remove(QRegularExpression(QStringLiteral("--?[a-z]+|labirinti|LABIRINTI_SOUND=0|%[0-9]|\\.pdf|\\.txt|[A-Z0-9|]{2,}|\\bN\\b|[0-9]+")));
    // Two word characters in a row make a word. Without Qt's option for Unicode properties \w
    // covers ASCII letters alone, so a line wholly in Cyrillic or Arabic does not count; that
    // suits the caller, which looks for lines left in Italian.
    return line.contains(QRegularExpression(QStringLiteral("\\w{2,}")));
}

}  // namespace

void CommandLineTest::helpIsInEachLanguage_data()
{
    QTest::addColumn<QString>("code");
    // The text up to the first blank, with the colon where the language writes it against the
    // word.
    QTest::addColumn<QString>("usage");     // the first line's first word
    QTest::addColumn<QString>("keys");      // the keys' heading
    QTest::addColumn<QStringList>("named");  // each key of the keys' table, as the line begins
    // The keys a child plays with: the arrows, Space and Enter, up, left and right, F11, Esc, M, W
    // (where am I); and the grown-ups' Ctrl+G, held.
    QTest::newRow("it") << "it" << "Uso:" << "Tasti:"
                        << QStringList{"frecce", "Spazio, Invio", "su", "sinistra, destra", "F11", "Esc", "M", "W", "Ctrl+G"};
    // The keys are named as the help in that language names them, in the order of the table;
    // letters and function keys stay the same, while words such as Space are translated.
    QTest::newRow("en") << "en" << "Usage:" << "Keys:"
                        << QStringList{"arrows", "Space, Enter", "Up", "Left, Right", "F11", "Esc", "M", "W", "Ctrl+G"};
    QTest::newRow("es") << "es" << "Uso:" << "Teclas:"
                        << QStringList{"flechas", "Espacio, Intro", "arriba", "izquierda, derecha", "F11", "Esc", "M", "W", "Ctrl+G"};
    // French sets a blank before the colon, so the first word comes without it, while the heading,
    // which is compared as a whole line, keeps both.
    QTest::newRow("fr") << "fr" << "Utilisation" << "Touches :"
                        << QStringList{"flèches", "Espace, Entrée", "haut", "gauche, droite", "F11", "Échap", "M", "W", "Ctrl+G"};
    QTest::newRow("de") << "de" << "Aufruf:" << "Tasten:"
                        << QStringList{"Pfeiltasten", "Leertaste, Enter", "hoch", "links, rechts", "F11", "Esc", "M", "W", "Ctrl+G"};
    QTest::newRow("ro") << "ro" << "Folosire:" << "Taste:"
                        << QStringList{"săgeți", "Spațiu, Enter", "sus", "stânga, dreapta", "F11", "Esc", "M", "W", "Ctrl+G"};
    QTest::newRow("sq") << "sq" << "Përdorimi:" << "Tastet:"
                        << QStringList{"shigjetat", "Hapësirë, Enter", "lart", "majtas, djathtas", "F11", "Esc", "M", "W", "Ctrl+G"};
    QTest::newRow("uk") << "uk" << "Використання:" << "Клавіші:"
                        << QStringList{"стрілки", "Пробіл, Enter", "вгору", "вліво, вправо", "F11", "Esc", "M", "W", "Ctrl+G"};
    // The pairs of keys are joined with the Arabic comma, a different character from the Latin
    // one, and must match as written.
    QTest::newRow("ar") << "ar" << "الاستعمال:" << "المفاتيح:"
                        << QStringList{"الأسهم", "Space، Enter", "أعلى", "يسار، يمين", "F11", "Esc", "M", "W", "Ctrl+G"};
    // Chinese puts no space after its colon.
    QTest::newRow("zh") << "zh" << "用法：labirinti" << "按键："
                        << QStringList{"方向键", "空格、回车", "上", "左、右", "F11", "Esc", "M", "W", "Ctrl+G"};
}

void CommandLineTest::helpIsInEachLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, usage);
    QFETCH(QString, keys);
    QFETCH(QStringList, named);
    // Asked in a language that is not the one the terminal would have.
    const Language otherwise = code == u"it" ? Language::English : Language::Italian;
    // The language comes before --help and differs from the one passed in, so the text can be
    // right just by following the option.
    const CommandLine read = app::readCommandLine({"labirinti", "--lingua", code, "--help"}, otherwise);
    QCOMPARE(read.exitStatus, std::optional<int>(0));
    const QString help = read.standardOutput;
    QCOMPARE(help.section(u' ', 0, 0), usage);
    const QStringList parts = partsOf(help);
    // The parts are then used by position: 0 the usage, 1 the options, 2 the keys, 3 the
    // environment. One more blank line anywhere in a translation would shift them, and this check
    // stops the test before that happens.
    QCOMPARE(parts.size(), 4);

    // Every option of the parser's table, in the usage and in the options' list.
    for (const app::OptionSpec &option : app::commandLineOptions()) {
        // Builds the names as the help prints them: one dash for a single letter, two for a word.
        // The names h and help give '  -h, --help' with the list's indent.
        QStringList written;
        for (const QString &name : option.names)
            written << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        const QString listed = QStringLiteral("  ") + written.join(QStringLiteral(", "));
        const QStringList lines = parts.at(1).split(u'\n');
        // The line must end after the names or go on with a blank. A plain startsWith would let
        // the line of --stampa-carte pass for --stampa.
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [&](const QString &line) { return line == listed || line.startsWith(listed + u' '); }),
                 qPrintable(listed));
        // The last name is the one the usage must show, so in the parser's table an option's long
        // name has to come after its short one.
        QVERIFY2(parts.at(0).contains(written.constLast()), qPrintable(written.constLast()));
    }

    // Every key, each with its words.
    const QStringList keyLines = parts.at(2).split(u'\n');
    // The heading is the first line of its part, which is why the count below starts one line
    // further on.
    QCOMPARE(keyLines.constFirst(), keys);
    // As many keys as the table names: a line that begins no key carries on the one above.
    QCOMPARE(std::count_if(keyLines.begin() + 1, keyLines.end(), [](const QString &line) { return !line.startsWith(QStringLiteral("   ")); }),
             named.size());
    for (const QString &key : named) {
        const QString begins = QStringLiteral("  ") + key;
        // As with the options, the name must be followed by a blank or by the end of the line: the
        // Italian su must not be satisfied by a longer word that begins the same way.
        QVERIFY2(std::any_of(keyLines.begin(), keyLines.end(),
                             [&](const QString &line) { return line == begins || line.startsWith(begins + u' '); }),
                 qPrintable(key));
    }
    // The setting's name and value are the same in every language; the words after the two blanks
    // are translated and not checked here.
    QVERIFY(parts.at(3).contains(QStringLiteral("  LABIRINTI_SOUND=0  ")));

    // No line of prose left in Italian.
    if (code != u"it") {
        // The Italian help is left out of this, since each of its lines would be found in itself.
        const QStringList italian =
            app::readCommandLine({"labirinti", "--help"}, Language::Italian).standardOutput.split(u'\n');
        // Lines made of option names and placeholders may well be equal in two languages, so
        // isProse() lets them through. A line with words that also stands in the Italian help is
        // one that was left untranslated.
        for (const QString &line : help.split(u'\n'))
            QVERIFY2(!isProse(line) || !italian.contains(line), qPrintable(line));
    }
}

void CommandLineTest::errorsAreInEachLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The language passed in, kept different from the one a row asks for, so a message in the
    // right language can come just from --lingua.
    QTest::addColumn<Language>("otherwise");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("usage");  // the usage's first word, below the error
    const auto it = Language::Italian;
    const auto en = Language::English;
    QTest::newRow("it") << QStringList{"--lingua", "it", "--livello", "9"} << en
                        << "labirinti: il labirinto '9' non c'è: scegli da 1 a 3." << "Uso:";
    // The mistake comes before --lingua on the line and is still reported in English, so the
    // language has to be settled before any message is written.
    QTest::newRow("en") << QStringList{"--livello", "9", "--lingua", "en"} << it
                        << "labirinti: there is no maze '9': choose 1 to 3." << "Usage:";
    QTest::newRow("es") << QStringList{"--lingua=es", "--livello", "9"} << it
                        << "labirinti: no hay ningún laberinto '9': elige de 1 a 3." << "Uso:";
    // French puts a blank before the colon after the program's name too, so that prefix is part of
    // the translation.
    QTest::newRow("fr") << QStringList{"--lingua", "fr", "--bogus"} << it
                        << "labirinti : option inconnue '--bogus'." << "Utilisation";
    QTest::newRow("de") << QStringList{"--lingua", "de", "--fullscreen=1"} << it
                        << "labirinti: --fullscreen nimmt keinen Wert." << "Aufruf:";
    QTest::newRow("ro") << QStringList{"--lingua", "ro", "--stampa", "4711"} << it
                        << "labirinti: --stampa, --stampa-tappeto și --esporta cer și numele fișierului de scris." << "Folosire:";
    QTest::newRow("sq") << QStringList{"--lingua", "sq", "--esporta", "2", "l.txt"} << it
                        << "labirinti: --esporta do numrin e një labirinti të ri, nga 4 deri në 999999: jo '2'." << "Përdorimi:";
    QTest::newRow("uk") << QStringList{"--lingua", "uk", "--labirinto", "0"} << it
                        << "labirinti: лабіринту '0' немає: вибери число від 1 до 999999 або файл." << "Використання:";
    // The language of a wrong line does not depend on which check fails: a loose argument is
    // reported in Ukrainian just as the wrong maze above is.
    QTest::newRow("uk, a stray argument") << QStringList{"--lingua", "uk", "mappa"} << en
                                          << "labirinti: неочікуваний аргумент 'mappa'." << "Використання:";
    // --lingua's own value is read as the parser reads it.
    QTest::newRow("a wrong code: the terminal's") << QStringList{"--lingua", "de", "--lingua", "xx"} << it
                                                  << "labirinti: la lingua 'xx' non c'è: scegli tra it en es fr de ro sq uk ar zh." << "Uso:";
    // --livello takes the next word as its value, whatever it looks like, so --lingua chooses
    // nothing and de is left over. The stray argument is then reported ahead of the level's odd
    // value, in the language passed in.
    QTest::newRow("--lingua as another option's value") << QStringList{"--livello", "--lingua", "de"} << en
                                                        << "labirinti: unexpected argument 'de'." << "Usage:";
    // Past the two dashes both words are arguments. The first of them is named and no language is
    // chosen, so the message stays in English.
    QTest::newRow("--lingua after --") << QStringList{"--", "--lingua", "de"} << en
                                       << "labirinti: unexpected argument '--lingua'." << "Usage:";
}

void CommandLineTest::errorsAreInEachLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, otherwise);
    QFETCH(QString, firstLine);
    QFETCH(QString, usage);
    const CommandLine read = app::readCommandLine(QStringList{"labirinti"} + arguments, otherwise);
    // Compared as an optional, so a line that wrongly starts the game fails here before its empty
    // error text is looked at.
    QCOMPARE(read.exitStatus, std::optional<int>(2));
    const QStringList lines = read.standardError.split(u'\n');
    QCOMPARE(lines.at(0), firstLine);
    // The usage below the message must be in the same language as the message. Its first word is
    // enough to tell, and the wording of the whole help is left to helpIsInEachLanguage().
    QCOMPARE(lines.at(1).section(u' ', 0, 0), usage);
}

// The command line is read without opening a window, so these tests also run under a
// QCoreApplication, with no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
