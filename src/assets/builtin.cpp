/*
 * Wraps embedded picture data as images, either pointing at the program's own bytes or holding
 * decoded ones. Both ways compare the result with the size the caller expects and end the program
 * on a mismatch, so callers get no null image to handle.
 */
#include "assets/builtin.h"

#include <QByteArray>
#include <QResource>

namespace assets::builtin {
namespace {

// Four bytes a pixel and no padding between rows: 33 x 33 pixels take 4356 bytes.
qint64 rawSize(QSize pixels) { return qint64{pixels.width()} * pixels.height() * 4; }

}  // namespace

QImage inPlace(const QString &path, QSize pixels, QImage::Format format)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != rawSize(pixels))
        qFatal("picture %s is not built in as %dx%d raw pixels", qPrintable(path), pixels.width(), pixels.height());
    // Read-only pixels that live as long as the program: the image only points at them.
    return QImage(resource.data(), pixels.width(), pixels.height(), pixels.width() * 4, format);
}

QImage decoded(const QString &path, QSize pixels, QImage::Format format)
{
    const QResource resource(path);
    QImage image;
    if (path.endsWith(QLatin1String(".jpg"))) {
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            image = QImage::fromData(resource.data(), static_cast<int>(resource.size()), "JPEG").convertToFormat(format);
    } else if (resource.isValid()) {
        // The image takes over the decoded bytes instead of copying them.
        auto *bytes = new QByteArray(resource.uncompressedData());
        // Checked before wrapping, as the image would read past the end of a shorter array. Once
        // wrapped, the array is deleted by the cleanup function with the last image sharing it.
        if (bytes->size() == rawSize(pixels))
            image = QImage(reinterpret_cast<uchar *>(bytes->data()), pixels.width(), pixels.height(),
                           pixels.width() * 4, format, [](void *info) { delete static_cast<QByteArray *>(info); }, bytes);
        else
            delete bytes;
    }
    // A null image measures 0 x 0, so a missing resource and a failed decoding are caught here
    // too.
    if (image.size() != pixels)
        qFatal("picture %s is not built in as a %dx%d picture", qPrintable(path), pixels.width(), pixels.height());
    return image;
}

}  // namespace assets::builtin
