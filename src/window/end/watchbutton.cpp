/*
 * Draws a checkable button with an eye on it. The constructor sets the names, colour and place;
 * paintEvent lets the style draw the button, then paints the eye over it from the widget's size,
 * so the eye scales with the button.
 */
#include "window/end/watchbutton.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "window/form/text.h"

namespace window {

WatchButton::WatchButton(QWidget *parent, QRect geometry) : QPushButton(parent)
{
    setObjectName(QStringLiteral("cmdGuarda"));
    setAccessibleName(window::text(levels::TextId::WatchName));
    setAccessibleDescription(window::text(levels::TextId::SaysWatch));
    setGeometry(geometry);
    setCheckable(true);  // down while the best program plays
    QPalette pal = palette();
    pal.setColor(QPalette::Button, QColor(200, 225, 255));
    setPalette(pal);
    show();
}

void WatchButton::paintEvent(QPaintEvent *)
{
    QStylePainter sp(this);
    QStyleOptionButton option;
    // Carries the checked state into the bevel, so the style can show the button down.
    initStyleOption(&option);
    sp.drawControl(QStyle::CE_PushButtonBevel, option);
    QPainter &p = sp;
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(width() * 0.2, height() * 0.2, -width() * 0.2, -height() * 0.2);
    const QPointF c = r.center();
    // The eye: two arcs meeting at the corners, the iris, the pupil, a glint.
    QPainterPath eye;
    eye.moveTo(r.left(), c.y());
    // A quadratic curve rises only halfway to its control point: for r 24 high that point is 20.4
    // above the centre and the lid 10.2, just clearing the iris radius of 10.08.
    eye.quadTo(c.x(), r.top() - r.height() * 0.35, r.right(), c.y());
    eye.quadTo(c.x(), r.bottom() + r.height() * 0.35, r.left(), c.y());
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(Qt::white);
    p.drawPath(eye);
    const qreal iris = r.height() * 0.42;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 120, 200));
    p.drawEllipse(c, iris, iris);
    p.setBrush(QColor(10, 10, 10));
    p.drawEllipse(c, iris * 0.5, iris * 0.5);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-iris * 0.3, -iris * 0.3), iris * 0.18, iris * 0.18);
}

}  // namespace window
