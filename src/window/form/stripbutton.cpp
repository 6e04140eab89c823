/*
 * Paints what the strip's buttons share, in layers: the square, then the subclass's symbol through
 * paintSymbol, then the focus ring on top.
 */
#include "window/form/stripbutton.h"

#include <QPainter>

namespace window {

StripButton::StripButton(QWidget *parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void StripButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the 1.5 wide outline within the widget: 28 pixels leave a square from 1.5 to
    // 26.5.
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(isDown() ? QColor(200, 200, 200) : QColor(240, 240, 240));
    p.drawRoundedRect(r, 5, 5);
    paintSymbol(p);
    if (hasFocus()) {
        // paintSymbol may leave its own pen and brush set, so the ring chooses both again.
        p.setPen(QPen(QColor(0, 90, 200), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5), 3, 3);
    }
}

}  // namespace window
