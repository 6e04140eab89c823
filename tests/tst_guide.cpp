// The spoken guide through real pointer events on a shown window, heard through the recording
// loudspeaker: what each control says when pointed at, the frame while it is named, the
// reminders of a child who waits, the cut instructions said again, one message for one press.

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include "formdriver.h"
#include "mazedriver.h"
#include "rules/heading.h"
#include "rules/walls.h"
#include "windowfixture.h"
#include "window/voice/controlvoice.h"
#include "window/voice/guide.h"
#include "window/voice/highlightframe.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "window/form/soundswitch.h"
#include "window/form/text.h"
#include "window/voice/voice.h"

using window::MazeForm;
using window::Phase;

namespace {

// The window's own surface, under no control that speaks, on every maze and in every phase.
const QPoint surface(600, 515);
const QPoint rightWall(370, 244);

QWidget *control(MazeForm &f, const QString &name)
{
    return name == f.objectName() ? &f : f.findChild<QWidget *>(name);
}

int visibleFrames(MazeForm &f)
{
    int n = 0;
    for (const window::HighlightFrame *frame : f.findChildren<window::HighlightFrame *>())
        n += frame->isVisible();
    return n;
}

}  // namespace

class GuideTest : public QObject, public WindowFixture {
    Q_OBJECT
private slots:
    void init()
    {
        forgetDesktop();
        sound.heard.clear();
        sound.setEnabled(true);
    }
    void cleanup() { closeWindow(); }
    void pointedControlSaysWhatItDoesOncePerEntry_data();
    void pointedControlSaysWhatItDoesOncePerEntry();
    void aChildWhoRestsOnAControlHearsWhatItDoes_data();
    void aChildWhoRestsOnAControlHearsWhatItDoes();
    void pointingElsewhereCutsTheName();
    void aFrameOfItsOwnLetsThePointerThrough();
    void noFrameAndNoVoiceWithTheSoundOff();
    void disabledControlsSayNothing();
    void waitingChildIsRemindedAtMostThreeTimes_data();
    void waitingChildIsRemindedAtMostThreeTimes();
    void aChildAtWorkIsNeverReminded();
    void cutInstructionsComeBackAfterTheMessage();
    void anOpenMessageSaysPressOkAfterAPauseAndOnItsOk_data();
    void anOpenMessageSaysPressOkAfterAPauseAndOnItsOk();
    void onePressIntoWalls16And18ShowsOneMessage();
    void emptyPatienceIsSaidOnce();

private:
    QStringList take() { return std::exchange(sound.heard, {}); }
    window::Guide &guide() { return *parts().guide; }
    window::Voice &voice() { return *parts().voice; }
    // The window open at `phase`, its speech played out and forgotten.
    MazeForm &openAt(int level, Phase phase)
    {
        MazeForm &f = open(level);
        if (!QTest::qWaitFor([this] { return !sound.heard.isEmpty(); }))
            qWarning("the instructions were never said");
        if (phase == Phase::Replay)
            maze::traceToExit(f);
        sound.finishSpeaking();
        take();
        return f;
    }
    // Waits past the idle time `rounds` times, each time letting what was said play out.
    void idle(int rounds)
    {
        for (int i = 0; i < rounds; ++i) {
            QTest::qWait(60);
            sound.finishSpeaking();
        }
    }
};

void GuideTest::pointedControlSaysWhatItDoesOncePerEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("again");  // at the next entries
    const Phase tracing = Phase::Tracing, replay = Phase::Replay;
    QTest::newRow("AVANZA") << "Command1" << replay << QStringList{"say:dice-avanza"} << QStringList{"say:nome-avanza"};
    QTest::newRow("RUOTA") << "cmdRuota" << replay << QStringList{"say:dice-ruota"} << QStringList{"say:nome-ruota"};
    QTest::newRow("clockwise") << "optOrario" << replay << QStringList{"say:dice-orario"}
                               << QStringList{"say:nome-orario"};
    QTest::newRow("counter-clockwise") << "optAntiorario" << replay << QStringList{"say:dice-antiorario"}
                                       << QStringList{"say:nome-antiorario"};
    QTest::newRow("AGGIORNA") << "cmdGomma" << tracing << QStringList{"say:dice-aggiorna"}
                              << QStringList{"say:nome-aggiorna"};
    QTest::newRow("ESCI") << "cmdFine" << tracing << QStringList{"say:dice-esci"} << QStringList{"say:nome-esci"};
    QTest::newRow("level button above") << "Command3" << tracing
                                        << QStringList{"say:secondo-labirinto", "say:dice-labirinto"}
                                        << QStringList{"say:secondo-labirinto"};
    QTest::newRow("level button below") << "Command2" << replay
                                        << QStringList{"say:terzo-labirinto", "say:dice-labirinto"}
                                        << QStringList{"say:terzo-labirinto"};
    QTest::newRow("full screen") << "cmdFullScreen" << tracing << QStringList{"say:dice-schermo"}
                                 << QStringList{"say:nome-schermo"};
    QTest::newRow("sound") << "cmdSound" << replay << QStringList{"say:dice-suono"} << QStringList{"say:nome-suono"};
    // A name alone already, or one short sentence: the same every time.
    QTest::newRow("next maze") << "cmdNextMaze" << tracing << QStringList{"say:labirinto-nuovo"}
                               << QStringList{"say:labirinto-nuovo"};
    QTest::newRow("site link") << "lblSito" << tracing << QStringList{"say:dice-sito"} << QStringList{"say:dice-sito"};
}

void GuideTest::pointedControlSaysWhatItDoesOncePerEntry()
{
    QFETCH(QString, name);
    QFETCH(Phase, phase);
    QFETCH(QStringList, says);
    QFETCH(QStringList, again);
    MazeForm &f = openAt(1, phase);
    QWidget *c = control(f, name);
    QVERIFY(c && c->isVisible());
    drive::move(&f, surface);
    QCOMPARE(take(), QStringList());
    for (int entry = 0; entry < 3; ++entry) {
        drive::move(&f, drive::centre(c));
        QCOMPARE(take(), entry == 0 ? says : again);
        // Framed while the voice names it.
        QCOMPARE(voice().highlighted(), QList<QWidget *>{c});
        QCOMPARE(visibleFrames(f), 1);
        drive::move(&f, drive::centre(c) + QPoint(3, 1));
        QCOMPARE(take(), QStringList());  // moving inside says nothing more
        sound.finishSpeaking();
        QCOMPARE(visibleFrames(f), 0);
        take();  // whatever the name had cut, said again
        drive::move(&f, surface);
        QCOMPARE(take(), QStringList());  // the name played out: leaving cuts nothing
    }
}

void GuideTest::aChildWhoRestsOnAControlHearsWhatItDoes_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QStringList>("afterTheRest");
    QTest::newRow("resting") << false << QStringList{"say:dice-aggiorna"};
    QTest::newRow("pressing it") << true << QStringList();
}

void GuideTest::aChildWhoRestsOnAControlHearsWhatItDoes()
{
    QFETCH(bool, pressed);
    QFETCH(QStringList, afterTheRest);
    MazeForm &f = openAt(1, Phase::Tracing);
    parts().controlVoice->setRestMillis(40);
    drive::move(&f, surface);
    drive::move(&f, drive::centre(f.Command3));  // the level button, AGGIORNA's neighbour
    sound.finishSpeaking();
    drive::move(&f, drive::centre(f.cmdGomma));
    sound.finishSpeaking();
    drive::move(&f, surface);
    take();
    drive::move(&f, drive::centre(f.cmdGomma));
    QCOMPARE(take(), QStringList{"say:nome-aggiorna"});
    QTest::qWait(100);
    QCOMPARE(take(), QStringList());  // the rest counts from the name's end
    sound.finishSpeaking();
    if (pressed)
        QTest::mousePress(f.cmdGomma, Qt::LeftButton);
    QTest::qWait(100);
    QCOMPARE(take().filter(u"say:"), afterTheRest);
    if (pressed)
        QTest::mouseRelease(f.cmdGomma, Qt::LeftButton);
    sound.finishSpeaking();
    QTest::qWait(100);
    QCOMPARE(take().filter(u"dice-"), QStringList());  // said once a rest
}

void GuideTest::pointingElsewhereCutsTheName()
{
    MazeForm &f = open(1);
    QTRY_VERIFY(!sound.heard.isEmpty());
    maze::traceToExit(f);
    QCOMPARE(take(), (QStringList{"say:istruzioni-1", "play:chime", "say:guida-avanza-cagnolino"}));
    drive::move(&f, drive::centre(f.Command1));
    QCOMPARE(take(), QStringList{"say:dice-avanza"});
    // Straight from AVANZA onto RUOTA's panel and away: each name cut when the pointer leaves.
    drive::move(&f, surface);
    QCOMPARE(take(), (QStringList{"stop", "say:guida-avanza-cagnolino"}));
    QCOMPARE(voice().highlighted(), QList<QWidget *>{f.Command1});  // the step frames AVANZA again
    drive::move(&f, drive::centre(f.cmdRuota));
    QCOMPARE(take(), QStringList{"say:dice-ruota"});
    QCOMPARE(voice().highlighted(), QList<QWidget *>{f.cmdRuota});
}

void GuideTest::aFrameOfItsOwnLetsThePointerThrough()
{
    // The frames windows of their own, as every widget of the window was after a message box
    // asked for its id on X: a frame over a named control must still pass the pointer below it.
    MazeForm &f = openAt(1, Phase::Tracing);
    for (window::HighlightFrame *frame : f.findChildren<window::HighlightFrame *>())
        frame->winId();
    voice().say(window::Utterance{levels::TextId::SaysReset}, std::nullopt, {f.cmdGomma});
    QCOMPARE(take(), QStringList{"say:dice-aggiorna"});
    QCOMPARE(visibleFrames(f), 1);
    for (const window::HighlightFrame *frame : f.findChildren<window::HighlightFrame *>()) {
        QVERIFY(frame->windowHandle());
        QVERIFY(frame->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
    }
}

void GuideTest::noFrameAndNoVoiceWithTheSoundOff()
{
    MazeForm &f = openAt(2, Phase::Replay);
    drive::click(f.cmdSound);
    QVERIFY(!sound.isEnabled());
    take();
    for (QWidget *c : {static_cast<QWidget *>(f.Command1), static_cast<QWidget *>(f.cmdRuota),
                       static_cast<QWidget *>(f.Command3)}) {
        drive::move(&f, drive::centre(c));
        QCOMPARE(visibleFrames(f), 0);
        QVERIFY(voice().highlighted().isEmpty());
    }
    guide().setIdleMillis(30);
    drive::move(&f, surface);
    QTest::qWait(200);
    QCOMPARE(take(), QStringList());
    QCOMPARE(visibleFrames(f), 0);
}

void GuideTest::disabledControlsSayNothing()
{
    MazeForm &f = openAt(1, Phase::Replay);
    drive::move(&f, drive::centre(f.Command1));
    QCOMPARE(take(), QStringList{"say:dice-avanza"});
    drive::move(&f, surface);
    f.showFinishedPhase(levels::TextId::ResultPraised);  // as the turtle's last step leaves it
    sound.finishSpeaking();
    take();
    for (QWidget *c : {static_cast<QWidget *>(f.Command1), static_cast<QWidget *>(f.cmdRuota)}) {
        QVERIFY(!c->isEnabled());
        drive::move(&f, drive::centre(c));
        QCOMPARE(take(), QStringList());
        QCOMPARE(visibleFrames(f), 0);
        drive::move(&f, surface);
    }
}

void GuideTest::waitingChildIsRemindedAtMostThreeTimes_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<bool>("afterAWall");
    QTest::addColumn<QString>("reminder");
    QTest::newRow("frmlab2 tracing") << 1 << Phase::Tracing << false << "say:guida-traccia";
    QTest::newRow("frmlab3 tracing") << 2 << Phase::Tracing << false << "say:guida-traccia";
    QTest::newRow("frmlab2 replay") << 1 << Phase::Replay << false << "say:ricorda-avanza";
    QTest::newRow("frmlab1 replay") << 3 << Phase::Replay << false << "say:ricorda-avanza";
    QTest::newRow("frmlab2 replay, at a wall") << 1 << Phase::Replay << true << "say:ricorda-ruota";
}

void GuideTest::waitingChildIsRemindedAtMostThreeTimes()
{
    QFETCH(int, level);
    QFETCH(Phase, phase);
    QFETCH(bool, afterAWall);
    QFETCH(QString, reminder);
    MazeForm &f = openAt(level, phase);
    if (afterAWall) {
        while (desktop.messages.isEmpty())
            drive::click(f.Command1);
    }
    sound.finishSpeaking();
    guide().setIdleMillis(30);
    drive::move(&f, surface);  // the child's last input
    take();
    idle(8);
    QCOMPARE(take(), (QStringList{reminder, reminder, reminder}));
    // After the three, nothing waits any more: no timer runs until the child acts.
    QVERIFY(!guide().isWaiting());
    drive::move(&f, surface + QPoint(-2, 0));
    QVERIFY(guide().isWaiting());
    idle(1);
    QCOMPARE(take(), QStringList{reminder});
}

void GuideTest::aChildAtWorkIsNeverReminded()
{
    MazeForm &f = openAt(1, Phase::Replay);
    guide().setIdleMillis(60);
    for (int i = 0; i < 15; ++i) {
        drive::move(&f, surface + QPoint(i % 2, 0));
        QTest::qWait(20);
    }
    QCOMPARE(take(), QStringList());
    // Speech under way puts the reminder off too.
    drive::click(f.lblTitolo);
    take();
    QTest::qWait(150);
    QCOMPARE(take(), QStringList());
}

void GuideTest::cutInstructionsComeBackAfterTheMessage()
{
    MazeForm &f = open(1);
    QTRY_VERIFY(!sound.heard.isEmpty());
    QCOMPARE(take(), QStringList{"say:istruzioni-1"});
    maze::carry(f, {rightWall});
    QCOMPARE(take(), (QStringList{"play:buzz", "say:bruciato", "stop", "say:guida-traccia"}));
    sound.finishSpeaking();
    maze::carry(f, {rightWall});  // nothing was cut: nothing comes back
    QCOMPARE(take(), (QStringList{"play:buzz", "say:bruciato", "stop"}));

    // The replay: its first step frames AVANZA; the first wall explains turning and frames the
    // panel and RUOTA; a wall while that is said brings it back.
    maze::traceToExit(f);
    QCOMPARE(take(), (QStringList{"play:chime", "say:guida-avanza-cagnolino"}));
    QCOMPARE(voice().highlighted(), QList<QWidget *>{f.Command1});
    const QStringList atAWall{"play:tick", "play:bounce", "say:ruotare", "stop", "say:guida-ruota"};
    while (desktop.messages.size() < 3)
        drive::click(f.Command1);
    QCOMPARE(take().mid(0, 1), QStringList{"say:dice-avanza"});  // the pointer came to AVANZA
    QCOMPARE(voice().highlighted(), (QList<QWidget *>{f.Frame1, f.cmdRuota}));
    while (desktop.messages.size() < 4)
        drive::click(f.Command1);
    const QStringList heard = take();
    QCOMPARE(heard.mid(heard.size() - atAWall.size()), atAWall);
}

void GuideTest::anOpenMessageSaysPressOkAfterAPauseAndOnItsOk_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::newRow("a wall while tracing") << Phase::Tracing;
    QTest::newRow("a wall in the replay") << Phase::Replay;
}

void GuideTest::anOpenMessageSaysPressOkAfterAPauseAndOnItsOk()
{
    QFETCH(Phase, phase);
    MazeForm &f = openAt(1, phase);
    guide().setMessagePromptMillis(30);
    guide().setIdleMillis(10'000);
    QStringList whileRead, afterwards, onOk;
    desktop.onMessage = [&](const QString &text) {
        // The message is being read: no prompt over it.
        QTest::qWait(100);
        whileRead = take();
        sound.finishSpeaking();
        idle(8);
        afterwards = take();
        // The pointer on the box's OK.
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, &f);
        box.show();
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(box.button(QMessageBox::Ok), &enter);
        onOk = take();
        // Over the prompt just said, nothing: that is being said.
        QApplication::sendEvent(box.button(QMessageBox::Ok), &enter);
        QCOMPARE(take(), QStringList());
        sound.finishSpeaking();
    };
    if (phase == Phase::Tracing)
        maze::carry(f, {rightWall});
    while (desktop.messages.isEmpty())
        drive::click(f.Command1);
    desktop.onMessage = nullptr;
    QVERIFY(!whileRead.contains("say:ricorda-ok"));
    QCOMPARE(afterwards, (QStringList{"say:ricorda-ok", "say:ricorda-ok", "say:ricorda-ok"}));
    QCOMPARE(onOk, QStringList{"say:ricorda-ok"});
    // Closed, the message says nothing more.
    take();
    sound.finishSpeaking();
    QTest::qWait(150);
    QVERIFY(!take().contains("say:ricorda-ok"));
}

void GuideTest::onePressIntoWalls16And18ShowsOneMessage()
{
    // From (197, 269) facing right, the probe's first point on a wall, (208, 269), lies on walls
    // 16 and 18 of the first maze.
    MazeForm &f = openAt(1, Phase::Replay);
    QCOMPARE(rules::wallsAt(f.level().muri, 208, 269), (std::vector<int>{16, 18}));
    for (std::size_t k = 0; k < f.img.size(); ++k)
        f.img[k]->setVisible(k == std::size_t{rules::Right});
    f.xPenna = 197;
    f.yPenna = 269;
    drive::click(f.Command1);
    QCOMPARE(desktop.messages, QStringList{window::text(rules::wallMessage(16))});
    QCOMPARE(f.xPenna, 177);  // the bounce as the rules have it: two steps back, one on
    QCOMPARE(f.urto, 0);
}

void GuideTest::emptyPatienceIsSaidOnce()
{
    MazeForm &f = openAt(3, Phase::Tracing);
    int bumps = 0;
    while (f.imgNo->isHidden() && bumps < 50) {
        maze::carry(f, {rightWall});
        ++bumps;
        if (f.imgNo->isHidden())
            QVERIFY(!take().contains("say:brumilla-stanca"));
    }
    QVERIFY(!f.imgNo->isHidden());
    QCOMPARE(take().count("say:brumilla-stanca"), 1);
    maze::carry(f, {rightWall});
    QCOMPARE(take().count("say:brumilla-stanca"), 0);
}

QTEST_MAIN(GuideTest)
#include "tst_guide.moc"
