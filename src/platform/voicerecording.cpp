/*
 * Packs recorded samples into a WAV file named after its clip, finds, saves and deletes such
 * files, and opens the microphone through a symbol looked up in the sound module. Checking, saving
 * and deleting share recordingPath, so they agree on one file per clip. No state is kept between
 * calls: whether a recording exists is asked of the disk each time.
 */
#include "platform/voicerecording.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/qtsound.h"

namespace platform {

std::unique_ptr<Microphone> openMicrophone(int rate)
{
    // The symbol is cast to MakeMicrophone, so that type must match the module's function exactly;
    // the caller owns what it returns.
    if (auto make = reinterpret_cast<MakeMicrophone>(soundModuleSymbol(makeMicrophoneSymbol)))
        return std::unique_ptr<Microphone>(make(rate));
    return nullptr;
}

QByteArray wavBytes(const std::vector<std::int16_t> &samples, int rate)
{
    // Two bytes a sample: three samples give 6 here, a RIFF size of 42 and a file of 50 bytes.
    const auto data = quint32(samples.size() * 2);
    QByteArray bytes;
    bytes.reserve(int(44 + data));
    const auto u32 = [&](quint32 v) { v = qToLittleEndian(v); bytes.append(reinterpret_cast<const char *>(&v), 4); };
    const auto u16 = [&](quint16 v) { v = qToLittleEndian(v); bytes.append(reinterpret_cast<const char *>(&v), 2); };
    bytes.append("RIFF", 4);
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
    u32(36 + data);
    bytes.append("WAVEfmt ", 8);
    u32(16);
    u16(1);  // integer PCM
    u16(1);  // mono
    u32(quint32(rate));
    u32(quint32(rate) * 2);
    u16(2);
    u16(16);
    bytes.append("data", 4);
    u32(data);
    for (std::int16_t s : samples)
        u16(quint16(s));
    return bytes;
}

QString recordingPath(const QString &folder, const QString &clip)
{
    return QDir(folder).filePath(clip + QStringLiteral(".wav"));
}

namespace {

bool regularFile(const QString &path)
{
    // lstat judges a link itself, not its target, so a link fails the test.
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

bool hasRecording(const QString &folder, const QString &clip)
{
    return !folder.isEmpty() && regularFile(recordingPath(folder, clip));
}

std::optional<WriteFailure> saveRecording(const QString &folder, const QString &clip, const Take &take)
{
    // A slash would make the name reach outside the folder or below it, so it is refused before
    // anything is created.
    if (folder.isEmpty() || clip.isEmpty() || clip.contains(u'/'))
        return WriteFailure{WriteFault::NoName, 0};
    // The folder, and voce/ above a language's own: made as a user's folders are.
    QDir().mkpath(folder);
    return writeRegularFile(recordingPath(folder, clip), wavBytes(take.samples, take.rate));
}

bool deleteRecording(const QString &folder, const QString &clip)
{
    if (folder.isEmpty() || clip.isEmpty() || clip.contains(u'/'))
        return false;
    const QString path = recordingPath(folder, clip);
    return regularFile(path) && ::unlink(QFile::encodeName(path).constData()) == 0;
}

}  // namespace platform
