/*
 * Reads and rewrites a file of key=value lines, and holds in memory the choices that could not be
 * saved. Looking up a value tries those unsaved choices first, then reads the file afresh. Setting
 * one reads the file, merges the new value and the unsaved ones into its lines, and swaps the
 * result in through a temporary file and a rename; a failed save leaves the choice in memory for
 * the next attempt. Comments, blank lines and section headers survive a rewrite of a file that
 * could be parsed.
 */
#include "platform/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "files/boundedfile.h"
#include "platform/outputfile.h"

namespace platform {
namespace {

QByteArray native(const QString &path) { return QFile::encodeName(path); }

// Call it before anything else can change errno.
QString lastError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// True for lines that hold no setting: read() skips them and write() never matches a key in them,
// so "#suono=true" stays a comment.
bool isKept(const QString &line)
{
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(u'#') || t.startsWith(u';') || (t.startsWith(u'[') && t.endsWith(u']'));
}

// One key that does not match, such as "1a" or "a-b", makes read() reject the whole file.
const QRegularExpression &keyPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_.]*$"));
    return pattern;
}

}  // namespace

// Case and outer spaces do not count: " On " is true. Anything else, such as "2" or an empty
// value, gives nothing, which leaves the default to the caller.
std::optional<bool> readChoice(const QString &value)
{
    const QString v = value.trimmed().toLower();
    if (v == u"1" || v == u"yes" || v == u"on" || v == u"true")
        return true;
    if (v == u"0" || v == u"no" || v == u"off" || v == u"false")
        return false;
    return std::nullopt;
}

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

// Leaves *problem untouched when there is nothing to report, so callers pass an empty string and
// test it afterwards.
SettingsFile::Contents SettingsFile::read(QString *problem) const
{
    Contents c;
    if (m_path.isEmpty())
        return c;
    // Such a file is never written either: the line says so at once.
    const QString notRegular = QStringLiteral("is not a regular file: the choices last until the game ends");
    auto read = files::readBoundedFile(native(m_path).constData(), static_cast<std::size_t>(maxSize));
    if (auto *failure = std::get_if<files::ReadFailure>(&read)) {
        switch (failure->fault) {
        // A file not made yet is no problem to report.
        case files::ReadFault::Missing:
            break;
        case files::ReadFault::Unreadable:
            *problem = QStringLiteral("cannot be read (%1): the choices last until the game ends")
                           .arg(QString::fromLocal8Bit(std::strerror(failure->error)));
            break;
        case files::ReadFault::NotRegular:
            *problem = notRegular;
            break;
        case files::ReadFault::TooBig:
            // Found but not parsed: write() then moves the file aside, as it does one with bad
            // lines.
            c.found = true;
            c.parsed = false;
            *problem = QStringLiteral("is larger than %1 KB: it is kept as %2.bak when a choice is saved")
                           .arg(maxSize / 1024)
                           .arg(QFileInfo(m_path).fileName());
            break;
        }
        return c;
    }
    c.found = true;
    const std::string &data = std::get<std::string>(read);

    // Stateless makes a sequence cut off at the end of the data an error instead of the start of
    // more input. The decoding happens on conversion to QString, so hasError() is asked only after
    // that.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(QByteArrayView(data.data(), static_cast<qsizetype>(data.size())));
    c.parsed = !utf8.hasError() && !text.contains(QChar(0));
    if (c.parsed) {
        c.lines = text.split(u'\n');
        // "a=1\n" splits into "a=1" and an empty string. Without this, each save would add a blank
        // line, as write() puts the last newline back itself.
        if (!c.lines.isEmpty() && c.lines.constLast().isEmpty())
            c.lines.removeLast();  // the end of the last line
        for (QString &line : c.lines) {
            // This changes the kept line too, so a file with CRLF ends is saved with plain
            // newlines.
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (isKept(line))
                continue;
            // The first '=' divides the line: "a=b=c" is key "a" with value "b=c". When a key is
            // repeated, the last line wins.
            const qsizetype equals = line.indexOf(u'=');
            const QString key = line.left(equals).trimmed();
            if (equals < 0 || !keyPattern().match(key).hasMatch()) {
                c.parsed = false;
                break;
            }
            c.values.insert(key, line.mid(equals + 1).trimmed());
        }
    }
    if (!c.parsed) {
        c.lines.clear();
        c.values.clear();
        *problem = QStringLiteral("is not made of key=value lines: it is kept as %1.bak when a choice is saved")
                       .arg(QFileInfo(m_path).fileName());
    }
    return c;
}

std::optional<QString> SettingsFile::value(const QString &key) const
{
    // The file may still hold an older value for this key, so the unsaved one goes first.
    if (const auto unsaved = m_unsaved.constFind(key); unsaved != m_unsaved.constEnd())
        return *unsaved;
    QString problem;
    const Contents c = read(&problem);
    complain(problem);
    if (const auto found = c.values.constFind(key); found != c.values.constEnd())
        return *found;
    return std::nullopt;
}

bool SettingsFile::setValue(const QString &key, const QString &value)
{
    QString readProblem;
    const Contents before = read(&readProblem);
    QString problem;
    if (write(before, key, value, &problem)) {
        m_unsaved.clear();  // written with the rest
        return true;
    }
    // A later save of any key takes this one along: if "suono" fails now and "lingua" succeeds
    // next, both are written.
    m_unsaved.insert(key, value);
    complain(QStringLiteral("%1: the choices last until the game ends").arg(problem));
    return false;
}

bool SettingsFile::write(const Contents &before, const QString &key, const QString &value, QString *problem)
{
    if (m_path.isEmpty()) {
        *problem = QStringLiteral("there is no home folder to keep the settings in");
        return false;
    }
    // Where the path leads, after its symlinks: a regular file that may be written, or nothing yet.
    QString target = m_path;
    struct stat st {};
    // A rename onto the link would replace the link itself, so the file it leads to becomes the
    // target.
    if (::lstat(native(m_path).constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char *real = ::realpath(native(m_path).constData(), nullptr);
        if (real == nullptr) {
            *problem = QStringLiteral("is a link to nothing");
            return false;
        }
        target = QFile::decodeName(real);
        std::free(real);
    }
    const QByteArray targetName = native(target);
    const bool exists = ::stat(targetName.constData(), &st) == 0;
    if (!exists && errno != ENOENT) {
        *problem = QStringLiteral("cannot be written (%1)").arg(lastError());
        return false;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        *problem = QStringLiteral("is not a regular file");
        return false;
    }
    // A file that is there but was not found by read() has contents nobody has seen, and replacing
    // it would lose them.
    if (exists && (::access(targetName.constData(), W_OK) != 0 || !before.found)) {
        *problem = QStringLiteral("may not be written");
        return false;
    }
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    if (!exists && !QDir().mkpath(folder)) {
        *problem = QStringLiteral("cannot have its folder %1").arg(folder);
        return false;
    }

    QStringList lines = before.parsed ? before.lines : QStringList();
    QHash<QString, QString> changes = m_unsaved;
    // Inserted last, so it overrides an unsaved value of the same key.
    changes.insert(key, value);
    for (auto change = changes.constBegin(); change != changes.constEnd(); ++change) {
        bool replaced = false;
        // No stop at the first match: read() takes the last of repeated keys, so an old value
        // further down would win over the new one.
        for (QString &line : lines) {
            if (!isKept(line) && line.left(line.indexOf(u'=')).trimmed() == change.key()) {
                line = change.key() + u'=' + change.value();
                replaced = true;
            }
        }
        if (!replaced)
            lines << change.key() + u'=' + change.value();
    }

    const TemporaryFile temporary = writeTemporaryFile(folder, info.fileName(), (lines.join(u'\n') + u'\n').toUtf8(),
                                                       exists ? (st.st_mode & 07777) : 0644, false);
    // The made flag tells a folder that accepts no new file from a failure while filling it.
    if (temporary.error) {
        const QString why = QString::fromLocal8Bit(std::strerror(temporary.error));
        *problem = temporary.made ? QStringLiteral("cannot be written (%1)").arg(why)
                                  : QStringLiteral("cannot be written in %1 (%2)").arg(folder, why);
        return false;
    }
    // Callers build the reason, errno included, before the unlink here can change errno.
    const auto giveUp = [&](const QString &why) {
        ::unlink(temporary.path.constData());
        *problem = why;
        return false;
    };
    // Just before the rename: still a regular file, or still nothing.
    struct stat now {};
    const bool stillThere = ::lstat(targetName.constData(), &now) == 0;
    // A file that appeared meanwhile was never read, and its lines are not in the new one.
    if (stillThere != exists || (stillThere && !S_ISREG(now.st_mode)))
        return giveUp(QStringLiteral("changed while it was written"));
    if (exists && !before.parsed) {
        // Placed beside the real target but named after m_path, which differ when m_path is a
        // link. An earlier .bak is replaced.
        const QByteArray backup = native(folder + u'/' + QFileInfo(m_path).fileName() + QStringLiteral(".bak"));
        if (::rename(targetName.constData(), backup.constData()) != 0)
            return giveUp(QStringLiteral("cannot be kept as %1.bak (%2)").arg(QFileInfo(m_path).fileName(), lastError()));
    }
    if (::rename(temporary.path.constData(), targetName.constData()) != 0)
        return giveUp(QStringLiteral("cannot be written (%1)").arg(lastError()));
    return true;
}

void SettingsFile::complain(const QString &problem) const
{
    // One line per object, for the first problem: value() reads the file at each call and would
    // otherwise repeat it.
    if (problem.isEmpty() || !m_complaint.isEmpty())
        return;
    m_complaint = m_path.isEmpty() ? QStringLiteral("labirinti: %1.").arg(problem)
                                   : QStringLiteral("labirinti: the settings file %1 %2.").arg(m_path, problem);
    std::fprintf(stderr, "%s\n", m_complaint.toLocal8Bit().constData());
}

}  // namespace platform
