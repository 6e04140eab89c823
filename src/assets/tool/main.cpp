// Writes the board backgrounds, once at 1x and once at 2x, into the given directory as raw
// RGB888 rows with no header: the game wraps them where they lie in its resources, which costs a
// fraction of a millisecond where decoding a PNG of noise costs 6 ms at 1x and over 20 ms at 2x.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

#include "backgrounds.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(directory);
    struct Entry {
        const char *name;
        QImage (*paint)(int);
    };
    static constexpr Entry entries[] = {
        {"meadow", backgrounds::meadow}, {"sand", backgrounds::sand}, {"parchment", backgrounds::parchment}};
    for (const Entry &entry : entries)
        for (int scale : {1, 2}) {
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
            const QString path = QStringLiteral("%1/%2%3.rgb").arg(directory, QLatin1String(entry.name), suffix);
            const QImage image = entry.paint(scale).convertToFormat(QImage::Format_RGB888);
            QFile file(path);
            bool written = file.open(QIODevice::WriteOnly);
            for (int y = 0; written && y < image.height(); ++y) {
                const auto row = reinterpret_cast<const char *>(image.constScanLine(y));
                written = file.write(row, qint64{image.width()} * 3) == qint64{image.width()} * 3;
            }
            if (!written) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    return 0;
}
