// The two ends of every maze, played through real pointer events: at the fewest turns and with
// two turns more. The child's cards, the praise or the tally, what the voice says, "Guarda"
// played by the form's own AVANZA and RUOTA, and what stops it.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/fullscreen.h"
#include "formdriver.h"
#include "mazedriver.h"
#include "platform/drawingboard.h"
#include "rules/goal.h"
#include "turtlesearch.h"
#include "windowfixture.h"
#include "window/end/bestrun.h"
#include "window/end/starbadge.h"
#include "window/end/turntally.h"
#include "window/end/watchbutton.h"
#include "window/end/ending.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "window/end/programstrip.h"
#include "window/play/turtle.h"

using search::Move;
using window::MazeForm;
using window::Phase;

namespace {

// The end's timers still running: the best program's pace, the animal's hop.
int runningTimers(MazeForm &form)
{
    window::Ending &ending = *window::MazeWindow::of(form).ending;
    int running = 0;
    for (const QObject *part : {static_cast<QObject *>(&ending), static_cast<QObject *>(&ending.bestRun())})
        for (const QTimer *t : part->findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
            running += t->isActive();
    return running;
}

// Every card of both programs drawn inside the strip, none cut off; `moves` counted in.
bool everyCardWhole(const window::ProgramStrip &strip, std::size_t moves = 0)
{
    const std::vector<QRect> places = strip.cardPlaces();
    const std::size_t cards = window::cards::of(strip.child()).size() + window::cards::of(strip.best()).size();
    if (places.size() != cards || (moves && strip.child().size() != moves))
        return false;
    return std::all_of(places.begin(), places.end(), [&](const QRect &r) { return strip.rect().contains(r); });
}

}  // namespace

class EndingTest : public QObject, public WindowFixture {
    Q_OBJECT
private slots:
    void init()
    {
        forgetDesktop();
        sound.heard.clear();
    }
    void cleanup() { closeWindow(); }
    void endShowsTheChildsProgramAndItsResult_data();
    void endShowsTheChildsProgramAndItsResult();
    void watchPlaysTheBestProgramWithTheFormsOwnButtons_data() { maze::levelRows(); }
    void watchPlaysTheBestProgramWithTheFormsOwnButtons();
    void watchStopsAtOnce_data();
    void watchStopsAtOnce();
    void stripIsReadAloudOnAClick();
    void tallyShowsBothNumbersHoweverLong_data();
    void tallyShowsBothNumbersHoweverLong();
    void stripGoesBesideTheBoardInAWideFullScreenMargin_data();
    void stripGoesBesideTheBoardInAWideFullScreenMargin();

private:
    window::Ending &ending() { return *parts().ending; }
    // Traces the level and plays a route with `extra` turns more than the fewest.
    std::vector<Move> playToTheEnd(int level, int extra)
    {
        MazeForm &f = open(level);
        maze::traceToExit(f);
        const auto route = search::routeWithRotations(f.level(), f.level().rotazioniObiettivo + extra,
                                                      extra ? search::Bumps::Allowed : search::Bumps::Forbidden);
        if (!route)
            return {};
        for (Move m : route->moves)
            search::play(f, m);
        return route->moves;
    }
};

void EndingTest::endShowsTheChildsProgramAndItsResult_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("extra");
    QTest::addColumn<QStringList>("end");  // what the voice says after the tune
    QTest::addColumn<bool>("praised");
    for (int level : {1, 2, 3}) {
        const levels::LevelDefinition &l = levels::levelDefinition(level);
        const QString fewest = QString::number(l.rotazioniObiettivo);
        const QString more = QString::number(l.rotazioniObiettivo + 2);
        QTest::addRow("%s at the fewest", l.windowName)
            << level << 0 << QStringList{"play:fanfare", "say:fine-bravissimo", "say:=" + fewest + " rotazioni: proprio il minimo!"}
            << true;
        QTest::addRow("%s two turns more", l.windowName)
            << level << 2
            << QStringList{"play:tune", "say:fine-hai-usato", "say:=" + more + QString::fromUtf8(" rotazioni. Si può fare con"),
                           "say:" + fewest, "say:fine-guarda"}
            << false;
    }
    // Bouncing off walls, the first maze is left in 5 turns and the third in 14: not the praise,
    // and the voice says that the turtle bumped, the fewest being without a bump.
    QTest::addRow("frmlab1 in 5 turns by bumping")
        << 1 << -5
        << QStringList{"play:tune", "say:fine-hai-usato",
                       "say:=5 rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono", "say:10",
                       "say:fine-guarda"}
        << false;
    QTest::addRow("frmlab3 in 14 turns by bumping")
        << 3 << -2
        << QStringList{"play:tune", "say:fine-hai-usato",
                       "say:=14 rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono", "say:16",
                       "say:fine-guarda"}
        << false;
}

void EndingTest::endShowsTheChildsProgramAndItsResult()
{
    QFETCH(int, level);
    QFETCH(int, extra);
    QFETCH(QStringList, end);
    const std::vector<Move> presses = playToTheEnd(level, extra);
    QVERIFY(!presses.empty());
    MazeForm &f = *form;
    QCOMPARE(f.phase(), Phase::Finished);
    QCOMPARE(f.turns(), f.level().rotazioniObiettivo + extra);
    // Every press kept in order, shown as cards, runs of steps grouped.
    QCOMPARE(ending().program(), presses);
    QVERIFY(ending().strip() && ending().strip()->isVisible());
    QCOMPARE(ending().strip()->child(), presses);
    QVERIFY(window::cards::of(presses).size() < presses.size());
    QFETCH(bool, praised);
    // Beside the board, in the window, clear of everything the end shows; every card whole.
    QCOMPARE(ending().strip()->parentWidget(), &f);
    const QRect strip = ending().strip()->geometry();
    QVERIFY(f.rect().contains(strip));
    for (QWidget *w : {static_cast<QWidget *>(f.Picture1), static_cast<QWidget *>(f.lblTitolo),
                       static_cast<QWidget *>(f.lblNumero), static_cast<QWidget *>(f.lblConta),
                       static_cast<QWidget *>(ending().tally()), static_cast<QWidget *>(ending().watchButton())})
        if (w)
            QVERIFY2(!strip.intersects(w->geometry()), qPrintable(w->objectName()));
    QVERIFY(everyCardWhole(*ending().strip(), presses.size()));
    QCOMPARE(sound.heard.mid(sound.heard.size() - end.size()), end);
    QCOMPARE(f.lblTitolo->text(),
             praised ? QStringLiteral("GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME")
                     : QStringLiteral("GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!"));
    QCOMPARE(ending().star() != nullptr, praised);
    QCOMPARE(ending().isHopping(), praised);
    QCOMPARE(ending().tally() != nullptr, !praised);
    QCOMPARE(ending().watchButton() != nullptr, !praised);
    // Guarda plays the fewest turns without a bump, whatever the child's count.
    const search::Route best = ending().bestProgram();
    QCOMPARE(best.rotations, f.level().rotazioniObiettivo);
    QVERIFY(search::wallMessages(f.level(), best).isEmpty());
    if (praised) {
        QTRY_VERIFY(!ending().isHopping());
        QCOMPARE(f.imgTarta->pos(), f.Image2->pos());  // at rest after the hop
    }
    // AGGIORNA takes it all away.
    drive::click(f.cmdGomma);
    QVERIFY(!ending().strip() && !ending().star() && !ending().tally() && !ending().watchButton());
    QVERIFY(ending().program().empty());
}

void EndingTest::watchPlaysTheBestProgramWithTheFormsOwnButtons()
{
    QFETCH(int, level);
    const std::vector<Move> presses = playToTheEnd(level, 2);
    QVERIFY(!presses.empty());
    MazeForm &f = *form;
    const QString childTitle = f.lblTitolo->text();
    const int fewest = f.level().rotazioniObiettivo;
    window::Turtle &turtle = *parts().turtle;
    QSignalSpy steps(&turtle, &window::Turtle::stepping);
    QSignalSpy turns(&turtle, &window::Turtle::turned);
    sound.heard.clear();
    drive::click(ending().watchButton());
    QCOMPARE(sound.heard.first(), QStringLiteral("say:dice-guarda"));  // pointed at, it says so
    window::BestRun &run = ending().bestRun();
    QVERIFY(run.isPlaying());
    QVERIFY(ending().watchButton()->isChecked());
    QCOMPARE(f.lblConta->text(), QStringLiteral("0"));
    // The timer's ticks, without waiting for them.
    int ticks = 0;
    while (run.isPlaying() && ticks < 400) {
        run.next();
        ++ticks;
    }
    QVERIFY(!run.isPlaying());
    const std::vector<Move> &best = ending().strip()->best();
    QCOMPARE(static_cast<int>(std::count_if(best.begin(), best.end(), [](Move m) { return m != Move::Forward; })),
             fewest);
    QCOMPARE(steps.size(), static_cast<qsizetype>(std::count(best.begin(), best.end(), Move::Forward)));
    QCOMPARE(turns.size(), static_cast<qsizetype>(fewest));
    QCOMPARE(best, ending().bestProgram().moves);
    // It reached the exit, with no wall met, drawing its own colour; the child's end stays.
    QVERIFY(rules::insideExit(f.level().zonaUscita, f.xPenna, f.yPenna));
    QCOMPARE(desktop.messages.size(), search::wallMessages(f.level(), {fewest + 2, presses}).size());
    // Halfway along each of its steps, over the child's track too.
    const std::vector<rules::Pen> trail = rules::penTrail(f.level(), best);
    for (std::size_t i = 1; i < trail.size(); ++i) {
        if (trail[i] == trail[i - 1])
            continue;
        const int x = (trail[i].x + trail[i - 1].x) / 2, y = (trail[i].y + trail[i - 1].y) / 2;
        QCOMPARE(f.Picture1->drawnAt(x, y), window::BestRun::track);
    }
    QCOMPARE(f.lblTitolo->text(), childTitle);
    QCOMPARE(f.turns(), fewest + 2);
    QCOMPARE(f.phase(), Phase::Finished);
    QVERIFY(!ending().watchButton()->isChecked());
    QCOMPARE(ending().program(), presses);
    QVERIFY(everyCardWhole(*ending().strip()));
    QCOMPARE(ending().strip()->best(), best);
}

void EndingTest::watchStopsAtOnce_data()
{
    QTest::addColumn<QString>("by");
    QTest::newRow("AGGIORNA") << "cmdGomma";
    QTest::newRow("ESCI") << "cmdFine";
    QTest::newRow("a level switch") << "Command3";
    QTest::newRow("Guarda itself") << "cmdGuarda";
}

void EndingTest::watchStopsAtOnce()
{
    QFETCH(QString, by);
    QVERIFY(!playToTheEnd(1, 2).empty());
    MazeForm &f = *form;
    drive::click(ending().watchButton());
    window::BestRun &run = ending().bestRun();
    for (int i = 0; i < 5; ++i)
        run.next();
    QVERIFY(run.isPlaying());
    QCOMPARE(runningTimers(f), 1);
    const rules::Pen before{f.xPenna, f.yPenna};
    drive::click(f.findChild<QPushButton *>(by));
    QVERIFY(!run.isPlaying());
    QCOMPARE(runningTimers(f), 0);
    QTest::qWait(window::BestRun::moveMillis * 2);
    if (by != "cmdGomma")
        QCOMPARE((rules::Pen{f.xPenna, f.yPenna}), before);  // not one move more
    else
        QCOMPARE(f.phase(), Phase::Tracing);
    if (by == "cmdGuarda") {
        // The child's end again, and the eye ready to play from the start.
        QCOMPARE(f.phase(), Phase::Finished);
        QCOMPARE(f.turns(), f.level().rotazioniObiettivo + 2);
        QVERIFY(!ending().watchButton()->isChecked());
        drive::click(ending().watchButton());
        QVERIFY(run.isPlaying());
        QCOMPARE(f.lblConta->text(), QStringLiteral("0"));
    }
}

void EndingTest::stripIsReadAloudOnAClick()
{
    const std::vector<Move> presses = playToTheEnd(2, 0);
    QVERIFY(!presses.empty());
    sound.heard.clear();
    drive::click(ending().strip());
    // Runs of steps by their number, turns by their side.
    QStringList expected;
    for (const window::cards::Card &c : window::cards::of(presses)) {
        if (c.move == Move::Forward)
            expected << (c.count == 1 ? QStringList{"say:un-passo"}
                                      : QStringList{"say:=" + QString::number(c.count) + " passi"});
        else
            expected << (c.move == Move::Clockwise ? "say:gira-destra" : "say:gira-sinistra");
    }
    QCOMPARE(sound.heard, expected);
    QVERIFY(expected.filter(QRegularExpression(QStringLiteral("^say:=\\d+ passi$"))).size() > 0 && (expected.contains("say:gira-destra") || expected.contains("say:gira-sinistra")));
}

void EndingTest::tallyShowsBothNumbersHoweverLong_data()
{
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("fewest");
    QTest::newRow("two more than ten") << 12 << 10;
    QTest::newRow("a hard maze's twenty, played in forty") << 40 << 20;
    QTest::newRow("five, by bumping, against ten") << 5 << 10;
}

void EndingTest::tallyShowsBothNumbersHoweverLong()
{
    QFETCH(int, turns);
    QFETCH(int, fewest);
    QWidget parent;
    parent.resize(300, 100);
    // The tally's place in the window, beside the eye.
    window::TurnTally tally(&parent, QRect(0, 0, 186, 48), turns, fewest);
    const QImage shot = tally.grab().toImage();
    // Each row's number in its colour, inside the tally: the child's red unless it is the fewest.
    const auto inks = [&](int top, QColor ink) {
        int n = 0;
        for (int y = top; y < top + 24; ++y)
            for (int x = 0; x < shot.width(); ++x)
                n += shot.pixelColor(x, y) == ink;
        return n;
    };
    QVERIFY(inks(0, QColor(200, 0, 0)) > 20);
    QVERIFY(inks(24, QColor(0, 128, 0)) > 20);
}

void EndingTest::stripGoesBesideTheBoardInAWideFullScreenMargin_data()
{
    QTest::addColumn<QSize>("host");  // the full-screen host in window pixels
    QTest::addColumn<bool>("beside");
    QTest::newRow("16:9, a margin of 123 pixels") << QSize(937, 527) << true;
    QTest::newRow("4:3, no margin") << QSize(690, 518) << false;
}

void EndingTest::stripGoesBesideTheBoardInAWideFullScreenMargin()
{
    QFETCH(QSize, host);
    QFETCH(bool, beside);
    QVERIFY(!playToTheEnd(1, 2).empty());
    MazeForm &f = *form;
    const QRect onBoard = ending().strip()->geometry();
    app::FullScreenHost screen;
    screen.resize(host);
    screen.hold(&f);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    window::ProgramStrip *strip = ending().strip();
    if (beside) {
        QCOMPARE(strip->parentWidget(), &screen);
        QVERIFY(strip->geometry().right() < f.x());  // in the margin, not over the maze
        QVERIFY(strip->geometry().bottom() <= f.y() + f.Picture1->geometry().bottom());
        QCOMPARE(strip->child(), ending().program());
    } else {
        QCOMPARE(strip->parentWidget(), &f);
        QCOMPARE(strip->geometry(), onBoard);
    }
    // Guarda played to its end: both programs whole.
    drive::click(ending().watchButton());
    for (int i = 0; i < 400 && ending().bestRun().isPlaying(); ++i)
        ending().bestRun().next();
    QVERIFY(!ending().strip()->best().empty());
    QVERIFY(everyCardWhole(*strip));
    if (beside)
        QVERIFY(strip->geometry().bottom() <= f.y() + f.Picture1->geometry().bottom());
    // Back in the window, back beside the board; AGGIORNA takes it away wherever it lies.
    QCOMPARE(screen.release(), &f);
    f.show();
    QCOMPARE(ending().strip()->parentWidget(), &f);
    QVERIFY(everyCardWhole(*ending().strip()));
    screen.hold(&f);
    f.cmdGomma->click();
    QVERIFY(!ending().strip());
    QVERIFY(screen.findChildren<window::ProgramStrip *>().isEmpty());
    QCOMPARE(screen.release(), &f);
    f.show();
}

QTEST_MAIN(EndingTest)
#include "tst_ending.moc"
