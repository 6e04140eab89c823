// The whole game by keys alone, and the replay's keys: Up is AVANZA, Left and Right choose a
// direction and press RUOTA, exactly as those clicks do, whatever has the focus.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "formdriver.h"
#include "keydriver.h"
#include "mazedriver.h"
#include "platform/autodrag.h"
#include "platform/drawingboard.h"
#include "turtlesearch.h"
#include "window/form/mazeform.h"
#include "windowfixture.h"

using window::MazeForm;
using window::Phase;

// Plays the replay, the phase after the traced exit, by key events and checks what the turtle, the
// labels and the sounds make of it. Most tests first trace a way to the exit, because before
// Phase::Replay the arrows carry the hand instead. Routes come from the search and are fed to the
// form one move at a time; the outcome is held against the search's own counts or against a second
// form played by clicks. The rest presses, holds and repeats single keys and follows the turn
// count.
Q_DECLARE_METATYPE(keys::Repeats)

namespace {

// Compared with the title label to the letter: this one belongs to a game with the fewest turns,
// the next to a game with more.
const QString praise = QStringLiteral("GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME");
const QString tryFewer =
    QStringLiteral("GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!");

// The clicks the keys stand for.
void playByClicks(MazeForm &form, const search::Route &route)
{
    // A step is one click and a turn is two: the option comes first because RUOTA turns in the
    // direction chosen at that moment. Forward then Clockwise makes three clicks, where the keys
    // need two presses.
    for (search::Move move : route.moves) {
        if (move == search::Move::Forward) {
            drive::click(form.Command1);
            continue;
        }
        drive::click(move == search::Move::Clockwise ? form.optOrario : form.optAntiorario);
        drive::click(form.cmdRuota);
    }
}

// A route with the fewest turns beyond the target, bouncing off walls if it must.
search::Route longerRoute(const levels::LevelDefinition &level)
{
    // With a target of 10 it asks for 11, 12, 13 and 14 turns in that order and returns the first
    // route found, since a given count may have none.
    for (int extra = 1; extra <= 4; ++extra)
        if (auto route = search::routeWithRotations(level, level.rotazioniObiettivo + extra, search::Bumps::Allowed))
            return *route;
    // qFatal ends the program, so callers get a real route or nothing runs on.
    qFatal("no route with more turns in maze %d", level.numeroLivello);
}

}  // namespace

// The init here does not clear sound.heard, so a test that judges sounds clears it right before
// the keys in question, which also drops what the tracing made heard.
class KeyReplayTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void init() { forgetDesktop(); }
    void cleanup() { closeWindow(); }

    void theWholeGameByKeysAlone_data();
    void theWholeGameByKeysAlone();
    void eachKeyIsTheClicksItStandsFor_data() { maze::levelRows(); }
    void eachKeyIsTheClicksItStandsFor();
    void theReplayKeysWorkWhateverHasTheFocus_data();
    void theReplayKeysWorkWhateverHasTheFocus();
    void aHeldReplayKeyActsOnce_data();
    void aHeldReplayKeyActsOnce();
    void quickSeparatePressesEachAct();
    void aKeyHeldAcrossTheExitNeverActsOnTheTurtle_data();
    void aKeyHeldAcrossTheExitNeverActsOnTheTurtle();
    void afterTheEndTheArrowsMoveNothing();
};

void KeyReplayTest::theWholeGameByKeysAlone_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<bool>("more");
    QTest::addColumn<QString>("result");
    // The fewest turns are written out instead of taken from the search, so a change in a maze or
    // in the search shows up as a failure. The rows with more turns repeat the same number, as
    // their route is measured against it.
    QTest::newRow("first maze, fewest turns") << 1 << 10 << false << praise;
    QTest::newRow("second maze, fewest turns") << 2 << 11 << false << praise;
    QTest::newRow("third maze, fewest turns") << 3 << 16 << false << praise;
    QTest::newRow("first maze, more turns") << 1 << 10 << true << tryFewer;
    QTest::newRow("second maze, more turns") << 2 << 11 << true << tryFewer;
    QTest::newRow("third maze, more turns") << 3 << 16 << true << tryFewer;
}

void KeyReplayTest::theWholeGameByKeysAlone()
{
    QFETCH(int, level);
    QFETCH(int, fewest);
    QFETCH(bool, more);
    QFETCH(QString, result);
    MazeForm &f = open(level);
    const auto shortest = search::fewestRotations(f.level());
    QVERIFY(shortest);
    QCOMPARE(shortest->rotations, fewest);
    const search::Route route = more ? longerRoute(f.level()) : *shortest;
    // Ties the flag to the route: 10 > 10 is false for the shortest way in the first maze, 11 > 10
    // would be true for a longer one.
    QCOMPARE(route.rotations > fewest, more);

    keys::traceToExit(f, keys::routeToExit(f));
    QCOMPARE(f.phase(), Phase::Replay);
    // With no message up to here, those compared after the play all come from the replay.
    QVERIFY(desktop.messages.isEmpty());
    keys::play(f, route);

    QCOMPARE(desktop.messages, search::wallMessages(f.level(), route));
    QCOMPARE(f.phase(), Phase::Finished);
    QCOMPARE(f.lblConta->text(), QString::number(route.rotations));
    QCOMPARE(f.lblTitolo->text(), result);
    QCOMPARE(f.imgTarta->pos(), f.Image2->pos());
    QCOMPARE(f.Picture1->drawnAt(f.xPenna, f.yPenna), QColor(255, 0, 0));
    // After the end the keys do nothing more.
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Right})
        keys::press(f, key);
    QCOMPARE(f.lblConta->text(), QString::number(route.rotations));
    QCOMPARE(f.lblTitolo->text(), result);
}

void KeyReplayTest::eachKeyIsTheClicksItStandsFor()
{
    QFETCH(int, level);
    // The clicked form has its own desktop and sound, so the two recordings never mix.
    RecordingDesktop clickDesktop;
    RecordingSound clickSound;
    const auto clicked = maze::shown(level, clickDesktop, clickSound);
    MazeForm &f = open(level);
    const search::Route route = longerRoute(f.level());
    // Both forms are traced in the same way, so whatever differs afterwards comes from the replay,
    // and the boards can be compared pixel by pixel.
    for (MazeForm *form : {clicked.get(), &f})
        maze::traceToExit(*form);
    clickSound.heard.clear();
    sound.heard.clear();

    playByClicks(*clicked, route);
    keys::play(f, route);

    // Checked against the search as well, because two forms that were wrong in the same way would
    // still agree with each other.
    QCOMPARE(desktop.messages, search::wallMessages(f.level(), route));
    QCOMPARE(desktop.messages, clickDesktop.messages);
    // The same effects, messages and end, in the same order; the pointer alone, passing over the
    // buttons it clicks, hears what each does and the guide's step it cut said again.
    const auto played = [](QStringList heard) {
        // Works on a copy and keeps the order of what remains: "stop", "play:tick", "say:nome-x"
        // would become just "play:tick".
        heard.removeIf([](const QString &h) {
            return h == u"stop" || h.startsWith(u"say:dice-") || h.startsWith(u"say:nome-") || h.startsWith(u"say:guida-") ||
                   h.startsWith(u"say:ricorda-");
        });
        return heard;
    };
    // Without this, two empty lists would count as a match.
    QVERIFY(!played(sound.heard).isEmpty());
    QCOMPARE(played(sound.heard), played(clickSound.heard));
    QCOMPARE(f.lblConta->text(), clicked->lblConta->text());
    QCOMPARE(f.lblTitolo->text(), clicked->lblTitolo->text());
    QCOMPARE(f.optOrario->isChecked(), clicked->optOrario->isChecked());
    QCOMPARE(f.imgOrario->isVisible(), clicked->imgOrario->isVisible());
    QCOMPARE(f.imgAnti->isVisible(), clicked->imgAnti->isVisible());
    QCOMPARE(f.Picture1->grab().toImage(), clicked->Picture1->grab().toImage());
}

void KeyReplayTest::theReplayKeysWorkWhateverHasTheFocus_data()
{
    QTest::addColumn<QString>("control");
    // These are object names, looked up by findChild. The two radio buttons matter most, since Qt
    // lets a focused one use the arrows to change the choice.
    for (const char *name : {"optOrario", "optAntiorario", "Command1", "cmdRuota", "cmdGomma", "Command3", "cmdSound"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void KeyReplayTest::theReplayKeysWorkWhateverHasTheFocus()
{
    QFETCH(QString, control);
    MazeForm &f = open(1);
    // The application reports a focus widget only while its window is active, so setFocus has to
    // come after this.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    maze::traceToExit(f);
    auto *focused = f.findChild<QWidget *>(control);
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);
    const int start = f.heading();

    keys::press(f, Qt::Key_Left);
    QCOMPARE(f.turns(), 1);
    QVERIFY(f.optAntiorario->isChecked());
    QVERIFY(f.imgAnti->isVisible() && !f.imgOrario->isVisible());
    QVERIFY(f.heading() != start);
    keys::press(f, Qt::Key_Right);
    QCOMPARE(f.turns(), 2);
    QVERIFY(f.optOrario->isChecked());
    QVERIFY(f.imgOrario->isVisible() && !f.imgAnti->isVisible());
    // Left and Right cancel out in the heading but not in the count, which stands at 2.
    QCOMPARE(f.heading(), start);
    sound.heard.clear();
    keys::press(f, Qt::Key_Up);
    QVERIFY(sound.heard.contains(QStringLiteral("play:tick")));
    // The focus stayed where it was: no option took the arrows for itself.
    QCOMPARE(QApplication::focusWidget(), focused);
}

void KeyReplayTest::aHeldReplayKeyActsOnce_data()
{
    QTest::addColumn<keys::Repeats>("repeats");
    QTest::newRow("repeats marked as such") << keys::Repeats::Marked;
    // Unmarked repeats look like separate presses, so the form cannot rely on the auto-repeat
    // flag. quickSeparatePressesEachAct guards the other side: real presses must not be swallowed
    // as repeats.
    QTest::newRow("repeats as plain releases and presses") << keys::Repeats::Unmarked;
}

void KeyReplayTest::aHeldReplayKeyActsOnce()
{
    QFETCH(keys::Repeats, repeats);
    MazeForm &f = open(1);
    maze::traceToExit(f);
    keys::hold(f, Qt::Key_Left, 40, repeats);
    QCOMPARE(f.turns(), 1);
    keys::hold(f, Qt::Key_Right, 40, repeats);
    // The count runs on: 1 from the held Left, 2 after the held Right, however many repeats each
    // sent.
    QCOMPARE(f.turns(), 2);
    sound.heard.clear();
    keys::hold(f, Qt::Key_Up, 5, repeats);
    QCOMPARE(sound.heard.count(QStringLiteral("play:tick")), 1);
}

void KeyReplayTest::quickSeparatePressesEachAct()
{
    MazeForm &f = open(1);
    maze::traceToExit(f);
    for (int i = 0; i < 5; ++i) {
        keys::down(f, Qt::Key_Left, 1);
        keys::up(f, Qt::Key_Left, 1);
    }
    // If quick presses were merged as one held key, the count would stay below 5.
    QCOMPARE(f.turns(), 5);
}

void KeyReplayTest::aKeyHeldAcrossTheExitNeverActsOnTheTurtle_data()
{
    QTest::addColumn<int>("repeats");
    QTest::addColumn<keys::Repeats>("as");
    // With no repeats, the release is the only event of this key that reaches the replay.
    QTest::newRow("held still, then let go") << 0 << keys::Repeats::Marked;
    QTest::newRow("repeats marked as such") << 60 << keys::Repeats::Marked;
    QTest::newRow("repeats as plain releases and presses") << 60 << keys::Repeats::Unmarked;
}

void KeyReplayTest::aKeyHeldAcrossTheExitNeverActsOnTheTurtle()
{
    QFETCH(int, repeats);
    QFETCH(keys::Repeats, as);
    MazeForm &f = open(1);
    // Left goes down while the hand is carried, and stays down past the exit.
    const std::vector<QPoint> route = maze::routeToExit(f);
    maze::pickUpHand(f);
    // The pointer leads this drag, so Left does not move the hand; it only has to be down before
    // the phase changes.
    keys::down(f, Qt::Key_Left);
    maze::follow(f, route);
    maze::releaseOnBoard(f, route.back());
    QCOMPARE(f.phase(), Phase::Replay);
    // Read once the replay has begun, with Left still down, so any change can only come from the
    // repeats or the release.
    const int heading = f.heading();
    sound.heard.clear();
    keys::repeat(f, Qt::Key_Left, repeats, as);
    keys::up(f, Qt::Key_Left);
    QCOMPARE(f.turns(), 0);
    QCOMPARE(f.heading(), heading);
    QVERIFY(!sound.heard.contains(QStringLiteral("play:tick")));
    // Let go and pressed again, it is a press of the replay's.
    keys::press(f, Qt::Key_Left);
    // The release must end the ignoring of the key, or Left would stay dead for the rest of the
    // replay.
    QCOMPARE(f.turns(), 1);
}

void KeyReplayTest::afterTheEndTheArrowsMoveNothing()
{
    MazeForm &f = open(1);
    maze::traceToExit(f);
    const auto route = search::fewestRotations(f.level());
    QVERIFY(route);
    keys::play(f, *route);
    QCOMPARE(f.phase(), Phase::Finished);
    // Each option gets the focus in turn, because a radio button left to itself would take the
    // arrows to move the choice and the focus.
    for (QRadioButton *option : {f.optOrario, f.optAntiorario}) {
        option->setFocus();
        const bool clockwise = f.optOrario->isChecked();
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
            keys::press(f, key);
        QCOMPARE(f.optOrario->isChecked(), clockwise);
        QCOMPARE(QApplication::focusWidget(), option);
    }
    // Eight more presses, four keys on each of two options, have added no turn.
    QCOMPARE(f.turns(), route->rotations);
}

QTEST_MAIN(KeyReplayTest)
#include "tst_keyreplay.moc"
