// Writes the board backgrounds as PNG files, once at 1x and once at 2x, into the given directory.

#include <QDir>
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
            const QString path = QStringLiteral("%1/%2%3.png").arg(directory, QLatin1String(entry.name), suffix);
            if (!entry.paint(scale).save(path, "PNG", 0)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    return 0;
}
