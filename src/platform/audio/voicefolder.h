#pragma once

// The parents' recordings: `<clip>.wav` in the voice folder, looked up again each time the clip
// is needed (one stat), so a file added, changed or removed while the game runs counts at once.
// Each file or folder skipped gets one line on standard error, once for as long as it stays so.

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <sys/types.h>
#include <vector>

namespace platform {

class VoiceFolder {
public:
    static constexpr double maxRecordedSeconds = 20.0;
    using Samples = std::vector<std::int16_t>;

    // `loudness`: the built-in voice's speech loudness, asked for when a recording is first read.
    VoiceFolder(QString folder, int rate, std::function<double()> loudness);

    // The recording of `clip` at the voice's rate and loudness; null when there is none, or when
    // it is refused (and said so).
    std::shared_ptr<const Samples> recording(const QString &clip);

private:
    // What a stat says of a file: when any of it changes, the file is read again.
    struct Version {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t modified = 0;  // nanoseconds
        bool operator==(const Version &) const = default;
    };
    struct Seen {
        Version version;
        std::shared_ptr<const Samples> samples;  // null: refused
    };
    void skip(const QString &path, const QString &why) const;

    QString m_folder;
    int m_rate;
    std::function<double()> m_loudness;
    QHash<QString, Seen> m_seen;
    QString m_folderProblem;  // the last one said about the folder itself
};

}  // namespace platform
