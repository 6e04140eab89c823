// The sound switch: it changes no pixel of the window but its own, in either state, and the
// choice it keeps survives a settings file that cannot be read or holds nonsense.

#include <QDir>
#include <QWidget>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "platform/preferences.h"
#include "recordingdesktop.h"
#include "recordingsound.h"
#include "shell/mazeform.h"
#include "shell/soundswitch.h"

class SoundSwitchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void onlyTheSwitchDiffersFromTheFirstMaze_data();
    void onlyTheSwitchDiffersFromTheFirstMaze();
    void settingsGiveTheSavedChoiceOrTheDefault_data();
    void settingsGiveTheSavedChoiceOrTheDefault();
    void choiceIsKept();
    void environmentStartsSilent();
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
    const auto picture = [&](bool withSwitch) {
        shell::MazeForm form(levels::levelDefinition(1), desktop, sound);
        if (!withSwitch)
            delete form.cmdSuono;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the maze window is not shown");
        return form.grab().toImage();
    };
    const QImage without = picture(false), with = picture(true);
    QCOMPARE(with.size(), QSize(690, 527));
    QCOMPARE(with.size(), without.size());
    int inside = 0, outside = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ++(QRect(658, 2, 28, 28).contains(x, y) ? inside : outside);
    QCOMPARE(outside, 0);
    QVERIFY(inside > 100);  // the speaker is there
}

void SoundSwitchTest::settingsGiveTheSavedChoiceOrTheDefault_data()
{
    QTest::addColumn<QByteArray>("contents");  // of the settings file; "<dir>": a directory there
    QTest::addColumn<bool>("soundOn");
    QTest::newRow("no file") << QByteArray() << true;
    QTest::newRow("saved off") << QByteArray("[General]\nsuono=false\n") << false;
    QTest::newRow("saved on") << QByteArray("[General]\nsuono=true\n") << true;
    QTest::newRow("nonsense value") << QByteArray("[General]\nsuono=forse\n") << true;
    QTest::newRow("a list for a value") << QByteArray("[General]\nsuono=false, true\n") << true;
    QTest::newRow("binary junk") << QByteArray("\0\xff\xfe[\x01=\n\xc3", 9) << true;
    QTest::newRow("a directory") << QByteArray("<dir>") << true;
}

void SoundSwitchTest::settingsGiveTheSavedChoiceOrTheDefault()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, soundOn);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("labirinti.ini"));
    if (contents == "<dir>") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("labirinti.ini")));
    } else if (!contents.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    QCOMPARE(platform::Preferences(path).soundOn(), soundOn);
}

void SoundSwitchTest::choiceIsKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("labirinti.ini"));
    platform::Preferences(path).setSoundOn(false);
    QCOMPARE(platform::Preferences(path).soundOn(), false);
    platform::Preferences(path).setSoundOn(true);
    QCOMPARE(platform::Preferences(path).soundOn(), true);
}

void SoundSwitchTest::environmentStartsSilent()
{
    QTemporaryDir dir;
    const platform::Preferences on(dir.filePath(QStringLiteral("labirinti.ini")));
    qputenv("LABIRINTI_SOUND", "0");
    QCOMPARE(platform::soundOnAtStart(on), false);
    qputenv("LABIRINTI_SOUND", "1");
    QCOMPARE(platform::soundOnAtStart(on), true);
    qunsetenv("LABIRINTI_SOUND");
    QCOMPARE(platform::soundOnAtStart(on), true);
}

QTEST_MAIN(SoundSwitchTest)
#include "tst_soundswitch.moc"
