// The sound switch: it changes no pixel of the window but its own, in either state, and the
// choice it keeps survives a settings file that cannot be read or holds nonsense.

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "levels/leveldefinition.h"
#include "platform/preferences.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "stripcontrol.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "window/play/switches.h"
#include "window/form/soundswitch.h"

namespace {

// The settings file the game reads, in the test folders of QStandardPaths' test mode.
QString settingsPath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("girosfera"),
                     QStringLiteral("labirinti"))
        .fileName();
}

}  // namespace

class SoundSwitchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Every case starts with no settings file.
    void init()
    {
        const QString path = settingsPath();
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
    void onlyTheSwitchDiffersFromTheFirstMaze_data();
    void onlyTheSwitchDiffersFromTheFirstMaze();
    void settingsGiveTheSavedChoiceOrTheDefault_data();
    void settingsGiveTheSavedChoiceOrTheDefault();
    void choiceIsKept();
    void environmentStartsSilent();
    void heldKeySwitchesOnce_data();
    void heldKeySwitchesOnce();
};

void SoundSwitchTest::onlyTheSwitchDiffersFromTheFirstMaze_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("sound on") << true;
    QTest::newRow("sound off") << false;
}

// Against the same window with the switch taken away, drawn the same way (docs/level1.png is an
// X11 capture: its text is antialiased differently from the offscreen platform's).
void SoundSwitchTest::onlyTheSwitchDiffersFromTheFirstMaze()
{
    QFETCH(bool, on);
    RecordingDesktop desktop;
    RecordingSound sound;
    sound.setEnabled(on);
    const strip::Difference d =
        strip::withoutControl(desktop, sound, QRect(658, 2, 28, 28), [](window::MazeForm &form) { delete form.cmdSound; });
    QCOMPARE(d.size, QSize(690, 527));
    QCOMPARE(d.outside, 0);
    QVERIFY(d.inside > 100);  // the speaker is there
}


void SoundSwitchTest::settingsGiveTheSavedChoiceOrTheDefault_data()
{
    QTest::addColumn<QByteArray>("contents");  // of the settings file; "<dir>": a directory there
    QTest::addColumn<bool>("soundOn");
    QTest::newRow("no file") << QByteArray() << true;
    QTest::newRow("saved off") << QByteArray("[General]\nsuono=false\n") << false;
    QTest::newRow("saved on") << QByteArray("[General]\nsuono=true\n") << true;
    QTest::newRow("nonsense value") << QByteArray("[General]\nsuono=forse\n") << true;
    QTest::newRow("0") << QByteArray("[General]\nsuono=0\n") << false;
    QTest::newRow("no") << QByteArray("suono=no\n") << false;
    QTest::newRow("Off") << QByteArray("suono = Off\n") << false;
    QTest::newRow("FALSE, CRLF") << QByteArray("[General]\r\nsuono=FALSE\r\n") << false;
    QTest::newRow("1") << QByteArray("suono=0\nsuono=1\n") << true;
    QTest::newRow("a number that is no choice") << QByteArray("suono=2\n") << true;
    QTest::newRow("off in a comment") << QByteArray("# suono=off\n") << true;
    QTest::newRow("a list for a value") << QByteArray("[General]\nsuono=false, true\n") << true;
    QTest::newRow("binary junk") << QByteArray("\0\xff\xfe[\x01=\n\xc3", 9) << true;
    QTest::newRow("only a section") << QByteArray("[General\n") << true;
    QTest::newRow("a directory") << QByteArray("<dir>") << true;
}

void SoundSwitchTest::settingsGiveTheSavedChoiceOrTheDefault()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, soundOn);
    const QString path = settingsPath();
    QDir().mkpath(QFileInfo(path).path());
    if (contents == "<dir>") {
        QVERIFY(QDir().mkpath(path));
    } else if (!contents.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    QCOMPARE(platform::soundPreferred(), soundOn);
    QCOMPARE(platform::soundOnAtStart(), soundOn);
}

void SoundSwitchTest::choiceIsKept()
{
    platform::setSoundPreferred(false);
    QCOMPARE(platform::soundPreferred(), false);
    // Beside the full-screen choice, which it leaves alone.
    platform::setFullScreenPreferred(true);
    platform::setSoundPreferred(true);
    QCOMPARE(platform::soundPreferred(), true);
    QCOMPARE(platform::fullScreenPreferred(), true);
}

void SoundSwitchTest::environmentStartsSilent()
{
    qputenv("LABIRINTI_SOUND", "0");
    QCOMPARE(platform::soundOnAtStart(), false);
    qputenv("LABIRINTI_SOUND", "1");
    QCOMPARE(platform::soundOnAtStart(), true);
    qunsetenv("LABIRINTI_SOUND");
    QCOMPARE(platform::soundOnAtStart(), true);
}

void SoundSwitchTest::heldKeySwitchesOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("M") << int(Qt::Key_M);
    QTest::newRow("F11") << int(Qt::Key_F11);
}

void SoundSwitchTest::heldKeySwitchesOnce()
{
    QFETCH(int, key);
    RecordingDesktop desktop;
    RecordingSound sound;
    const auto formOwner = window::makeMazeWindow(levels::levelDefinition(1), desktop, sound);
    window::MazeForm &form = *formOwner;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy fullScreen(window::MazeWindow::of(form).switches, &window::Switches::fullScreenRequested);
    const bool soundBefore = sound.isEnabled();
    // A key held down: one press, then the keyboard's repeats, then the release, through Qt's
    // entry for the window system's key events (QTest's own, which can say "repeat").
    QWindow *window = form.windowHandle();
    qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier);
    for (int i = 0; i < 5; ++i)
        qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, {}, true);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier);
    if (key == Qt::Key_M) {
        QCOMPARE(sound.isEnabled(), !soundBefore);
        QCOMPARE(fullScreen.count(), 0);
    } else {
        QCOMPARE(sound.isEnabled(), soundBefore);
        QCOMPARE(fullScreen.count(), 1);
    }
}

QTEST_MAIN(SoundSwitchTest)
#include "tst_soundswitch.moc"
