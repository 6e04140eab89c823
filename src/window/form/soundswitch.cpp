/*
 * Draws a loudspeaker whose right-hand side follows the button's checked state. showOn sets that
 * state and the accessible name together and asks for a repaint; paintSymbol reads the state back
 * through isChecked, so there is no separate flag to keep in step.
 */
#include "window/form/soundswitch.h"

#include <QPainter>
#include <QPainterPath>

#include "window/form/text.h"

namespace window {

SoundSwitch::SoundSwitch(QWidget *parent) : StripButton(parent)
{
    // Must come before showOn: setChecked does nothing on a button that isn't checkable.
    setCheckable(true);
    showOn(true);
}

void SoundSwitch::showOn(bool on)
{
    setChecked(on);
    setAccessibleName(window::text(on ? levels::TextId::SoundOnName : levels::TextId::SoundOffName));
    update();
}

void SoundSwitch::paintSymbol(QPainter &p)
{
    // The loudspeaker: a box and its cone.
    QPainterPath speaker;
    speaker.moveTo(6, 11);
    speaker.lineTo(10, 11);
    speaker.lineTo(15, 6.5);
    speaker.lineTo(15, 21.5);
    speaker.lineTo(10, 17);
    speaker.lineTo(6, 17);
    speaker.closeSubpath();
    p.setPen(QPen(QColor(30, 30, 30), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(30, 30, 30));
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    if (isChecked()) {
        p.setPen(QPen(QColor(30, 110, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
        // Qt counts these angles in sixteenths of a degree from three o'clock: starting at -50 and
        // sweeping 100 ends at +50, so the waves open to the right.
        p.drawArc(QRectF(12, 10, 6, 8), -50 * 16, 100 * 16);
        p.drawArc(QRectF(11, 7, 11, 14), -50 * 16, 100 * 16);
    } else {
        p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17.5, 10.5), QPointF(23.5, 17.5));
        p.drawLine(QPointF(23.5, 10.5), QPointF(17.5, 17.5));
    }
}

}  // namespace window
