#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// A small file of `key=value` lines, read and written with care for what is not ours: only a
// regular file of at most maxSize bytes is read, opened without blocking (a fifo or a device in
// its place is never waited on nor read); it is written only where the path, after its symlinks,
// is a regular file that we may write or does not exist yet, through a temporary file in the same
// folder renamed over it, so a device or a link is never written through. A value that cannot be
// saved is kept for as long as this object lives. Whatever goes wrong is said once, in one line
// on standard error. Blank lines, comments (`#`, `;`) and section headers (`[General]`) are read
// past and kept as they are; a file that holds anything else is kept as NAME.bak before a new one
// is written.
class SettingsFile {
public:
    static constexpr qint64 maxSize = 64 * 1024;

    // An empty path: there is nowhere to keep the values (no home folder).
    explicit SettingsFile(QString path);

    std::optional<QString> value(const QString &key) const;
    // True when the value is in the file.
    bool setValue(const QString &key, const QString &value);

    QString path() const { return m_path; }
    // The line said on standard error, if any.
    QString complaint() const { return m_complaint; }

private:
    struct Contents {
        bool found = false;   // a regular file is there and was read
        bool parsed = true;   // every line is one we understand
        QStringList lines;    // as read, when parsed
        QHash<QString, QString> values;
    };
    Contents read(QString *problem) const;
    bool write(const Contents &before, const QString &key, const QString &value, QString *problem);
    void complain(const QString &problem) const;

    QString m_path;
    QHash<QString, QString> m_unsaved;
    mutable QString m_complaint;
};

// A choice read from a value: 1, yes, on, true are on; 0, no, off, false are off, in any case;
// anything else is no choice.
std::optional<bool> readChoice(const QString &value);

}  // namespace platform
