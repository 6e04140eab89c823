#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes the bytes to a regular file, made if it is not there, replacing what it held. Nothing is
// written through a symbolic link, a fifo, a device or a directory: false then, and on any error.
bool writeRegularFile(const QString &path, const QByteArray &bytes);

}  // namespace platform
