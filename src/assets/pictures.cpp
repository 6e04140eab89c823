#include "assets/pictures.h"

#include <QPainter>

// Placeholder pictures of the exact sizes; the drawn pictures replace them.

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
    const QSize size = logicalSize(picture);
    QImage image;
    switch (picture) {
    case Picture::MarkerUp: image = markerImage(0); break;
    case Picture::MarkerDown: image = markerImage(1); break;
    case Picture::MarkerRight: image = markerImage(2); break;
    case Picture::MarkerLeft: image = markerImage(3); break;
    default: {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        const bool opaque = picture == Picture::Meadow || picture == Picture::Sand || picture == Picture::Parchment;
        image.fill(opaque ? QColor(200, 220, 180) : QColor(Qt::transparent));
        if (!opaque) {
            QPainter p(&image);
            p.setBrush(QColor(255, 230, 120));
            p.drawEllipse(QRect(QPoint(0, 0), size).adjusted(2, 2, -3, -3));
        }
    }
    }
    QPixmap result = QPixmap::fromImage(image.scaled(size * devicePixelRatio));
    result.setDevicePixelRatio(devicePixelRatio);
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
    return QCursor(pixmap(Picture::Hand, devicePixelRatio));  // hot spot -1, -1: the centre
}

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/assets/pictures/labirinti.svg"));
}

}  // namespace assets
