// Paints the game's pictures at build time into the given directory, mostly as raw pixel rows with
// no header, which the game shows where they lie in its resources, with no decoding and no copy:
//  - the board backgrounds at each scale of `backgroundScales`, RGB32 (decoding a PNG of noise
//    costs 6 ms at 1x, over 20 ms at 2x and 60 ms at 4x), but a JPEG at 4x (see figures.h);
//  - the drawn figures from their SVG sources at each device pixel ratio of `figureRatios`, and
//    the program icon at each size of `iconSizes`, premultiplied ARGB32. The game then needs no
//    SVG renderer at run time, which keeps its start-up and memory near a bare Qt window's.

#include <QDir>
#include <QImageWriter>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "backgrounds.h"
#include "figures.h"

namespace {

bool writeRaw(const QImage &image, const QString &path)
{
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    const qint64 rowBytes = qint64{image.width()} * 4;
    for (int y = 0; written && y < image.height(); ++y)
        written = file.write(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes) == rowBytes;
    if (!written)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return written;
}

QImage renderSvg(QSvgRenderer &renderer, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

struct Background {
    const char *name;
    QImage (*paint)(int);
};
constexpr Background backgroundList[] = {
    {"meadow", backgrounds::meadow}, {"sand", backgrounds::sand}, {"parchment", backgrounds::parchment}};
static_assert(std::size(backgroundList) == figures::backgroundNames.size());

bool writeBackground(const Background &entry, int scale, const QString &directory)
{
    const QString path = directory + QLatin1Char('/') + figures::backgroundFile(entry.name, scale);
    const QImage image = entry.paint(scale).convertToFormat(QImage::Format_RGB32);
    if (!path.endsWith(QLatin1String(".jpg")))
        return writeRaw(image, path);
    QImageWriter writer(path, "jpeg");
    writer.setQuality(figures::jpegQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// The finer backgrounds take seconds each: paint them side by side, the largest first.
bool writeBackgrounds(const QString &directory)
{
    struct Job {
        const Background *entry;
        int scale;
    };
    std::vector<Job> jobs;
    for (const Background &entry : backgroundList)
        for (const int scale : figures::backgroundScales)
            jobs.push_back({&entry, scale});
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job &a, const Job &b) { return a.scale > b.scale; });
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            if (!writeBackground(*jobs[i].entry, jobs[i].scale, directory))
                failed = true;
    };
    std::vector<std::thread> workers;
    for (unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u); n > 0; --n)
        workers.emplace_back(work);
    for (std::thread &worker : workers)
        worker.join();
    return !failed;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY SVG_DIRECTORY\n", argv[0]);
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    const QString sources = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(directory);

    if (!writeBackgrounds(directory))
        return 1;

    for (const char *name : figures::names) {
        QSvgRenderer renderer(QStringLiteral("%1/%2.svg").arg(sources, QLatin1String(name)));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "cannot read %s.svg\n", name);
            return 1;
        }
        // The sources are drawn one unit to a logical pixel.
        const QSize logical = renderer.defaultSize();
        for (const double ratio : figures::figureRatios) {
            const QSize pixels = figures::pixelSize(logical, ratio);
            if (!writeRaw(renderSvg(renderer, pixels), directory + QLatin1Char('/') + figures::figureFile(name, ratio)))
                return 1;
        }
    }
    QSvgRenderer icon(QStringLiteral("%1/labirinti.svg").arg(sources));
    for (const int size : figures::iconSizes)
        if (!writeRaw(renderSvg(icon, QSize(size, size)), directory + QLatin1Char('/') + figures::iconFile(size)))
            return 1;
    return 0;
}
