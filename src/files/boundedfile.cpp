/*
 * Works in stages: stat by path, open, then fstat and a read loop on the descriptor. Failures up
 * to the open return at once; after it each branch stores its outcome in one variant, and the
 * close near the end comes before the only return. errno is picked up right where a call fails,
 * before a later call can overwrite it.
 */
#include "files/boundedfile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

ReadFailure failed(int error)
{
    return {error == ENOENT ? ReadFault::Missing : ReadFault::Unreadable, error};
}

}  // namespace

std::variant<std::string, ReadFailure> readBoundedFile(const char *path, std::size_t limit)
{
    struct stat before {};
    if (::stat(path, &before) != 0)
        return failed(errno);
    if (!S_ISREG(before.st_mode))
        return ReadFailure{ReadFault::NotRegular};
    if (static_cast<unsigned long long>(before.st_size) > limit)
        return ReadFailure{ReadFault::TooBig};
    int fd = -1;
    do
        fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return failed(errno);
    std::variant<std::string, ReadFailure> result;
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        result = failed(errno);
    } else if (!S_ISREG(now.st_mode) || now.st_dev != before.st_dev || now.st_ino != before.st_ino) {
        result = ReadFailure{ReadFault::NotRegular};
    } else if (static_cast<unsigned long long>(now.st_size) > limit) {
        result = ReadFailure{ReadFault::TooBig};
    } else {
        // Room for what the file says it holds and one byte more, which tells a file that grew
        // while it was read; it grows, never past one byte over the limit.
        std::string text(static_cast<std::size_t>(now.st_size) + 1, '\0');
        std::size_t got = 0;
        int error = 0;
        for (;;) {
            if (got == text.size()) {
                if (got > limit)
                    break;
                // Doubles the room, capped at limit + 1. With a limit of 10 and a file that said 4
                // bytes, the sizes are 5, 10, 11; an 11th byte fills the last one and ends the
                // loop as TooBig, without reading the rest.
                text.resize(std::min(limit + 1, 2 * text.size()));
            }
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                error = errno;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        text.resize(got);
        if (error != 0)
            result = ReadFailure{ReadFault::Unreadable, error};
        else if (got > limit)
            result = ReadFailure{ReadFault::TooBig};
        else
            result = std::move(text);
    }
    ::close(fd);
    return result;
}

}  // namespace files
