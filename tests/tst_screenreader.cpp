// Whether a screen reader runs, as AT-SPI's bus launcher tells it on a session bus of the test's
// own: the accessibility bus alone is none; ScreenReaderEnabled set and cleared while the program
// runs is followed; set before, it is found at the first answer. Skipped without dbus-daemon or
// at-spi2-core's launcher.
#include "platform/screenreader.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

QString launcherPath()
{
    for (const char *p : {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"})
        if (QFile::exists(QLatin1String(p)))
            return QLatin1String(p);
    return {};
}

bool setStatus(const char *property, bool value)
{
    QDBusMessage set = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    set << QStringLiteral("org.a11y.Status") << QLatin1String(property) << QVariant::fromValue(QDBusVariant(value));
    return QDBusConnection::sessionBus().call(set, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
    QProcess bus, launcher;

private slots:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString launch = launcherPath();
        if (daemon.isEmpty() || launch.isEmpty())
            QSKIP("dbus-daemon or at-spi-bus-launcher is missing (Debian: dbus, at-spi2-core)");
        // Nothing of the real session's: the bus is the test's own, read before any use of it.
        bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                           QStringLiteral("--print-address=1")});
        QVERIFY(bus.waitForReadyRead(10000));
        const QByteArray address = bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        launcher.start(launch, {QStringLiteral("--launch-immediately")});
        QVERIFY(launcher.waitForStarted(5000));
        // Ready once it answers; then the accessibility bus is on, as an on-screen keyboard has it.
        QTRY_VERIFY_WITH_TIMEOUT(setStatus("IsEnabled", true), 10000);
        QVERIFY(setStatus("ScreenReaderEnabled", false));
    }
    void cleanupTestCase()
    {
        for (QProcess *p : {&launcher, &bus}) {
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
        }
    }

    void theAccessibilityBusAloneIsNoScreenReader()
    {
        platform::ScreenReaderWatch watch;
        QSignalSpy changed(&watch, &platform::ScreenReaderWatch::runningChanged);
        QVERIFY(setStatus("IsEnabled", false));
        QVERIFY(setStatus("IsEnabled", true));
        // Time for the first answer and both changes to come.
        QTest::qWait(500);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!watch.running());
    }

    void aScreenReaderStartingAndEndingIsFollowed()
    {
        platform::ScreenReaderWatch watch;
        QSignalSpy changed(&watch, &platform::ScreenReaderWatch::runningChanged);
        QTest::qWait(200);
        QVERIFY(setStatus("ScreenReaderEnabled", true));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 5000);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QVERIFY(watch.running());
        QVERIFY(setStatus("ScreenReaderEnabled", false));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 5000);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
        QVERIFY(!watch.running());
    }

    // Made while one runs: false at once (it never waits), true at the answer.
    void aScreenReaderAlreadyRunningIsFoundWithoutWaiting()
    {
        QVERIFY(setStatus("ScreenReaderEnabled", true));
        QElapsedTimer made;
        made.start();
        auto watch = std::make_unique<platform::ScreenReaderWatch>();
        const qint64 cost = made.nsecsElapsed();
        QVERIFY(!watch->running());
        QSignalSpy changed(watch.get(), &platform::ScreenReaderWatch::runningChanged);
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 5000);
        QVERIFY(watch->running());
        qInfo("made in %.3f ms, answered after %.3f ms", double(cost) / 1e6, double(made.nsecsElapsed()) / 1e6);
        QVERIFY(setStatus("ScreenReaderEnabled", false));
    }
};

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
