/*
 * Paints a small praise star over its parent. The constructor centres the widget on a point,
 * raises it above its siblings and shows it; from then on Qt calls paintEvent, which rebuilds the
 * star from the widget's size.
 */
#include "window/end/starbadge.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "window/form/text.h"

namespace window {

StarBadge::StarBadge(QWidget *parent, QPoint centre) : QWidget(parent)
{
    setObjectName(QStringLiteral("star"));
    setAccessibleName(text(levels::TextId::StarName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(centre.x() - size / 2, centre.y() - size / 2, size, size);
    raise();
    show();
}

void StarBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    // 20 and 9 pixels at size 44; the 2 pixels taken off leave room for the outline.
    const qreal outer = size / 2.0 - 2, inner = outer * 0.45;
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        // Steps of 36 degrees; y grows downwards, so starting at -90 puts the first tip on top.
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF v(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? star.lineTo(v) : star.moveTo(v);
    }
    star.closeSubpath();
    QRadialGradient shine(c - QPointF(4, 5), outer);
    shine.setColorAt(0, QColor(255, 250, 190));
    shine.setColorAt(1, QColor(255, 196, 0));
    p.setPen(QPen(QColor(170, 100, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shine);
    p.drawPath(star);
}

}  // namespace window
