#include <QTest>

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
    void entryNamesTheScreen_data();
    void entryNamesTheScreen();
    void newStartOpensTheSameMaze_data();
    void newStartOpensTheSameMaze();
};

void ScaledStartTest::twoStartsReachTheZoom_data()
{
    // Qt's ratio is k x the screen's factor: k the platform's ratio x QT_SCALE_FACTOR, the factor
    // QT_SCREEN_SCALE_FACTORS or the DPI's until one is written, which replaces it.
    QTest::addColumn<qreal>("k");
    QTest::addColumn<qreal>("desktopFactor");
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("plain 1920x1080") << 1.0 << 1.0 << 1920.0 / 690;
    QTest::newRow("QT_SCREEN_SCALE_FACTORS=2 on 1366x768") << 1.0 << 2.0 << 768.0 / 527;
    QTest::newRow("QT_SCALE_FACTOR=1.25 and factor 2 at 4K") << 1.25 << 2.0 << 2160.0 / 527;
    QTest::newRow("Xft.dpi 144 on 1366x768") << 1.0 << 1.5 << 768.0 / 527;
    QTest::newRow("a platform ratio of 2 at 2560x1440") << 2.0 << 1.0 << 1440.0 / 527;
}

void ScaledStartTest::twoStartsReachTheZoom()
{
    QFETCH(qreal, k);
    QFETCH(qreal, desktopFactor);
    QFETCH(qreal, zoom);
    // The first start does not know the desktop's factor and takes it for 1.
    qreal ratio = k * desktopFactor;
    qreal factor = 1;
    for (int start = 0; start < 2; ++start) {
        factor = app::restartFactor(zoom, ratio, factor);
        ratio = k * factor;
    }
    QVERIFY2(qAbs(ratio - zoom) < 1e-9, qPrintable(QString::number(ratio)));
}

void ScaledStartTest::entryNamesTheScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("an output") << "HDMI-1" << QByteArray("HDMI-1=2.5");
    QTest::newRow("no name") << "" << QByteArray("2.5");
    QTest::newRow("a name with =") << "a=b" << QByteArray("2.5");
    QTest::newRow("a name with ;") << "a;b" << QByteArray("2.5");
}

void ScaledStartTest::entryNamesTheScreen()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, entry);
    QCOMPARE(app::screenFactorsEntry(name, 2.5), entry);
}

void ScaledStartTest::newStartOpensTheSameMaze_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("level");
    QTest::addColumn<levels::Language>("language");
    QTest::newRow("the second maze, full screen") << 2 << "" << "it" << true << 2 << levels::Language::Italian;
    QTest::newRow("maze 4711 in the window") << 4711 << "" << "uk" << false << 4711 << levels::Language::Ukrainian;
    QTest::newRow("a teacher's file") << 0 << "castello.txt" << "en" << true << 1 << levels::Language::English;
    QTest::newRow("a file named like an option") << 0 << "--fullscreen" << "de" << false << 1
                                                 << levels::Language::German;
}

void ScaledStartTest::newStartOpensTheSameMaze()
{
    QFETCH(int, number);
    QFETCH(QString, file);
    QFETCH(QString, code);
    QFETCH(bool, fullScreen);
    QFETCH(int, level);
    QFETCH(levels::Language, language);
    const app::CommandLine read = app::readCommandLine(
        app::restartArguments(QStringLiteral("labirinti"), number, file, code, fullScreen), app::Language::Italian);
    QVERIFY2(!read.exitStatus, qPrintable(read.standardError));
    QCOMPARE(read.options.task, app::Options::Task::Play);
    QCOMPARE(read.options.mazeFile, file);
    QCOMPARE(read.options.level, level);
    QCOMPARE(read.options.fullscreen, fullScreen);
    QCOMPARE(read.options.language, std::optional<levels::Language>(language));
}

QTEST_GUILESS_MAIN(ScaledStartTest)
#include "tst_scaledstart.moc"
