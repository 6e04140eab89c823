/*
 * Turns a clip's name into samples from a folder of WAV files and remembers the outcome for each
 * clip, together with the stat it came from. A call whose stat matches the remembered one returns
 * the kept pointer; otherwise the file is read, resampled, levelled and stored. A refusal is
 * stored too, as null.
 */
#include "platform/audio/voicefolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#include "platform/audio/loudness.h"
#include "platform/audio/wavfile.h"

namespace platform {

VoiceFolder::VoiceFolder(QString folder, int rate, std::function<double()> loudness)
    : m_folder(std::move(folder)), m_rate(rate), m_loudness(std::move(loudness))
{
}

void VoiceFolder::skip(const QString &path, const QString &why) const
{
    std::fprintf(stderr, "labirinti: %s skipped (%s): the built-in voice speaks instead\n",
                 qUtf8Printable(QDir::toNativeSeparators(path)), qUtf8Printable(why));
}

std::shared_ptr<const VoiceFolder::Samples> VoiceFolder::recording(const QString &clip)
{
    // An empty folder would make the path relative to the working directory, and a slash could
    // lead out of the folder.
    if (m_folder.isEmpty() || clip.isEmpty() || clip.contains(u'/') || clip.startsWith(u'='))
        return nullptr;
    const QString path = QDir(m_folder).filePath(clip + QLatin1String(".wav"));
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        // Kept now, because the lstat() below can overwrite errno.
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(name.constData(), &link) == 0) {
            // Said once for as long as the same link stays.
            const Version version{link.st_dev, link.st_ino, -1, link.st_mtim.tv_sec * 1'000'000'000LL + link.st_mtim.tv_nsec};
            // The size of -1 matches no real file, so a file put in the link's place is read.
            if (auto seen = m_seen.constFind(clip); seen == m_seen.cend() || !(seen->version == version))
                skip(path, QStringLiteral("a symbolic link to nothing"));
            m_seen.insert(clip, {version, nullptr});
            return nullptr;
        }
        // With the clip forgotten, a file that comes back is read afresh, even with the same stat.
        m_seen.remove(clip);
        // No file is no recording; a folder that cannot be searched or is not a folder is said once.
        QString problem;
        if (error == EACCES)
            problem = QStringLiteral("the folder cannot be read");
        else if (error == ENOTDIR)
            problem = QStringLiteral("not a folder");
        if (!problem.isEmpty() && problem != m_folderProblem)
            skip(m_folder, problem);
        m_folderProblem = problem;
        return nullptr;
    }
    m_folderProblem.clear();
    const Version version{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec};
    // May be null: a refused file is neither read nor reported again until its stat changes.
    if (auto seen = m_seen.constFind(clip); seen != m_seen.cend() && seen->version == version)
        return seen->samples;
    QString why;
    std::shared_ptr<const Samples> samples;
    if (auto pcm = loadWavFile(path, maxRecordedSeconds, &why)) {
        auto levelled = std::make_shared<Samples>(resampled(*pcm, m_rate));
        bringToLoudness(*levelled, m_rate, m_loudness ? m_loudness() : 0.0);
        samples = std::move(levelled);
    } else {
        skip(path, why);
    }
    // The stat was taken before the read, so a file replaced in between has a different version at
    // the next call.
    m_seen.insert(clip, {version, samples});
    return samples;
}

}  // namespace platform
