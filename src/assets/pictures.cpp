#include "assets/pictures.h"

#include "assets/figures.h"

#include <QHash>
#include <QPainter>
#include <QResource>

#include <utility>

namespace assets {
namespace {

constexpr const char *markerUp[10] = {
    "....#.....", "...###....", "...###....", "...####...", "..#####...",
    "..######..", ".#######..", ".########.", "#########.", "##########",
};
constexpr const char *markerRight[10] = {
    "#.........", "###.......", "#####.....", "#######...", "#########.",
    "##########", "#########.", "######....", "####......", "##........",
};

QImage markerImage(int heading)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            char c = '.';
            switch (heading) {
            case 0: c = markerUp[row][col]; break;
            case 1: c = markerUp[9 - row][col]; break;
            case 2: c = markerRight[row][col]; break;
            default: c = markerRight[row][9 - col]; break;
            }
            if (c == '#')
                image.setPixel(col, row, qRgb(255, 0, 0));
        }
    return image;
}

QSize pixelSize(QSize logical, qreal devicePixelRatio)
{
    return {qRound(logical.width() * devicePixelRatio), qRound(logical.height() * devicePixelRatio)};
}

// The backgrounds are painted at build time at 1x and 2x as raw RGB32 rows, stored uncompressed
// in the program, and shown from there without a copy; any other ratio is resampled from the
// nearer of the two.
QImage backgroundImage(const char *name, QSize pixels)
{
    const QSize board = logicalSize(Picture::Meadow);
    const bool fine = pixels.width() > board.width();
    const QSize stored = fine ? board * 2 : board;
    const QResource resource(QStringLiteral(":/assets/backgrounds/%1%2.rgb").arg(QLatin1String(name), fine ? QStringLiteral("@2x") : QString()));
    if (resource.compressionAlgorithm() != QResource::NoCompression || resource.size() != stored.width() * stored.height() * 4)
        qFatal("background %s is not built in as %dx%d raw pixels", name, stored.width(), stored.height());
    // Read-only pixels that live as long as the program: the image only points at them.
    const QImage image(resource.data(), stored.width(), stored.height(), stored.width() * 4, QImage::Format_RGB32);
    if (image.size() != pixels)
        return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

const char *figureName(Picture picture)
{
    switch (picture) {
    case Picture::Dog: return "dog";
    case Picture::Rabbit: return "rabbit";
    case Picture::Turtle: return "turtle";
    case Picture::Hand: return "hand";
    case Picture::Smile: return "smile";
    case Picture::Sad: return "sad";
    case Picture::ArrowClockwise: return "clockwise";
    default: return "counterclockwise";
    }
}

// Raw premultiplied pixels painted by the build; read-only, living as long as the program.
QImage builtIn(const QString &file, QSize pixels)
{
    const QResource resource(QStringLiteral(":/assets/figures/") + file);
    if (resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != qint64{pixels.width()} * pixels.height() * 4)
        qFatal("picture %s is not built in as %dx%d raw pixels", qPrintable(file), pixels.width(), pixels.height());
    return QImage(resource.data(), pixels.width(), pixels.height(), pixels.width() * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

// A figure as the build painted it for this ratio; for a ratio it did not paint, the next finer
// painting is resampled (the finest, for a ratio above them all).
QImage figureImage(Picture picture, QSize logical, qreal devicePixelRatio)
{
    double chosen = figures::figureRatios.back();
    for (const double ratio : figures::figureRatios)
        if (ratio >= devicePixelRatio - 0.01) {
            chosen = ratio;
            break;
        }
    const QImage stored = builtIn(figures::figureFile(figureName(picture), chosen), figures::pixelSize(logical, chosen));
    const QSize pixels = pixelSize(logical, devicePixelRatio);
    if (stored.size() == pixels)
        return stored;
    return stored.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QSize logicalSize(Picture picture)
{
    switch (picture) {
    case Picture::Meadow:
    case Picture::Sand:
    case Picture::Parchment: return {377, 489};
    case Picture::Dog: return {33, 33};
    case Picture::Rabbit: return {29, 46};
    case Picture::Turtle: return {36, 24};
    case Picture::Hand:
    case Picture::Smile:
    case Picture::Sad: return {32, 32};
    case Picture::MarkerUp:
    case Picture::MarkerDown:
    case Picture::MarkerRight:
    case Picture::MarkerLeft: return {10, 10};
    case Picture::ArrowClockwise:
    case Picture::ArrowCounter: return {30, 30};
    }
    return {};
}

QPixmap pixmap(Picture picture, qreal devicePixelRatio)
{
    // Every control of every window asks for its picture when a window is built; each picture is
    // made once per ratio so that a level switch only looks them up.
    static QHash<std::pair<int, int>, QPixmap> cache;
    const std::pair key{static_cast<int>(picture), qRound(devicePixelRatio * 1000)};
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    const QSize pixels = pixelSize(logicalSize(picture), devicePixelRatio);
    QImage image;
    switch (picture) {
    case Picture::Meadow: image = backgroundImage("meadow", pixels); break;
    case Picture::Sand: image = backgroundImage("sand", pixels); break;
    case Picture::Parchment: image = backgroundImage("parchment", pixels); break;
    case Picture::MarkerUp:
    case Picture::MarkerDown:
    case Picture::MarkerRight:
    case Picture::MarkerLeft:
        // The exact pattern, each pixel grown to a block: no smoothing.
        image = markerImage(static_cast<int>(picture) - static_cast<int>(Picture::MarkerUp))
                    .scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        break;
    default: image = figureImage(picture, logicalSize(picture), devicePixelRatio); break;
    }
    image.setDevicePixelRatio(devicePixelRatio);
    QPixmap result = QPixmap::fromImage(std::move(image));
    cache.insert(key, result);
    return result;
}

Picture background(levels::Background background)
{
    switch (background) {
    case levels::Background::Meadow: return Picture::Meadow;
    case levels::Background::Sand: return Picture::Sand;
    case levels::Background::Parchment: return Picture::Parchment;
    }
    return Picture::Meadow;
}

Picture animal(levels::Animal animal)
{
    switch (animal) {
    case levels::Animal::Dog: return Picture::Dog;
    case levels::Animal::Rabbit: return Picture::Rabbit;
    case levels::Animal::Turtle: return Picture::Turtle;
    }
    return Picture::Dog;
}

Picture marker(int heading)
{
    static constexpr Picture markers[] = {Picture::MarkerUp, Picture::MarkerDown, Picture::MarkerRight,
                                          Picture::MarkerLeft};
    return markers[heading & 3];
}

QCursor handCursor(qreal devicePixelRatio)
{
    const QSize size = logicalSize(Picture::Hand);
    // The hot spot is given in logical pixels, whatever the ratio of the pixmap.
    return QCursor(pixmap(Picture::Hand, devicePixelRatio), size.width() / 2, size.height() / 2);
}

QIcon programIcon()
{
    QIcon icon;
    for (const int size : figures::iconSizes)
        icon.addPixmap(QPixmap::fromImage(builtIn(figures::iconFile(size), QSize(size, size))));
    return icon;
}

}  // namespace assets
