/*
 * Checks how a voice take is judged and how it is kept as a WAV file in a folder. Generated tones
 * and silence go to judgeTake, while takes built by takeOf go through saveRecording and are read
 * back as samples or raw bytes. The storage tests work in a temporary folder of their own and also
 * look at inodes and file types, to tell a replaced file from one left alone. main gives up root
 * before any test runs.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/audio/loudness.h"
#include "platform/audio/wavfile.h"
#include "platform/microphone.h"
#include "platform/voicerecording.h"

using platform::Take;
using platform::TakeVerdict;
using Samples = std::vector<std::int16_t>;

// QtTest keeps the values of a column as metatypes, so the sample vector and the verdict have to
// be declared before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Samples)
Q_DECLARE_METATYPE(TakeVerdict)

namespace {

// Shared by the tones and the takes, so lengths in seconds agree: 2 seconds are 44,100 samples.
constexpr int rate = 22'050;

// A tone of `amplitude` (full scale 1; above 1 it is clipped at the rails, as a microphone
// driven too hard is) for `seconds`.
Samples tone(double amplitude, double seconds, double hz = 440)
{
    // The cast drops a fraction of a sample; 1.5 seconds give 33,075.
    Samples s(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double v = amplitude * 32767.0 * std::sin(2 * M_PI * hz * double(i) / rate);
        // The clamp must come before the cast: at amplitude 3 the peak is 98,301, which 16 bits
        // cannot hold, and converting such a double is undefined.
        s[i] = std::int16_t(std::clamp(v, -32768.0, 32767.0));
    }
    return s;
}

// Marks the samples as good without judging them, so the storage tests do not depend on judgeTake.
Take takeOf(Samples samples)
{
    Take take;
    take.rate = rate;
    take.samples = std::move(samples);
    take.verdict = TakeVerdict::Good;
    return take;
}

// A file that cannot be opened reads as empty, which fails against the non-empty bytes the tests
// expect.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class VoiceRecordingTest : public QObject {
    Q_OBJECT
private slots:
    void takesAreJudged_data();
    void takesAreJudged();
    void aSavedTakeReadsBackAsTheGameReadsIt();
    void aSavedTakeReplacesTheOldOneWhole();
    void whatIsNotARegularFileIsLeftAlone_data();
    void whatIsNotARegularFileIsLeftAlone();
};

void VoiceRecordingTest::takesAreJudged_data()
{
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<TakeVerdict>("verdict");
    QTest::newRow("nothing") << Samples{} << TakeVerdict::Silent;
    QTest::newRow("silence") << Samples(rate * 2, 0) << TakeVerdict::Silent;
    QTest::newRow("a room's hum, -40 dB") << tone(0.01, 2, 50) << TakeVerdict::Silent;
    QTest::newRow("a voice at half scale") << tone(0.5, 2) << TakeVerdict::Good;
    // Decibels against full scale: 20 log10(0.063) is about -24, while the hum's 0.01 is -40 and
    // must count as silence.
    QTest::newRow("a quiet voice, -24 dB") << tone(0.063, 2) << TakeVerdict::Good;
    // Its crests touch full scale one sample at a time: loud, not clipped.
    QTest::newRow("a tone at full scale") << tone(1.0, 2) << TakeVerdict::Good;
    // Everything above a third of the sine is cut flat, which at 440 Hz leaves about 20 samples in
    // a row at the rail in each half wave.
    QTest::newRow("a tone driven past full scale") << tone(3.0, 2) << TakeVerdict::Clipped;
    // Two runs of four samples at the upper rail are still forgiven; the third run added below, at
    // the lower rail, tips the verdict.
    Samples twoCrests = tone(0.5, 2);
    for (std::size_t at : {1000u, 20000u})
        std::fill_n(twoCrests.begin() + long(at), 4, std::int16_t(32767));
    QTest::newRow("two clipped crests in a voice") << twoCrests << TakeVerdict::Good;
    Samples threeCrests = twoCrests;
    std::fill_n(threeCrests.begin() + 30000, 4, std::int16_t(-32768));
    QTest::newRow("three clipped crests") << threeCrests << TakeVerdict::Clipped;
    Samples loudBurst = Samples(rate * 2, 0);
    // 0.2 seconds, about 4,410 samples, copied in at the one second mark. The silence around it
    // must not hide the clipping.
    const Samples burst = tone(3.0, 0.2);
    std::copy(burst.begin(), burst.end(), loudBurst.begin() + rate);
    QTest::newRow("silence but for a clipped burst") << loudBurst << TakeVerdict::Clipped;
}

void VoiceRecordingTest::takesAreJudged()
{
    QFETCH(Samples, samples);
    QFETCH(TakeVerdict, verdict);
    QCOMPARE(platform::judgeTake(samples, rate), verdict);
}

void VoiceRecordingTest::aSavedTakeReadsBackAsTheGameReadsIt()
{
    QTemporaryDir home;
    // voce/en/ under a voce/ that is not there yet: both are made.
    const QString folder = home.filePath(QStringLiteral("voce/en"));
    const Samples samples = tone(0.3, 1.5);
    // Asking before the folder exists must simply say no.
    QVERIFY(!platform::hasRecording(folder, QStringLiteral("bruciato")));
    // An empty optional means success; a failure would carry its reason.
    QCOMPARE(platform::saveRecording(folder, QStringLiteral("bruciato"), takeOf(samples)), std::nullopt);
    QVERIFY(platform::hasRecording(folder, QStringLiteral("bruciato")));
    QString why;
    const auto read = platform::loadWavFile(folder + QStringLiteral("/bruciato.wav"), 20.0, &why);
    QVERIFY2(read, qPrintable(why));
    QCOMPARE(read->rate, rate);
    // Compared sample by sample: the 16-bit values must come back unchanged.
    QCOMPARE(read->samples, samples);
    // Nothing but the recording is left in the folder: no temporary file.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("bruciato.wav")});
    QVERIFY(platform::deleteRecording(folder, QStringLiteral("bruciato")));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/bruciato.wav")));
    // Deleting again reports false, since nothing was there to remove.
    QVERIFY(!platform::deleteRecording(folder, QStringLiteral("bruciato")));
}

void VoiceRecordingTest::aSavedTakeReplacesTheOldOneWhole()
{
    QTemporaryDir home;
    const QString folder = home.path();
    QCOMPARE(platform::saveRecording(folder, QStringLiteral("uscita"), takeOf(tone(0.3, 1))), std::nullopt);
    const QString path = folder + QStringLiteral("/uscita.wav");
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
    // Shorter than the first take and of another pitch, so a leftover tail of the old file would
    // show in the byte comparison.
    const Samples second = tone(0.2, 0.5, 880);
    QCOMPARE(platform::saveRecording(folder, QStringLiteral("uscita"), takeOf(second)), std::nullopt);
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    // A new file took the name: a game reading the old one meanwhile read it whole.
    QVERIFY(before.st_ino != after.st_ino);
    QCOMPARE(contents(path), platform::wavBytes(second, rate));
}

void VoiceRecordingTest::whatIsNotARegularFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a symbolic link to a file") << "link";
    QTest::newRow("a symbolic link to nothing") << "dangling";
    QTest::newRow("a fifo") << "fifo";
    QTest::newRow("a folder") << "folder";
}

// Puts something other than a regular file under the recording's name, then checks that looking,
// saving and deleting all decline and leave it as it was.
void VoiceRecordingTest::whatIsNotARegularFileIsLeftAlone()
{
    QFETCH(QString, kind);
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("voce"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = home.filePath(QStringLiteral("someone-elses.wav"));
    const QByteArray theirs = "not ours to change";
    {
        // The inner scope closes the file, so its bytes are written out before anything reads them
        // through the link or directly.
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(theirs);
    }
    const QString path = folder + QStringLiteral("/bruciato.wav");
    const QByteArray name = QFile::encodeName(path);
    if (kind == u"link")
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), name.constData()), 0);
    else if (kind == u"dangling")
        QCOMPARE(::symlink("/nowhere/at/all.wav", name.constData()), 0);
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(path));
    struct stat before {};
    // lstat looks at the link itself; stat would follow it to the target and fail on the dangling
    // one.
    QCOMPARE(::lstat(name.constData(), &before), 0);

    // Even a link to an existing file does not count as a recording.
    QVERIFY(!platform::hasRecording(folder, QStringLiteral("bruciato")));
    // Refused at once (a fifo never blocks the window), with the reason.
    QVERIFY(platform::saveRecording(folder, QStringLiteral("bruciato"), takeOf(tone(0.3, 1))).has_value());
    QVERIFY(!platform::deleteRecording(folder, QStringLiteral("bruciato")));

    struct stat after {};
    QCOMPARE(::lstat(name.constData(), &after), 0);
    // The same inode and type mean the entry was neither replaced nor removed and made anew.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    // Guards the link case: a save that followed the link would have overwritten the target.
    QCOMPARE(contents(target), theirs);
    // Nothing else was left in the folder.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("bruciato.wav")});
}

// As root, a write through a bad link could replace a device node of this machine: the cases run
// as nobody.
int main(int argc, char *argv[])
{
    // The order is fixed: groups and group id can be changed only while still root, so setuid
    // comes last. An ordinary user skips all three, and a failure of one stops the program before
    // any test touches a file.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        std::perror("tst_voicerecording: cannot become nobody");
        return 1;
    }
    ::prctl(PR_SET_DUMPABLE, 1);
    QCoreApplication app(argc, argv);
    VoiceRecordingTest test;
    // qExec returns the number of failed tests, so the exit status is 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_voicerecording.moc"
