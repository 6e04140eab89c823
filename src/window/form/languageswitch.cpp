/*
 * Draws the globe from ellipses and straight lines around one centre, with the painter StripButton
 * has already used for the square beneath it.
 */
#include "window/form/languageswitch.h"

#include <QPainter>
#include <cmath>


namespace window {

void LanguageSwitch::paintSymbol(QPainter &p)
{
    // The globe: a blue sea, its outline, two meridians, the equator and two parallels.
    const QPointF centre(14, 14);
    constexpr qreal radius = 9;
    p.setPen(QPen(QColor(20, 70, 150), 1.4));
    p.setBrush(QColor(150, 200, 245));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 70, 150), 1.1));
    p.drawEllipse(centre, radius * 0.45, radius);
    p.drawLine(QPointF(centre.x(), centre.y() - radius), QPointF(centre.x(), centre.y() + radius));
    p.drawLine(QPointF(centre.x() - radius, centre.y()), QPointF(centre.x() + radius, centre.y()));
    for (const qreal dy : {-4.8, 4.8}) {
        // Half the chord at this height, so that the parallel ends on the outline: for dy = 4.8 it
        // is the root of 81 - 23.04, about 7.6.
        const qreal half = std::sqrt(radius * radius - dy * dy);
        p.drawLine(QPointF(centre.x() - half, centre.y() + dy), QPointF(centre.x() + half, centre.y() + dy));
    }
}

}  // namespace window
