#pragma once

// The one way the program reads a file that comes from outside: a regular file of at most a given
// size, opened without blocking. A fifo, a device, a socket or a directory is refused before it is
// opened (opening a device may already do something), and again once open, in case another file
// took its place. A symbolic link is followed: the checks hold for what it leads to. Plain C++ and
// POSIX, so that every layer can use it.

#include <cstddef>
#include <string>
#include <variant>

namespace files {

enum class ReadFault {
    Missing,     // nothing at the path (or a link to nothing)
    Unreadable,  // there, but it cannot be read: error says why
    NotRegular,  // a fifo, a device, a socket or a directory
    TooBig,      // more than the limit, as it says or as it is read
};

struct ReadFailure {
    ReadFault fault = ReadFault::Unreadable;
    int error = 0;  // errno, for Missing and Unreadable
    friend bool operator==(const ReadFailure &, const ReadFailure &) = default;
};

// The bytes of the file at path, at most limit of them; a read interrupted by a signal goes on.
std::variant<std::string, ReadFailure> readBoundedFile(const char *path, std::size_t limit);

}  // namespace files
