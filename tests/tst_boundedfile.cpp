// The one reader of a file from outside: a regular file, whole, up to its limit; a fifo, a
// directory or a device refused at once, also behind a link; a file larger than the limit,
// however it says its size, refused without being read whole; a read cut by a signal goes on.

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/boundedfile.h"

// The test program is linked with --wrap=read: the reader's read goes through here, and fails
// with EINTR as many times as asked before it reads.
namespace {
int interruptions = 0;
int interrupted = 0;
}  // namespace

extern "C" ssize_t __real_read(int fd, void *buffer, size_t size);
extern "C" ssize_t __wrap_read(int fd, void *buffer, size_t size)
{
    if (interruptions > 0) {
        --interruptions;
        ++interrupted;
        errno = EINTR;
        return -1;
    }
    return __real_read(fd, buffer, size);
}

namespace {

using files::ReadFailure;
using files::ReadFault;

constexpr std::size_t limit = 64;

QString describe(const std::variant<std::string, ReadFailure> &read)
{
    if (const auto *text = std::get_if<std::string>(&read))
        return QStringLiteral("read %1 bytes").arg(text->size());
    switch (std::get<ReadFailure>(read).fault) {
    case ReadFault::Missing:
        return QStringLiteral("missing");
    case ReadFault::Unreadable:
        return QStringLiteral("unreadable");
    case ReadFault::NotRegular:
        return QStringLiteral("not regular");
    case ReadFault::TooBig:
        return QStringLiteral("too big");
    }
    return {};
}

}  // namespace

class BoundedFileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write(QStringLiteral("small"), QByteArray(10, 'a'));
        write(QStringLiteral("empty"), {});
        write(QStringLiteral("at the limit"), QByteArray(limit, 'b'));
        write(QStringLiteral("one past"), QByteArray(limit + 1, 'c'));
        // 8 GB that take no room on the disk: the size alone refuses it.
        QFile huge(path(QStringLiteral("huge")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(8LL * 1024 * 1024 * 1024));
        huge.close();
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
        link(QStringLiteral("small"), QStringLiteral("link to small"));
        link(QStringLiteral("fifo"), QStringLiteral("link to fifo"));
        link(QStringLiteral("folder"), QStringLiteral("link to folder"));
        link(QStringLiteral("gone"), QStringLiteral("link to nothing"));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("link to device"))));
    }

    void eachKindOfFileGetsItsAnswerAtOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("answer");
        QTest::newRow("small") << path(QStringLiteral("small")) << QStringLiteral("read 10 bytes");
        QTest::newRow("empty") << path(QStringLiteral("empty")) << QStringLiteral("read 0 bytes");
        QTest::newRow("at the limit") << path(QStringLiteral("at the limit")) << QStringLiteral("read 64 bytes");
        QTest::newRow("one past the limit") << path(QStringLiteral("one past")) << QStringLiteral("too big");
        QTest::newRow("8 GB") << path(QStringLiteral("huge")) << QStringLiteral("too big");
        QTest::newRow("fifo without a writer") << path(QStringLiteral("fifo")) << QStringLiteral("not regular");
        QTest::newRow("directory") << path(QStringLiteral("folder")) << QStringLiteral("not regular");
        QTest::newRow("device") << QStringLiteral("/dev/zero") << QStringLiteral("not regular");
        QTest::newRow("terminal") << QStringLiteral("/dev/tty") << QStringLiteral("not regular");
        QTest::newRow("missing") << path(QStringLiteral("gone")) << QStringLiteral("missing");
        QTest::newRow("inside a file") << path(QStringLiteral("small")) + QStringLiteral("/x") << QStringLiteral("unreadable");
        // A link is followed: what it leads to is checked.
        QTest::newRow("link to a file") << path(QStringLiteral("link to small")) << QStringLiteral("read 10 bytes");
        QTest::newRow("link to a fifo") << path(QStringLiteral("link to fifo")) << QStringLiteral("not regular");
        QTest::newRow("link to a folder") << path(QStringLiteral("link to folder")) << QStringLiteral("not regular");
        QTest::newRow("link to a device") << path(QStringLiteral("link to device")) << QStringLiteral("not regular");
        QTest::newRow("link to nothing") << path(QStringLiteral("link to nothing")) << QStringLiteral("missing");
        // The kernel's files say they are empty and are not: what is read counts, not the size.
        QTest::newRow("says 0 bytes, holds more") << QStringLiteral("/proc/self/maps") << QStringLiteral("too big");
    }

    void eachKindOfFileGetsItsAnswerAtOnce()
    {
        QFETCH(QString, file);
        QFETCH(QString, answer);
        QElapsedTimer clock;
        clock.start();
        const auto read = files::readBoundedFile(QFile::encodeName(file).constData(), limit);
        QCOMPARE(describe(read), answer);
        QVERIFY2(clock.elapsed() < 1000, "a read that waited");
    }

    void wholeContentsAreRead()
    {
        const auto read = files::readBoundedFile(QFile::encodeName(path(QStringLiteral("at the limit"))).constData(), limit);
        QCOMPARE(std::get<std::string>(read), std::string(limit, 'b'));
        // A file far past its stated size, read whole when the limit allows.
        const auto maps = files::readBoundedFile("/proc/self/maps", 1 << 20);
        QVERIFY(std::holds_alternative<std::string>(maps));
        QVERIFY(std::get<std::string>(maps).size() > limit);
    }

    void unreadableFileSaysWhy()
    {
        if (::geteuid() == 0)
            QSKIP("root reads any file");
        const QString locked = path(QStringLiteral("locked"));
        write(QStringLiteral("locked"), "x");
        QVERIFY(QFile::setPermissions(locked, {}));
        const auto read = files::readBoundedFile(QFile::encodeName(locked).constData(), limit);
        QCOMPARE(std::get<ReadFailure>(read), (ReadFailure{ReadFault::Unreadable, EACCES}));
    }

    void readCutBySignalGoesOn()
    {
        interruptions = 3;
        interrupted = 0;
        const auto read = files::readBoundedFile(QFile::encodeName(path(QStringLiteral("small"))).constData(), limit);
        QCOMPARE(interrupted, 3);
        QCOMPARE(describe(read), QStringLiteral("read 10 bytes"));
    }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void link(const QString &target, const QString &name) { QVERIFY(QFile::link(path(target), path(name))); }

    QTemporaryDir m_dir;
};

QTEST_MAIN(BoundedFileTest)
#include "tst_boundedfile.moc"
