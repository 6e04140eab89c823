// What the child hears at each event of whole games on every level, through the recording
// loudspeaker: the clips and effects, in order, and nothing at all while the sound is off.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "formdriver.h"
#include "levels/leveldefinition.h"
#include "platform/drawingboard.h"
#include "mazedriver.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "window/play/switches.h"
#include "window/form/soundswitch.h"
#include "tracingroute.h"
#include "turtlesearch.h"

using window::MazeForm;

namespace {

// A point of Label3, the right side, on every level.
const QPoint rightWall(370, 244);

const QStringList wallBump{"play:buzz", "say:bruciato", "stop"};
const QStringList turtleBump{"play:bounce", "say:ruotare", "stop"};

void trace(MazeForm &form) { maze::traceToExit(form); }

// Every way off the board passes the exit first: the hand is carried into it, then over the
// board's left edge.
void leaveTheBoard(MazeForm &form)
{
    maze::pickUpHand(form);
    maze::follow(form, maze::routeToExit(form));
    const QPoint edge = drive::at(form.Picture1, {0, 420});
    drive::move(&form, edge - QPoint(2, 0));
    drive::release(&form, edge - QPoint(2, 0));
}

// The guide's voice: what a pointed control is and does, the short steps and the reminders.
bool guiding(const QString &heard)
{
    for (const char *prefix : {"say:dice-", "say:nome-", "say:guida-", "say:ricorda-"})
        if (heard.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

}  // namespace

class SoundEventsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        desktop = RecordingDesktop();
        sound.heard.clear();
        sound.setEnabled(true);
    }
    void wholeGameIsHeardInOrder_data();
    void wholeGameIsHeardInOrder();
    void turtleBumpIsHeard_data() { maze::levelRows(); }
    void turtleBumpIsHeard();
    void switchedOffNothingIsHeard_data() { maze::levelRows(); }
    void switchedOffNothingIsHeard();
    void switchButtonTurnsTheSoundOffAndOn();

private:
    // What was heard since the last call.
    QStringList take() { return std::exchange(sound.heard, {}); }
    // The same without the guide's voice, which tst_guide follows.
    QStringList events()
    {
        QStringList all = take();
        all.removeIf(guiding);
        return all;
    }
    // A move of the replay, and a pause after it long enough for what it said to play out.
    void play(MazeForm &form, search::Move move)
    {
        if (move != search::Move::Forward) {
            QRadioButton *option = move == search::Move::Clockwise ? form.optOrario : form.optAntiorario;
            if (!option->isChecked())
                drive::click(option);
            sound.finishSpeaking();
        }
        search::play(form, move);
        sound.finishSpeaking();
    }
    std::unique_ptr<MazeForm> opened(int level)
    {
        auto form = maze::shown(level, desktop, sound);
        QCoreApplication::processEvents();
        return form;
    }

    RecordingDesktop desktop;
    RecordingSound sound;
};

void SoundEventsTest::wholeGameIsHeardInOrder_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("extraTurns");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<QString>("praise");
    QTest::addColumn<QString>("firstStep");
    QTest::addColumn<QString>("toCommand3");
    QTest::addColumn<QString>("toCommand2");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<QString>("title");  // the result's own text, said on a click on it
    const QStringList praised10{"play:fanfare", "say:fine-bravissimo", "say:=10 rotazioni: proprio il minimo!"};
    const QStringList praised11{"play:fanfare", "say:fine-bravissimo", "say:=11 rotazioni: proprio il minimo!"};
    const QStringList praised16{"play:fanfare", "say:fine-bravissimo", "say:=16 rotazioni: proprio il minimo!"};
    const QStringList fewer{"play:tune", "say:fine-hai-usato", QString::fromUtf8("say:=11 rotazioni. Si può fare con"), "say:10", "say:fine-guarda"};
    QTest::newRow("first maze") << 1 << 0 << "istruzioni-1" << "bravissimo-1" << "guida-avanza-cagnolino"
                                << "secondo-labirinto" << "terzo-labirinto" << praised10 << "grazie-bravissimo";
    QTest::newRow("second maze") << 2 << 0 << "istruzioni-2" << "bravissimo-2" << "guida-avanza-coniglio"
                                 << "primo-labirinto" << "terzo-labirinto" << praised11 << "grazie-bravissimo";
    QTest::newRow("third maze") << 3 << 0 << "istruzioni-3" << "bravissimo-3" << "guida-avanza-tartaruga"
                                << "primo-labirinto" << "secondo-labirinto" << praised16 << "grazie-bravissimo";
    // One turn more than the target: the only such route bounces off a wall on the way.
    QTest::newRow("first maze, one turn more") << 1 << 1 << "istruzioni-1" << "bravissimo-1"
                                               << "guida-avanza-cagnolino" << "secondo-labirinto"
                                               << "terzo-labirinto" << fewer << "grazie-riprova";
}

void SoundEventsTest::wholeGameIsHeardInOrder()
{
    QFETCH(int, level);
    QFETCH(int, extraTurns);
    QFETCH(QString, instructions);
    QFETCH(QString, praise);
    QFETCH(QString, firstStep);
    QFETCH(QString, toCommand3);
    QFETCH(QString, toCommand2);
    QFETCH(QStringList, result);
    QFETCH(QString, title);
    auto form = opened(level);
    MazeForm &f = *form;
    // The instructions once the first frame is out, and again on a click on them.
    QTRY_VERIFY(!sound.heard.isEmpty());
    QCOMPARE(take(), QStringList{"say:" + instructions});
    drive::click(f.lblTitolo);
    QCOMPARE(take(), QStringList{"say:" + instructions});
    // Pointing at a level button, or reaching it with Tab, says where it leads; once that has
    // played out, the instructions it cut come back in short.
    drive::move(&f, drive::centre(f.Command3));
    QCOMPARE(take(), (QStringList{"say:" + toCommand3, "say:dice-labirinto"}));
    QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
    QCOMPARE(f.focusWidget(), f.Command2);
    QCOMPARE(take(), (QStringList{"say:" + toCommand2, "say:dice-labirinto"}));
    sound.finishSpeaking();
    QCOMPARE(take(), QStringList{"say:guida-traccia"});

    // A message is spoken while its box is open, and stops when it closes; what it cut comes back.
    QStringList whileOpen;
    desktop.onMessage = [&](const QString &) { whileOpen = sound.heard; };
    maze::carry(f, {rightWall});
    QCOMPARE(whileOpen, (QStringList{"play:buzz", "say:bruciato"}));
    QCOMPARE(take(), wallBump + QStringList{"say:guida-traccia"});
    // On past the exit: the exit ended the drag, nothing scolds.
    leaveTheBoard(f);
    QCOMPARE(take(), (QStringList{"play:chime", "say:" + firstStep}));
    drive::click(f.cmdGomma);
    QCOMPARE(take(), (QStringList{"say:dice-aggiorna", "say:" + instructions}));

    trace(f);
    QCOMPARE(take(), (QStringList{"play:chime", "say:" + firstStep}));
    drive::click(f.lblTitolo);
    QCOMPARE(take(), QStringList{"say:" + praise});
    drive::click(f.lblConta);
    QCOMPARE(take(), (QStringList{"say:rotazione-numero", "say:0"}));

    const int turns = f.level().rotazioniObiettivo + extraTurns;
    const auto route = search::routeWithRotations(f.level(), turns,
                                                  extraTurns ? search::Bumps::Allowed : search::Bumps::Forbidden);
    QVERIFY(route);
    int bumps = 0;
    for (std::size_t i = 0; i < route->moves.size(); ++i) {
        const search::Move move = route->moves[i];
        const qsizetype messagesBefore = desktop.messages.size();
        play(f, move);
        QStringList expected{move == search::Move::Forward ? "play:tick" : "play:click"};
        for (qsizetype m = messagesBefore; m < desktop.messages.size(); ++m, ++bumps)
            expected += turtleBump;
        if (i + 1 == route->moves.size())
            expected += result;
        QCOMPARE(events(), expected);
    }
    QCOMPARE(bumps > 0, extraTurns > 0);
    drive::click(f.lblNumero);
    QCOMPARE(take(), (QStringList{"say:rotazione-numero", "say:" + QString::number(turns)}));
    drive::click(f.lblTitolo);
    QCOMPARE(take(), QStringList{"say:" + title});
}

void SoundEventsTest::turtleBumpIsHeard()
{
    QFETCH(int, level);
    auto form = opened(level);
    trace(*form);
    QVERIFY(form->Command1->isVisible());
    take();
    // Straight on from the start until the turtle meets a wall: a tick a step, then the bump.
    int steps = 0;
    while (desktop.messages.isEmpty() && steps < 40) {
        play(*form, search::Move::Forward);
        ++steps;
        if (desktop.messages.isEmpty())
            QCOMPARE(events(), QStringList{"play:tick"});
    }
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(events(), QStringList{"play:tick"} + turtleBump);
}

void SoundEventsTest::switchedOffNothingIsHeard()
{
    QFETCH(int, level);
    auto form = opened(level);
    MazeForm &f = *form;
    QTRY_VERIFY(!sound.heard.isEmpty());
    QSignalSpy switched(window::MazeWindow::of(f).switches, &window::Switches::soundSwitched);
    QTest::keyClick(f.windowHandle(), Qt::Key_M);
    QVERIFY(!sound.isEnabled());
    QCOMPARE(switched.size(), 1);
    QCOMPARE(switched.at(0).at(0).toBool(), false);
    QCOMPARE(f.cmdSound->accessibleName(), QStringLiteral("Suono spento"));
    take();
    drive::move(&f, drive::centre(f.Command3));
    drive::click(f.lblTitolo);
    maze::carry(f, {rightWall});
    leaveTheBoard(f);
    drive::click(f.cmdGomma);
    trace(f);
    drive::click(f.lblConta);
    const auto route = search::routeWithRotations(f.level(), f.level().rotazioniObiettivo);
    QVERIFY(route);
    for (search::Move move : route->moves)
        play(f, move);
    // The game itself is unchanged: the bump's message shown (past the exit nothing scolds).
    QCOMPARE(desktop.messages, QStringList{QStringLiteral("BRRRR! hai bruciato!")});
    QVERIFY(!f.Command1->isEnabled());
    QCOMPARE(take(), QStringList());
    // On again: heard again.
    QTest::keyClick(f.windowHandle(), Qt::Key_M);
    QVERIFY(sound.isEnabled());
    QCOMPARE(f.cmdSound->accessibleName(), QStringLiteral("Suono acceso"));
    drive::click(f.lblTitolo);
    QCOMPARE(take(), QStringList{"say:grazie-bravissimo"});
}

void SoundEventsTest::switchButtonTurnsTheSoundOffAndOn()
{
    auto form = opened(1);
    QCOMPARE(form->cmdSound->geometry(), QRect(658, 2, 28, 28));
    QCOMPARE(form->cmdSound->accessibleName(), QStringLiteral("Suono acceso"));
    drive::click(form->cmdSound);
    QVERIFY(!sound.isEnabled());
    QCOMPARE(form->cmdSound->accessibleName(), QStringLiteral("Suono spento"));
    drive::click(form->cmdSound);
    QVERIFY(sound.isEnabled());
    QCOMPARE(form->cmdSound->accessibleName(), QStringLiteral("Suono acceso"));
    // A window opened while off shows it off and says nothing.
    sound.setEnabled(false);
    take();
    auto silent = opened(2);
    QCOMPARE(silent->cmdSound->accessibleName(), QStringLiteral("Suono spento"));
    QTest::qWait(20);
    QCOMPARE(take(), QStringList());
}

QTEST_MAIN(SoundEventsTest)
#include "tst_soundevents.moc"
