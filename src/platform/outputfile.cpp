/*
 * Puts bytes on disk by filling a hidden temporary file and renaming it over the target, and sorts
 * errno values into a few kinds of failure. writeRegularFile looks at what stands at the path, has
 * writeTemporaryFile fill the new file beside it, looks again, then renames. An empty optional
 * from it means success; otherwise the WriteFailure tells the kind of fault, with errno where a
 * system call failed.
 */
#include "platform/outputfile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

WriteFailure fromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return {WriteFault::NoFolder, error};
    case EACCES:
    case EPERM:
    case EROFS:
        return {WriteFault::NotAllowed, error};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {WriteFault::NoRoom, error};
    default:
        return {WriteFault::Other, error};
    }
}

// What stands at the path, when it is not a regular file or nothing.
std::optional<WriteFailure> inTheWay(const struct stat &st)
{
    // Needs an st filled by lstat: stat follows links, so this test could never match.
    if (S_ISLNK(st.st_mode))
        return WriteFailure{WriteFault::Link};
    if (S_ISDIR(st.st_mode))
        return WriteFailure{WriteFault::Folder};
    if (S_ISFIFO(st.st_mode))
        return WriteFailure{WriteFault::Fifo};
    if (!S_ISREG(st.st_mode))
        return WriteFailure{WriteFault::Device};
    return std::nullopt;
}

// write may take fewer bytes than it is offered, so the loop goes on from there: if 4 of 10 are
// taken, the next call offers 6 from offset 4. Empty bytes succeed without a call.
bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 sets no errno, and the caller passes errno on as the error, where 0
            // would mean success.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

}  // namespace

std::optional<levels::TextId> faultText(WriteFault fault)
{
    using levels::TextId;
    switch (fault) {
    case WriteFault::NoName:
        return TextId::WriteNoName;
    case WriteFault::NoFolder:
        return TextId::WriteNoFolder;
    case WriteFault::Link:
        return TextId::WriteLink;
    case WriteFault::Fifo:
        return TextId::WriteFifo;
    case WriteFault::Folder:
        return TextId::WriteFolder;
    case WriteFault::Device:
        return TextId::WriteDevice;
    case WriteFault::NotAllowed:
        return TextId::WriteNotAllowed;
    case WriteFault::NoRoom:
        return TextId::WriteNoRoom;
    case WriteFault::Other:
        break;
    }
    return std::nullopt;
}

TemporaryFile writeTemporaryFile(const QString &folder, const QString &name, const QByteArray &bytes, unsigned mode,
                                 bool sync)
{
    TemporaryFile made;
    made.path = QFile::encodeName(folder + QStringLiteral("/.") + name + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(made.path.data(), O_CLOEXEC);
    if (fd < 0) {
        made.error = errno;
        return made;
    }
    made.made = true;
    bool written = ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && writeAll(fd, bytes) && (!sync || ::fsync(fd) == 0);
    // Saved before close and unlink, which may change errno. The chain above stops at the first
    // step that fails, so this is that step's error.
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(made.path.constData());
        made.error = error;
    }
    return made;
}

std::optional<WriteFailure> writeRegularFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return WriteFailure{WriteFault::NoName};
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    const bool exists = ::lstat(name.constData(), &st) == 0;
    // A missing folder gives ENOENT here too; it then comes back from mkostemp and is reported as
    // NoFolder.
    if (!exists && errno != ENOENT)
        return fromErrno(errno);
    if (exists) {
        if (auto problem = inTheWay(st))
            return problem;
        // A file its owner made read-only stays as it is, though the folder would let it be replaced.
        if (::access(name.constData(), W_OK) != 0)
            return fromErrno(errno);
    }
    const QFileInfo info(path);
    // A new file as the shell would make it: read and write for its owner, read for the others.
    const TemporaryFile temporary = writeTemporaryFile(info.path(), info.fileName(), bytes, exists ? (st.st_mode & 07777) : 0644, true);
    if (temporary.error)
        return fromErrno(temporary.error);
    const auto giveUp = [&](WriteFailure failure) {
        ::unlink(temporary.path.constData());
        return failure;
    };
    // Something else may have taken the name meanwhile, and is left alone.
    struct stat now {};
    // rename would replace a link or a fifo without a word, hence this second look. A name that is
    // gone by now is no obstacle.
    if (::lstat(name.constData(), &now) == 0) {
        if (auto problem = inTheWay(now))
            return giveUp(*problem);
    }
    if (::rename(temporary.path.constData(), name.constData()) != 0)
        return giveUp(fromErrno(errno));
    return std::nullopt;
}

}  // namespace platform
