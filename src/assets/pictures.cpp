#include "assets/pictures.h"

#include <QHash>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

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

// The backgrounds are painted at build time at 1x and 2x as raw RGB888 rows, stored uncompressed;
// any other ratio is resampled from the nearer of the two.
QImage backgroundImage(const char *name, QSize pixels)
{
    const QSize board = logicalSize(Picture::Meadow);
    const bool fine = pixels.width() > board.width();
    const QSize stored = fine ? board * 2 : board;
    const QResource resource(QStringLiteral(":/assets/backgrounds/%1%2.rgb").arg(QLatin1String(name), fine ? QStringLiteral("@2x") : QString()));
    if (resource.compressionAlgorithm() != QResource::NoCompression || resource.size() != stored.width() * stored.height() * 3)
        qFatal("background %s is not built in as %dx%d raw pixels", name, stored.width(), stored.height());
    const QImage raw(resource.data(), stored.width(), stored.height(), stored.width() * 3, QImage::Format_RGB888);
    QImage image = raw.convertToFormat(QImage::Format_RGB32);  // a copy: owns its pixels
    if (image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

const char *svgName(Picture picture)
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

QImage svgImage(const char *name, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/assets/pictures/%1.svg").arg(QLatin1String(name)));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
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
    default: image = svgImage(svgName(picture), pixels); break;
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
    return QIcon(QStringLiteral(":/assets/pictures/labirinti.svg"));
}

}  // namespace assets
