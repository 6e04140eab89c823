/*
 * Checks three helpers of app by what they return, without opening a window or starting a second
 * process. The zoom test models Qt's scaling as a small product, hands the ratio it gets to
 * restartFactor and works the product again. The maze test feeds restartArguments straight into
 * readCommandLine, so the writer and the reader must agree on each argument.
 */
#include <QTest>
#include <algorithm>

#include "app/commandline.h"
#include "app/scaledstart.h"

Q_DECLARE_METATYPE(levels::Language)

// The public full screen's reckoning: the factor written for a new start, the variable's entry,
// and the command line that brings the same maze back.
class ScaledStartTest : public QObject {
    Q_OBJECT
private slots:
    void twoStartsReachTheZoom_data();
    void twoStartsReachTheZoom();
    void entryPlacesTheScreen_data();
    void entryPlacesTheScreen();
    void newStartOpensTheSameMaze_data();
    void newStartOpensTheSameMaze();
};

void ScaledStartTest::twoStartsReachTheZoom_data()
{
    // Qt's ratio is the platform's x QT_SCALE_FACTOR x the screen's factor (QT_SCREEN_SCALE_FACTORS
    // or the DPI's); a factor below 1 in the variable counts as 1 on Qt 6.8.
    QTest::addColumn<qreal>("platform");
    // In each row zoom over platform stays above 1, so a factor can reach the zoom. At a platform
    // ratio of 2 a zoom of 1.5 would need 0.75, which counts as 1 and leaves the ratio at 2.
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("X, 1920x1080") << 1.0 << 1920.0 / 690;
    QTest::newRow("X, 1366x768") << 1.0 << 768.0 / 527;
    QTest::newRow("X, 3840x2160") << 1.0 << 2160.0 / 527;
    QTest::newRow("a platform ratio of 2, 2560x1440") << 2.0 << 1440.0 / 527;
    QTest::newRow("a platform ratio of 1.25, 1920x1080") << 1.25 << 1080.0 / 527;
}

void ScaledStartTest::twoStartsReachTheZoom()
{
    QFETCH(qreal, platform);
    QFETCH(qreal, zoom);
    // The first start writes the zoom itself, QT_SCALE_FACTOR 1, whatever the desktop had.
    qreal factor = zoom;
    qreal ratio = platform * std::max(1.0, factor);
    // With a platform ratio of 1 the first start is already exact and this is skipped. At 2 the
    // zoom 2.732 gives 5.465, so the new factor has to come out as 1.366.
    if (qAbs(ratio - zoom) > 0.0005) {
        factor = app::restartFactor(zoom, ratio, factor);
        ratio = platform * std::max(1.0, factor);
    }
    QVERIFY2(qAbs(ratio - zoom) < 1e-9, qPrintable(QString::number(ratio)));
}

void ScaledStartTest::entryPlacesTheScreen_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QByteArray>("entry");
    // place counts from 0: a screen before it gets a 1, and nothing is written for those after it.
    QTest::newRow("the first screen") << 0 << QByteArray("2.5");
    QTest::newRow("the third screen") << 2 << QByteArray("1;1;2.5");
}

void ScaledStartTest::entryPlacesTheScreen()
{
    QFETCH(int, place);
    QFETCH(QByteArray, entry);
    QCOMPARE(app::screenFactorsEntry(place, 2.5), entry);
}

void ScaledStartTest::newStartOpensTheSameMaze_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("level");
    QTest::addColumn<levels::Language>("language");
    QTest::addColumn<bool>("plan");
    QTest::newRow("the second maze, full screen") << 2 << "" << "it" << true << 2 << levels::Language::Italian << false;
    QTest::newRow("maze 4711 in the window") << 4711 << "" << "uk" << false << 4711 << levels::Language::Ukrainian << false;
    // With a file the number handed in is 0, yet the level read back has to be 1.
    QTest::newRow("a teacher's file") << 0 << "castello.txt" << "en" << true << 1 << levels::Language::English << false;
    // Taken for an option, this name would turn on the full screen, which the row expects off.
    QTest::newRow("a file named like an option") << 0 << "--fullscreen" << "de" << false << 1
                                                 << levels::Language::German << false;
    QTest::newRow("maze 4711 in the plan mode, full screen") << 4711 << "" << "it" << true << 4711
                                                             << levels::Language::Italian << true;
}

void ScaledStartTest::newStartOpensTheSameMaze()
{
    QFETCH(int, number);
    QFETCH(QString, file);
    QFETCH(QString, code);
    QFETCH(bool, fullScreen);
    QFETCH(int, level);
    QFETCH(levels::Language, language);
    QFETCH(bool, plan);
    // Italian goes in as the second argument, so the uk, en and de rows are the ones that show the
    // language comes from the arguments.
    const app::CommandLine read = app::readCommandLine(
        app::restartArguments(QStringLiteral("labirinti"), number, file, code, fullScreen, plan), levels::Language::Italian);
    QVERIFY2(!read.exitStatus, qPrintable(read.standardError));
    QCOMPARE(read.options.task, app::Options::Task::Play);
    QCOMPARE(read.options.mazeFile, file);
    QCOMPARE(read.options.level, level);
    QCOMPARE(read.options.fullscreen, fullScreen);
    QCOMPARE(read.options.language, std::optional<levels::Language>(language));
    QCOMPARE(read.options.plan, plan);
}

QTEST_GUILESS_MAIN(ScaledStartTest)
#include "tst_scaledstart.moc"
