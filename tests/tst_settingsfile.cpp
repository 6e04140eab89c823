/*
 * Puts a settings file into many awkward states, reads and writes one choice through SettingsFile,
 * and checks the answer, the complaint and what changed on disk. The main test describes the
 * folder's entries before the settings object exists and again afterwards, so a stray write shows
 * up as a difference between the two maps. Further tests check the exact bytes of a rewrite and
 * the words taken for on and off. The program has its own main because the user must be switched
 * before Qt Test starts, which the permission cases depend on.
 */
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/settingsfile.h"

using platform::SettingsFile;

namespace {

// What may not change: every entry under the test's folder (links not followed) and the devices
// a link points at.
using Snapshot = QMap<QString, QString>;

// Uses lstat, so a link is described as itself and not as its target. The inode reveals a file
// replaced by another, the time in nanoseconds a rewrite of the same size, and rdev an exchanged
// device node. Any failure reads as absent.
QString describe(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("absent");
    return QStringLiteral("mode %1 ino %2 size %3 rdev %4 mtime %5.%6")
        .arg(st.st_mode, 0, 8).arg(st.st_ino).arg(st.st_size).arg(st.st_rdev).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
}

Snapshot snapshot(const QString &root)
{
    Snapshot s;
    for (const char *device : {"/dev/zero", "/dev/null", "/dev/full"})
        s.insert(QString::fromLatin1(device), describe(QString::fromLatin1(device)));
    s.insert(root, describe(root));
    // Hidden brings in dot files, where a leftover temporary file could be, and System brings in
    // fifos and broken links. Without FollowSymlinks a linked folder is listed but not entered.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        s.insert(path, describe(path));
    }
    return s;
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(contents) == contents.size();
}

}  // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void hostilePlacesAreNeverWrittenThrough_data();
    void hostilePlacesAreNeverWrittenThrough();
    void rewriteKeepsWhatItDoesNotChange();
    void choicesReadInAnyCase_data();
    void choicesReadInAnyCase();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SettingsFileTest::init()
{
    // Qt Test calls init before each data row too, so every row gets an empty folder. The
    // assignment destroys the previous QTemporaryDir, which removes its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void SettingsFileTest::hostilePlacesAreNeverWrittenThrough_data()
{
    QTest::addColumn<QString>("place");   // what is at the settings file's path, set up below
    QTest::addColumn<QString>("read");    // the value of suono first read; "-": none
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("complains");  // one line on standard error
    QTest::addColumn<bool>("backup");     // the old file kept as labirinti.ini.bak

    QTest::newRow("no file") << "none" << "-" << true << false << false;
    QTest::newRow("saved lines") << "lines" << "false" << true << false << false;
    QTest::newRow("link to a regular file") << "link to file" << "false" << true << false << false;
    QTest::newRow("link to /dev/zero") << "/dev/zero" << "-" << false << true << false;
    QTest::newRow("link to /dev/null") << "/dev/null" << "-" << false << true << false;
    QTest::newRow("link to /dev/full") << "/dev/full" << "-" << false << true << false;
    QTest::newRow("fifo") << "fifo" << "-" << false << true << false;
    QTest::newRow("directory") << "directory" << "-" << false << true << false;
    // The folder is writable here, so the file could still be replaced by renaming another over
    // it; the row demands that its missing write permission is respected.
    QTest::newRow("file without write permission") << "read-only" << "false" << false << true << false;
    QTest::newRow("unreadable file") << "unreadable" << "-" << false << true << false;
    // The reverse case: the file may be written but its folder may not. The old value is still
    // read, yet saving must fail.
    QTest::newRow("read-only folder") << "read-only folder" << "false" << false << true << false;
    QTest::newRow("dangling link") << "dangling" << "-" << false << true << false;
    QTest::newRow("a file in the folder's place") << "file for folder" << "-" << false << true << false;
    QTest::newRow("no home") << "no home" << "-" << false << true << false;
    // In the last three rows the contents are unusable but the place is good: the choice is saved,
    // the old file is kept as backup, and a complaint is expected although saving worked.
    QTest::newRow("nested serialized variant") << "variant" << "-" << true << true << true;
    QTest::newRow("70 MB") << "huge" << "-" << true << true << true;
    QTest::newRow("not key=value lines") << "garbage" << "-" << true << true << true;
}

void SettingsFileTest::hostilePlacesAreNeverWrittenThrough()
{
    QFETCH(QString, place);
    QFETCH(QString, read);
    QFETCH(bool, saved);
    QFETCH(bool, complains);
    QFETCH(bool, backup);

    const QString root = m_dir->path();
    const QString folder = root + QStringLiteral("/config/girosfera");
    const QString path = folder + QStringLiteral("/labirinti.ini");
    const QString elsewhere = root + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(elsewhere));
    const QByteArray name = QFile::encodeName(path);
    const QByteArray lines("suono=false\n");
    if (place == u"lines") {
        QVERIFY(writeFile(path, lines));
    } else if (place == u"link to file") {
        QVERIFY(writeFile(elsewhere + QStringLiteral("/labirinti.ini"), lines));
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/labirinti.ini"), path));
    } else if (place.startsWith(u"/dev/")) {
        QVERIFY(QFile::link(place, path));
    } else if (place == u"fifo") {
        // Opening a fifo for reading normally waits until the other end is opened, which nobody
        // does here, so a plain open would hang the test.
        QCOMPARE(::mkfifo(name.constData(), 0644), 0);
    } else if (place == u"directory") {
        QVERIFY(QDir().mkpath(path));
    } else if (place == u"read-only") {
        QVERIFY(writeFile(path, lines));
        QCOMPARE(::chmod(name.constData(), 0444), 0);
    } else if (place == u"unreadable") {
        QVERIFY(writeFile(path, lines));
        QCOMPARE(::chmod(name.constData(), 0), 0);
    } else if (place == u"read-only folder") {
        QVERIFY(writeFile(path, lines));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    } else if (place == u"dangling") {
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/missing/labirinti.ini"), path));
    } else if (place == u"file for folder") {
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(writeFile(folder, lines));
    } else if (place == u"variant") {
        // QDataStream's list in a list, 300,000 deep: what a serializing reader recurses into.
        QByteArray nested("[General]\nsuono=@Variant(");
        // Each round adds 8 bytes, 2.4 MB in all. The length is given because the bytes contain
        // zeros, at which a plain literal would be cut.
        for (int i = 0; i < 300000; ++i)
            nested += QByteArray("\0\0\0\x09\0\0\0\x01", 8);
        QVERIFY(writeFile(path, nested + ")\n"));
    } else if (place == u"huge") {
        QVERIFY(writeFile(path, lines));
        // Lengthens the file to 73,400,320 bytes without writing them. The first line is still
        // suono=false, yet the row expects no value to be read.
        QCOMPARE(::truncate(name.constData(), 70 * 1024 * 1024), 0);
    } else if (place == u"garbage") {
        QVERIFY(writeFile(path, QByteArray("\xff\xfe[[[\n=\x01")));
    }
    const Snapshot before = snapshot(root);

    SettingsFile file(place == u"no home" ? QString() : path);
    QElapsedTimer clock;
    clock.start();
    // The read comes first, because after setValue the object answers true whatever the disk
    // holds.
    const std::optional<QString> first = file.value(QStringLiteral("suono"));
    QCOMPARE(first.value_or(QStringLiteral("-")), read);
    QCOMPARE(file.setValue(QStringLiteral("suono"), QStringLiteral("true")), saved);
    // Whatever happened, the choice holds for the rest of the run.
    QCOMPARE(file.value(QStringLiteral("suono")), std::optional<QString>(QStringLiteral("true")));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

    QCOMPARE(!file.complaint().isEmpty(), complains);
    QVERIFY(!file.complaint().contains(u'\n'));
    // A choice that is not saved is told so, whatever the line says first.
    if (!saved)
        QVERIFY2(file.complaint().contains(QLatin1String("the choices last until the game ends")), qPrintable(file.complaint()));
    QCOMPARE(QFileInfo::exists(path + QStringLiteral(".bak")), backup);

    Snapshot after = snapshot(root);
    if (saved) {
        // Only the settings file, its backup and the folder holding them may have changed.
        const QString target = QFileInfo(path).canonicalFilePath();
        for (const QString &changed : {target, path + QStringLiteral(".bak"), QFileInfo(target).path()}) {
            // Permitted changes are undone in after: an entry known before gets its old
            // description back, a new one is dropped. With no file at first, labirinti.ini is
            // dropped and its folder's old time restored, and the rest must equal before.
            if (before.contains(changed))
                after.insert(changed, before.value(changed));
            else
                after.remove(changed);
        }
        QCOMPARE(SettingsFile(path).value(QStringLiteral("suono")), std::optional<QString>(QStringLiteral("true")));
        QVERIFY(QFileInfo(target).isFile());
    }
    // When nothing was saved no entry has been excused, so even a changed folder time, as from a
    // temporary file made and deleted, fails here.
    QCOMPARE(after, before);
    if (backup && place == u"huge")
        QCOMPARE(QFileInfo(path + QStringLiteral(".bak")).size(), qint64(70 * 1024 * 1024));
    ::chmod(QFile::encodeName(folder).constData(), 0755);  // so that the folder can go
}

void SettingsFileTest::rewriteKeepsWhatItDoesNotChange()
{
    const QString path = m_dir->filePath(QStringLiteral("labirinti.ini"));
    QVERIFY(writeFile(path, "# the family's choices\n[General]\nsuono=false\n\nlingua=it\n"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    SettingsFile file(path);
    QVERIFY(file.setValue(QStringLiteral("suono"), QStringLiteral("true")));
    QVERIFY(file.setValue(QStringLiteral("schermoIntero"), QStringLiteral("false")));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // suono is replaced on its own line and the new key goes to the end, while the comment, the
    // section, the blank line and lingua stay byte for byte.
    QCOMPARE(f.readAll(), QByteArray("# the family's choices\n[General]\nsuono=true\n\nlingua=it\nschermoIntero=false\n"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0640u);
    QCOMPARE(file.value(QStringLiteral("lingua")), std::optional<QString>(QStringLiteral("it")));
    QVERIFY(file.complaint().isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("labirinti.ini")});  // no temporary file left
}

void SettingsFileTest::choicesReadInAnyCase_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("choice");  // 1 on, 0 off, -1 none
    for (const char *off : {"0", "no", "off", "false", "FALSE", "Off", " No "})
        QTest::newRow(off) << QString::fromLatin1(off) << 0;
    for (const char *on : {"1", "yes", "on", "true", "TRUE", "On"})
        QTest::newRow(on) << QString::fromLatin1(on) << 1;
    // The whole text must be one of the words: "offf" and "false, true" begin like one and still
    // give none.
    for (const char *none : {"", "2", "forse", "false, true", "@Variant(\\0\\0\\0\\x1)", "offf"})
        QTest::newRow(none) << QString::fromLatin1(none) << -1;
}

void SettingsFileTest::choicesReadInAnyCase()
{
    QFETCH(QString, value);
    QFETCH(int, choice);
    const std::optional<bool> read = platform::readChoice(value);
    QCOMPARE(read ? int(*read) : -1, choice);
}

// As root, a write through a bad link could replace a device node of this machine, and a file
// without write permission would be written all the same: the cases run as nobody.
int main(int argc, char *argv[])
{
    // The groups go first and the user last, since after setuid the process may no longer change
    // its groups. The first failure ends the chain, and the program stops rather than run the
    // cases as root.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        std::perror("tst_settingsfile: cannot become nobody");
        return 1;
    }
    // A changed user makes the process undumpable, and LeakSanitizer then cannot stop its threads.
    ::prctl(PR_SET_DUMPABLE, 1);
    QCoreApplication app(argc, argv);
    SettingsFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsfile.moc"
