/*
 * Turns a badge number into a picture and into words. Both paths wrap the number into range and
 * look up the same animal and bow, so the drawn badge and its spoken name agree. A child without a
 * name of its own is called by its badge's.
 */
#include "window/class/badge.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "assets/pictures.h"
#include "levels/animals.h"
#include "window/form/text.h"

namespace window {
namespace {

using levels::TextId;

struct BowColour {
    QColor colour;
    TextId name;
};

// Light enough behind a dark animal, apart enough to be told from each other by a child.
const std::array<BowColour, badgeColours> &bowColours()
{
    // The position in this table is the badge's bow index: moving an entry changes the bow of
    // badges already given out.
    static const std::array<BowColour, badgeColours> colours{{
        {QColor(230, 40, 40), TextId::ClassColourRed},
        {QColor(250, 140, 20), TextId::ClassColourOrange},
        {QColor(245, 215, 30), TextId::ClassColourYellow},
        {QColor(60, 170, 60), TextId::ClassColourGreen},
        {QColor(90, 190, 240), TextId::ClassColourSky},
        {QColor(40, 70, 200), TextId::ClassColourBlue},
        {QColor(140, 60, 190), TextId::ClassColourPurple},
        {QColor(245, 130, 190), TextId::ClassColourPink},
        {QColor(130, 80, 40), TextId::ClassColourBrown},
    }};
    return colours;
}

// The second modulo brings negatives into 0 to 26, as C++'s % keeps the sign: -1 gives -1, then
// 26.
int wrapped(int badge) { return ((badge % badgeCount) + badgeCount) % badgeCount; }
levels::Animal animalOf(int badge) { return levels::animalInTurn(static_cast<std::size_t>(wrapped(badge))); }
// Three badges in a row share a bow: 0 to 2 are red, 3 to 5 orange, 26 / 3 = 8 brown, the last
// entry.
const BowColour &bowOf(int badge) { return bowColours()[static_cast<std::size_t>(wrapped(badge) / 3)]; }

}  // namespace

QPixmap badgePixmap(int badge, int size, qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor colour = bowOf(badge).colour;
    // Inset by one, so that the outer half of the two-wide outline still falls inside the pixmap.
    const QRectF disc(1, 1, size - 2, size - 2);
    p.setPen(QPen(colour.darker(140), 2));
    p.setBrush(colour.lighter(170));
    p.drawEllipse(disc);
    // The animal in the disc's middle, as large as it fits.
    const assets::Picture picture = assets::animal(animalOf(badge));
    const QPixmap animal = assets::pixmap(picture, devicePixelRatio * 3);
    const QSizeF natural = assets::logicalSize(picture);
    // The longer side becomes 0.62 of the badge: at size 100 a 50 by 40 picture is scaled by 1.24
    // to 62 by 49.6. It sits 6 below the centre, leaving the top to the bow.
    const qreal scale = 0.62 * size / std::max(natural.width(), natural.height());
    const QSizeF drawn = natural * scale;
    p.drawPixmap(QRectF(QPointF((size - drawn.width()) / 2, (size - drawn.height()) / 2 + size * 0.06), drawn), animal,
                 QRectF(QPointF(0, 0), animal.size()));
    // The bow at the top: two loops and a knot.
    const qreal c = size / 2.0, top = size * 0.13, w = size * 0.18, h = size * 0.11;
    QPainterPath bow;
    bow.moveTo(c, top);
    bow.lineTo(c - w, top - h);
    bow.lineTo(c - w, top + h);
    bow.closeSubpath();
    bow.moveTo(c, top);
    bow.lineTo(c + w, top - h);
    bow.lineTo(c + w, top + h);
    bow.closeSubpath();
    p.setPen(QPen(colour.darker(160), 1.2));
    p.setBrush(colour);
    p.drawPath(bow);
    p.drawEllipse(QPointF(c, top), h * 0.5, h * 0.5);
    return pixmap;
}

QString badgeName(int badge)
{
    return text(TextId::ClassBadgeName)
        .replace(QLatin1String("%1"), text(levels::animalFacts(animalOf(badge)).name))
        .replace(QLatin1String("%2"), text(bowOf(badge).name));
}

QString childName(const rules::Child &child)
{
    return child.name.empty() ? badgeName(child.badge) : QString::fromStdString(child.name);
}

}  // namespace window
