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

}  // namespace

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

std::optional<WriteFailure> writeRegularFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return WriteFailure{WriteFault::NoName};
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    const bool exists = ::lstat(name.constData(), &st) == 0;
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
    QByteArray temporary = QFile::encodeName(info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return fromErrno(errno);
    const auto giveUp = [&](WriteFailure failure) {
        ::unlink(temporary.constData());
        return failure;
    };
    // A new file as the shell would make it: read and write for its owner, read for the others.
    if (::fchmod(fd, exists ? (st.st_mode & 07777) : 0644) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return giveUp(fromErrno(error));
    }
    if (::close(fd) != 0)
        return giveUp(fromErrno(errno));
    // Something else may have taken the name meanwhile, and is left alone.
    struct stat now {};
    if (::lstat(name.constData(), &now) == 0) {
        if (auto problem = inTheWay(now))
            return giveUp(*problem);
    }
    if (::rename(temporary.constData(), name.constData()) != 0)
        return giveUp(fromErrno(errno));
    return std::nullopt;
}

}  // namespace platform
