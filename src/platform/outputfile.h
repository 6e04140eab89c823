#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "levels/texts.h"

namespace platform {

// Why a file could not be written.
enum class WriteFault {
    NoName,      // the name is empty
    NoFolder,    // its folder is not there
    Link,        // a symbolic link stands in its place
    Fifo,
    Folder,
    Device,      // a device or a socket
    NotAllowed,  // the file or its folder may not be written
    NoRoom,      // the disk, or the room this user may fill, is full
    Other,       // error says
};

struct WriteFailure {
    WriteFault fault = WriteFault::Other;
    int error = 0;  // errno
    friend bool operator==(const WriteFailure &, const WriteFailure &) = default;
};

// The words for why, none for a failure too rare to have ours (the system's then say it).
std::optional<levels::TextId> faultText(WriteFault fault);

// Writes the bytes as the regular file at path, made if it is not there, replacing what it held
// only once all of them are written: they go to a temporary file in the same folder, which then
// takes the file's name. A failure leaves the file as it was. Nothing is written through a
// symbolic link, a fifo, a device or a directory.
std::optional<WriteFailure> writeRegularFile(const QString &path, const QByteArray &bytes);

// A new file in `folder` named after `name` (".NAME.XXXXXX"), holding all of the bytes, with the
// permission bits `mode`, closed (and first synced to the disk, with `sync`), for a rename to put
// it in NAME's place.
struct TemporaryFile {
    QByteArray path;    // its path, as the file system takes it
    int error = 0;      // 0: written; else the errno of the failure, and the file is gone again
    bool made = false;  // the file was made: a failure came while writing it
};
TemporaryFile writeTemporaryFile(const QString &folder, const QString &name, const QByteArray &bytes, unsigned mode,
                                 bool sync);

}  // namespace platform
