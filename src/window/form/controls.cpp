/*
 * Small widgets that paint themselves, and buttons that change where a press counts. The shapes
 * and lines turn single-precision window coordinates into whole-pixel geometry when set, and paint
 * within it later. The touch button and the option line override hitButton to accept a wider area,
 * and the two arrow-like buttons let QPushButton paint first and draw their sign on top.
 */
#include "window/form/controls.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>

namespace window {

ShapeControl::ShapeControl(const QColor &fill, QWidget *parent) : QWidget(parent), m_fill(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::setArea(levels::RectF rect)
{
    m_rect = rect;
    const int left = static_cast<int>(std::lround(rect.left));
    const int top = static_cast<int>(std::lround(rect.top));
    // The size comes from the rounded edges, not from a rounded width: edges at 10.4 and 15.7 give
    // pixels 10 to 16, so 6 wide, though 5.3 alone would round to 5. Shapes that share an edge
    // therefore meet without a gap.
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
    // Compared before the new height is stored, so that setting the same height again sends no
    // accessibility event.
    const bool changed = r.height != height;
    r.height = height;
    setArea(r);
    // Its height is the value that assistive tools read (the patience bar's).
    if (changed) {
        QAccessibleValueChangeEvent event(this, static_cast<double>(height));
        QAccessible::updateAccessibility(&event);
    }
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    // An empty bar has nothing to fill, and the border's width or height would become -1.
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    painter.setPen(QPen(Qt::black, 1));
    // The half pixel centres the pen on the outermost pixels, so the whole border falls inside the
    // widget.
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

void WallControl::paintEvent(QPaintEvent *)
{
    // QLabel's own painting is not called, so a text or picture set on a wall would not appear.
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
}

LineControl::LineControl(levels::Segment segment, int lineWidth, const QColor &colour, QWidget *parent)
    : QWidget(parent), m_segment(segment), m_width(lineWidth), m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Normalized because a segment may run right to left or upwards, which would give a negative
    // size. Half the line's width is then added on each side: a line from (10, 20) to (10, 80), 2
    // wide, gets the box from (9, 19) to (11, 81), which also holds the square caps.
    const QRectF box = QRectF(QPointF(segment.from.x, segment.from.y), QPointF(segment.to.x, segment.to.y)).normalized();
    const qreal half = lineWidth / 2.0;
    setGeometry(box.adjusted(-half, -half, half, half).toAlignedRect());
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::SquareCap));
    // The segment is in the parent's coordinates, the painter's start at the widget's corner.
    const QPointF origin = pos();
    painter.drawLine(QPointF(m_segment.from.x, m_segment.from.y) - origin, QPointF(m_segment.to.x, m_segment.to.y) - origin);
}

void TouchButton::setTouchMargin(int margin)
{
    if (margin == m_margin)
        return;
    // The geometry includes the old margin, which must come off before m_margin changes. A button
    // 25 high with margin 8 is 41 high; setting 4 goes back to 25 and then to 33, so margins never
    // add up.
    const QRect painted = geometry().adjusted(0, m_margin, 0, -m_margin);
    m_margin = margin;
    setGeometry(painted.adjusted(0, -margin, 0, margin));
}

void TouchButton::paintEvent(QPaintEvent *)
{
    // What QPushButton paints, in the painted part of the touch area.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect().adjusted(0, m_margin, 0, -m_margin);
    painter.drawControl(QStyle::CE_PushButton, option);
}

bool TouchButton::hitButton(const QPoint &pos) const
{
    // The margin lies outside the painted button but inside the widget, so the whole rectangle
    // counts.
    return m_margin > 0 ? rect().contains(pos) : QPushButton::hitButton(pos);
}

bool OptionLine::hitButton(const QPoint &pos) const
{
    return m_wholeLine ? rect().contains(pos) : QRadioButton::hitButton(pos);
}

void FullScreenButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128), 2, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    // An L in each corner of a square of 16 pixels, arms of 5.
    const QRectF square(QPointF(0, 0), QSizeF(16, 16));
    const QRectF box(QRectF(rect()).center() - square.center(), square.size());
    constexpr qreal arm = 5;
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    // In the order of the corners: each pair leads along the square's two sides from its corner,
    // so both lists must change together.
    const QPointF arms[][2] = {{{arm, 0}, {0, arm}}, {{-arm, 0}, {0, arm}}, {{-arm, 0}, {0, -arm}}, {{arm, 0}, {0, -arm}}};
    for (int k = 0; k < 4; ++k) {
        const QPointF polyline[] = {corners[k] + arms[k][0], corners[k], corners[k] + arms[k][1]};
        painter.drawPolyline(polyline, 3);
    }
}

void NextMazeButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128);
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A shaft of 12 pixels and a head of 5 either side, in the middle of the button; right to
    // left, the next maze is to the left.
    const QPointF c = QRectF(rect()).center();
    if (layoutDirection() == Qt::RightToLeft) {
        // Maps x to 2c - x, a mirror about the button's middle: with c at 14 the arrow's tip goes
        // from 20 to 8. The translation must come before the scaling.
        painter.translate(2 * c.x(), 0);
        painter.scale(-1, 1);
    }
    painter.drawLine(c + QPointF(-7, 0), c + QPointF(6, 0));
    const QPointF head[] = {c + QPointF(1, -5), c + QPointF(6, 0), c + QPointF(1, 5)};
    painter.drawPolyline(head, 3);
}

}  // namespace window
