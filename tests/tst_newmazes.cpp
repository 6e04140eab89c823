// New mazes in their windows, through real pointer events: a generated maze and a teacher's file
// each traced and driven out to the praise at its own target, and to "try fewer" with two turns
// more; their captions name them; the next-maze button walks the line, passing over a bad file.

#include <QApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "app/game.h"
#include "formdriver.h"
#include "mazedriver.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "stderrcapture.h"
#include "rules/mazegenerator.h"
#include "rules/teachermaze.h"
#include "turtlesearch.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"

namespace {

// Clicks only when the choice has to change, so successive turns in one direction need a single
// click on the option.
void choose(QRadioButton *option)
{
    if (!option->isChecked())
        drive::click(option);
}

// Plays a route on a form already in its replay phase. A forward move is one click on AVANZA; a
// turn first sets the direction and then presses RUOTA, which turns the way the option says at
// that moment.
void play(window::MazeForm &form, const search::Route &route)
{
    for (search::Move move : route.moves) {
        if (move == search::Move::Forward) {
            drive::click(form.Command1);
            continue;
        }
        choose(move == search::Move::Clockwise ? form.optOrario : form.optAntiorario);
        drive::click(form.cmdRuota);
    }
}

QString exampleFile(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile::copy(QStringLiteral(LABIRINTI_SOURCE_DIR "/docs/labirinto-esempio.txt"), path);
    return path;
}

// Any kind other than "generated" means the example file. If the reader refuses that file,
// std::get throws because the result holds no GridMaze, so a level is returned only from a file
// that was accepted.
levels::LevelDefinition mazeOf(const QString &kind, const QTemporaryDir &dir)
{
    if (kind == QLatin1String("generated"))
        return rules::generatedMaze(4711).level;
    const QString path = exampleFile(dir, QStringLiteral("esempio.txt"));
    return std::get<rules::GridMaze>(
               rules::teacherMaze(QFile::encodeName(path).constData(), levels::Animal::Turtle, "esempio"))
        .level;
}

const QString praised = QStringLiteral("GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME");
const QString tryFewer =
    QStringLiteral("GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!");

}  // namespace

class NewMazesTest : public QObject {
    Q_OBJECT
private slots:
    void tracedAndDrivenOutToItsOwnTarget_data();
    void tracedAndDrivenOutToItsOwnTarget();
    void nextMazeWalksTheLine();
    void lineOrderByNumber_data();
    void lineOrderByNumber();
    void nextMazeButtonIsSpokenWhenPointedAt();
    void badFileAskedForIsToldAndTheFirstMazeOpens();
    void folderOfBrokenFilesHoldsTheNextMazeUpOnlyBriefly();
    void languageChosenOverAChangedFileStillChangesTheWindow();

private:
    // Shared by the tests and rows of this class, which is why the tests use different file names.
    // The folder is removed with the test object.
    QTemporaryDir m_dir;
};

void NewMazesTest::tracedAndDrivenOutToItsOwnTarget_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("extraTurns");
    QTest::addColumn<QString>("result");
    // Both mazes have a target of 4 turns, so the rows play routes of 4 and 6: the first earns the
    // full praise, the second the advice to turn less.
    QTest::newRow("4711, at its target") << "generated" << 4 << "Labirinto 4711" << 0 << praised;
    QTest::newRow("4711, two turns more") << "generated" << 4 << "Labirinto 4711" << 2 << tryFewer;
    QTest::newRow("teacher's file, at its target") << "file" << 4 << "Labirinto esempio" << 0 << praised;
    QTest::newRow("teacher's file, two turns more") << "file" << 4 << "Labirinto esempio" << 2 << tryFewer;
}

void NewMazesTest::tracedAndDrivenOutToItsOwnTarget()
{
    QFETCH(QString, kind);
    QFETCH(int, target);
    QFETCH(QString, caption);
    QFETCH(int, extraTurns);
    QFETCH(QString, result);
    const levels::LevelDefinition def = mazeOf(kind, m_dir);
    // Checked before a window is built, so a changed maze fails here and not later as a wrong text
    // or count.
    QCOMPARE(def.rotazioniObiettivo, target);
    // Declared before the window, so that they are destroyed after it.
    RecordingDesktop desktop;
    RecordingSound sound;
    const auto owner = window::makeMazeWindow(def, desktop, sound);
    window::MazeForm &form = *owner;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.lblMazeName->text(), caption);
    QCOMPARE(form.windowTitle(), caption + QStringLiteral(" di GIROSFERA - di Brumilla e i suoi amici"));
    // A maze outside the fixed ones has no special pair of neighbours; its two buttons name the
    // first and second mazes.
    QCOMPARE(form.Command3->text(), QStringLiteral("Primo labirinto"));
    QCOMPARE(form.Command2->text(), QStringLiteral("Secondo labirinto"));

    maze::traceToExit(form);
    QVERIFY(form.Command1->isVisible());
    QCOMPARE(form.lblTitolo->text(),
             QStringLiteral("BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare "
                            "direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, "
                            "riesci a fare tutto il percorso con solo %1 rotazioni.")
                 .arg(target));
    // At the exit the guide speaks; a click on the text reads it as written: the words, the maze's
    // own number, "rotazioni".
    sound.heard.clear();
    drive::click(form.lblTitolo);
    // The position is looked up because other sounds may come first. The two entries taken from
    // there must be adjacent: for a target of 4, the sentence and then "say:=4 rotazioni.".
    const qsizetype said = sound.heard.indexOf(QStringLiteral("say:bravissimo-altri"));
    QVERIFY(said >= 0);
    QCOMPARE(sound.heard.mid(said, 2),
             (QStringList{"say:bravissimo-altri", QStringLiteral("say:=%1 %2").arg(target).arg(target == 1 ? "rotazione." : "rotazioni.")}));

    // The search is asked for an exact number of turns, not the fewest, so 6 gives a longer way
    // out of the same maze. The counter label below confirms the number.
    const auto route = search::routeWithRotations(def, target + extraTurns);
    QVERIFY(route);
    play(form, *route);
    QCOMPARE(desktop.messages, QStringList());
    QCOMPARE(form.lblConta->text(), QString::number(target + extraTurns));
    QCOMPARE(form.lblTitolo->text(), result);
}

void NewMazesTest::nextMazeWalksTheLine()
{
    const QString bad = m_dir.filePath(QStringLiteral("b-rotto.txt"));
    QFile broken(bad);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A number of turns with no drawing after it is not a playable maze.
    broken.write("rotazioni: 3\n");
    broken.close();
    const QString good = exampleFile(m_dir, QStringLiteral("c-esempio.txt"));
    RecordingDesktop desktop;
    RecordingSound sound;
    app::Game game(desktop, sound);
    // The order of this list sets both the place in the line and the animal. The good file is
    // second and keeps the second animal even though the first file is refused.
    game.setTeacherFiles({bad, good});
    // From the last fixed maze the line goes on to the teachers' files.
    game.open(levels::allLevels().back()->numeroLivello);
    // Delivers the deletion after the click, so the window just left is gone before the checks. A
    // failed wait returns from the lambda only.
    const auto next = [&] {
        QVERIFY(QTest::qWaitForWindowExposed(game.current()));
        drive::click(game.current()->cmdNextMaze);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    next();
    // The broken file is passed over (its line goes to standard error), the good one opens.
    QCOMPARE(game.currentMaze(), (app::MazeRef{0, good}));
    QCOMPARE(game.current()->lblMazeName->text(), QStringLiteral("Labirinto c-esempio"));
    QCOMPARE(game.current()->level().immagineAnimale, levels::Animal::Rabbit);  // second in the list
    next();
    // A maze reference is either a number with an empty path or 0 with a file's path. After the
    // last file the line continues with generated maze 4.
    QCOMPARE(game.currentMaze(), (app::MazeRef{4, {}}));
    QCOMPARE(game.current()->lblMazeName->text(), QStringLiteral("Labirinto 4"));
    next();
    QCOMPARE(game.currentMaze(), (app::MazeRef{5, {}}));
    // Its red buttons lead to the first and second mazes.
    drive::click(game.current()->Command2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(game.currentMaze(), (app::MazeRef{2, {}}));
    QCOMPARE(game.current()->objectName(), QStringLiteral("frmlab3"));
    QCOMPARE(desktop.messages, QStringList());
}

// Without files the generated mazes follow the fixed ones directly, from 4 up to 999999, and the
// line then wraps round to 1.
void NewMazesTest::lineOrderByNumber_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("next");
    QTest::newRow("first to second") << 1 << 2;
    QTest::newRow("second to third") << 2 << 3;
    QTest::newRow("the last fixed to the first generated") << levels::allLevels().back()->numeroLivello << 4;
    QTest::newRow("generated to the next") << 4710 << 4711;
    QTest::newRow("the last generated to the first") << 999999 << 1;
}

void NewMazesTest::lineOrderByNumber()
{
    QFETCH(int, from);
    QFETCH(int, next);
    // A line built by default has no teachers' files, so the step from the last fixed maze goes
    // straight to 4.
    const app::MazeLine line;
    QCOMPARE(line.after({from, {}}), (app::MazeRef{next, {}}));
    QVERIFY(app::isMazeNumber(from) && app::isMazeNumber(next));
}

void NewMazesTest::nextMazeButtonIsSpokenWhenPointedAt()
{
    RecordingDesktop desktop;
    RecordingSound sound;
    const auto form = maze::shown(1, desktop, sound);
    // The instructions first, once the first frame is out.
    QTRY_VERIFY(sound.heard.contains(QStringLiteral("say:istruzioni-1")));
    // Forgets the instructions, so the joined list below equals one entry only if pointing causes
    // exactly one sound.
    sound.heard.clear();
    QTest::mouseMove(form->windowHandle(), form->cmdNextMaze->geometry().center());
    QCOMPARE(sound.heard.join(u' '), QStringLiteral("say:labirinto-nuovo"));
    QCOMPARE(form->cmdNextMaze->accessibleName(), QStringLiteral("Un labirinto nuovo"));
    // Left of the switches, in the top strip.
    QVERIFY(form->cmdNextMaze->geometry().right() < form->cmdFullScreen->x());
    QVERIFY(form->cmdNextMaze->geometry().bottom() < 32);
}

void NewMazesTest::badFileAskedForIsToldAndTheFirstMazeOpens()
{
    const QString bad = m_dir.filePath(QStringLiteral("vuoto.txt"));
    QFile empty(bad);
    // Opening for writing creates the file with no content, hence a complaint at row 1, column 1.
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    RecordingDesktop desktop;
    RecordingSound sound;
    app::Game game(desktop, sound);
    // A file asked for by name is reported in a message on the desktop, unlike one met while
    // walking the line, which only prints to standard error.
    app::start(game, 1, false, bad);
    QCOMPARE(desktop.messages,
             QStringList{bad + QStringLiteral(":1:1: il disegno \u00e8 incompleto: servono 47 righe, dalla cornice in "
                                              "alto a quella in basso.")});
    QCOMPARE(game.currentMaze(), (app::MazeRef{1, {}}));
}

// 10,000 files that cannot be played: a press reads and proves a bounded number of them, says
// each one's line once, and goes on to the generated mazes; a later round goes on with the rest.
void NewMazesTest::folderOfBrokenFilesHoldsTheNextMazeUpOnlyBriefly()
{
    QTemporaryDir folder;
    // Builds a drawing of 47 lines, each 37 characters wide: the top border, then 23 rows that are
    // each followed by a separating line, the last of them the bottom border.
    QByteArray unsolvable = QByteArray("+-").repeated(18) + "+\n";
    for (int r = 0; r < 23; ++r) {
        // A wall from top to bottom between the start, on the right, and the exit, on the left.
        QByteArray row = (r >= 18 && r <= 20 ? "U" : "|") + QByteArray(35, ' ') + "|\n";
        row[20] = '|';
        if (r == 21)
            row[33] = 'T';
        unsolvable += row + (r < 22 ? "+" + QByteArray(35, ' ') + "+\n" : QByteArray("+-").repeated(18) + "+\n");
    }
    constexpr int count = 10000;
    for (int i = 0; i < count; ++i) {
        // Padding to five digits makes the order by name equal the order by number, which the
        // checks on the first printed line rely on.
        QFile f(folder.filePath(QStringLiteral("%1.txt").arg(i, 5, 10, QLatin1Char('0'))));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(unsolvable);
    }
    RecordingDesktop desktop;
    RecordingSound sound;
    app::Game game(desktop, sound);
    game.setTeacherFiles(app::MazeLine::teacherFilesIn(folder.path()));
    QCOMPARE(game.currentMaze(), (app::MazeRef{1, {}}));
    game.open(3);
    // Calls openNext() directly and returns the lines printed to standard error. Dropping empty
    // parts removes the one after the final newline, so the size of the list is the number of
    // messages.
    const auto next = [&] {
        QElapsedTimer clock;
        clock.start();
        const QString printed = stderrOf([&] {
            game.openNext();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        // The time is only reported. The limit itself is checked through the number of lines,
        // which does not depend on the machine's speed.
        qInfo("next maze past %d broken files: %lld ms", count, static_cast<long long>(clock.elapsed()));
        return printed.split(u'\n', Qt::SkipEmptyParts);
    };
    const QStringList first = next();
    // The press reaches maze 4 although most of the files have not been read yet.
    QCOMPARE(game.currentMaze(), (app::MazeRef{4, {}}));
    // Every file here is refused with one line, so the lines count the files read.
    QCOMPARE(first.size(), app::Game::filesReadPerPress);
    QCOMPARE(first.front(), folder.filePath(QStringLiteral("00000.txt")) +
                                QStringLiteral(":44:34: la tartaruga non pu\u00f2 arrivare dalla partenza all'uscita."));
    // Round the line again: the files refused are passed over in silence, the next ones are read.
    game.open(3);
    const QStringList second = next();
    QCOMPARE(game.currentMaze(), (app::MazeRef{4, {}}));
    QCOMPARE(second.size(), app::Game::filesReadPerPress);
    // The first press used up numbers 0 to filesReadPerPress - 1, so the second starts at
    // filesReadPerPress. With a limit of 50, for example, that would be 00050.txt.
    QVERIFY2(second.front().startsWith(folder.filePath(QStringLiteral("%1.txt").arg(app::Game::filesReadPerPress, 5, 10,
                                                                                 QLatin1Char('0')))),
             qPrintable(second.front()));
    QCOMPARE(desktop.messages, QStringList());
}

// The walls the child is playing stay; the words change, as for any maze.
void NewMazesTest::languageChosenOverAChangedFileStillChangesTheWindow()
{
    const QString path = exampleFile(m_dir, QStringLiteral("cambiato.txt"));
    RecordingDesktop desktop;
    RecordingSound sound;
    app::Game game(desktop, sound);
    QVERIFY(game.openFile(path));
    // Puts Italian back even when a failed check returns early. Declared after the game, the guard
    // runs while the game still exists.
    const auto italianAgain = qScopeGuard([&] { game.setLanguage(levels::Language::Italian); });
    const auto walls = game.current()->level().muri;
    QFile changed(path);
    QVERIFY(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file now holds no drawing and would be refused if read again, so the window in the new
    // language has to come from the maze already loaded.
    changed.write("rotazioni: 3\n");
    changed.close();
    game.setLanguage(levels::Language::English);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(game.currentMaze(), (app::MazeRef{0, path}));
    QCOMPARE(game.current()->lblMazeName->text(), QStringLiteral("Maze cambiato"));
    // Compares walls field by field; the range comparison also fails if their numbers differ.
    const auto same = [](const levels::Wall &a, const levels::Wall &b) {
        return a.index == b.index && a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    };
    QVERIFY(std::ranges::equal(game.current()->level().muri, walls, same));
    QCOMPARE(desktop.messages, QStringList());
}

QTEST_MAIN(NewMazesTest)
#include "tst_newmazes.moc"
