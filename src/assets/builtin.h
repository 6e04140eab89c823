#pragma once

// The pictures the build embedded in the program's resources, read back as images.

#include <QImage>
#include <QSize>
#include <QString>

namespace assets::builtin {

// Raw pixel rows stored uncompressed: the image points at them where they lie, with no copy and no
// decoding. Stops the program if the resource is missing, compressed or of another size.
QImage inPlace(const QString &path, QSize pixels, QImage::Format format);

// Raw pixel rows compressed by the resource compiler, or a JPEG (".jpg"): decoded into an image
// of its own. Stops the program if the resource is missing or not of this size.
QImage decoded(const QString &path, QSize pixels, QImage::Format format);

}  // namespace assets::builtin
