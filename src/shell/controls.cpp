/*
 * Paints filled rectangles, walls and straight lines as child widgets. A rectangle keeps its exact
 * float area, and each change of top or height goes through setArea, which derives the pixel
 * geometry anew, so rounding errors never add up. A line fixes its geometry once, in its
 * constructor, and paints relative to it.
 */
#include "shell/controls.h"

#include <QPainter>
#include <cmath>

namespace shell {

ShapeControl::ShapeControl(const QColor &fill, QWidget *parent) : QWidget(parent), m_fill(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::setArea(levels::RectF rect)
{
    m_rect = rect;
    // Both edges are rounded, not the size: top 10.4 with height 20.3 ends at 30.7, so the widget
    // spans 10 to 31, 21 pixels, where rounding the height gives 20.
    const int left = static_cast<int>(std::lround(rect.left));
    const int top = static_cast<int>(std::lround(rect.top));
    setGeometry(left, top, static_cast<int>(std::lround(rect.right())) - left,
                static_cast<int>(std::lround(rect.bottom())) - top);
}

void ShapeControl::setTop(float top)
{
    levels::RectF r = m_rect;
    r.top = top;
    setArea(r);
}

void ShapeControl::setHeight(float height)
{
    levels::RectF r = m_rect;
    r.height = height;
    setArea(r);
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    painter.setPen(QPen(Qt::black, 1));
    // The half-pixel inset centres the one-pixel pen on the outermost pixels; at 0 half the border
    // would be clipped.
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

void WallControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
}

LineControl::LineControl(levels::Segment segment, int lineWidth, const QColor &colour, QWidget *parent)
    : QWidget(parent), m_segment(segment), m_width(lineWidth), m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRectF box = QRectF(QPointF(segment.from.x, segment.from.y), QPointF(segment.to.x, segment.to.y)).normalized();
    const qreal half = lineWidth / 2.0;
    // Half the pen width on each side leaves room for the stroke and its square caps: (10,20) to
    // (50,20) at width 2 gives 9..51 by 19..21.
    setGeometry(box.adjusted(-half, -half, half, half).toAlignedRect());
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::SquareCap));
    // The segment is in the parent's coordinates and the painter in the widget's own, so the
    // widget's position is subtracted.
    const QPointF origin = pos();
    painter.drawLine(QPointF(m_segment.from.x, m_segment.from.y) - origin, QPointF(m_segment.to.x, m_segment.to.y) - origin);
}

}  // namespace shell
