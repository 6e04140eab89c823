/*
 * Draws one small button by hand in two states that share the badge and caption fields. showTurn
 * makes it a disabled card naming the child at play; showNext makes it an enabled yellow button,
 * whose click is left to whoever connected to it. Both end in update, and paintEvent reads the
 * state from m_next.
 */
#include "window/class/nametag.h"

#include <QPainter>

#include "window/class/badge.h"
#include "window/form/text.h"

namespace window {

NameTag::NameTag(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("classNameTag"));
    // The side is chosen once, from the parent's direction at construction.
    setGeometry(parent && parent->layoutDirection() == Qt::RightToLeft ? placeRightToLeft : place);
    setFocusPolicy(Qt::StrongFocus);
    setEnabled(false);
}

void NameTag::showTurn(int badge, const QString &name)
{
    m_badge = badge;
    m_next = false;
    m_caption = name;
    setEnabled(false);
    // The card shows only the name, but a screen reader gets the whole sentence. window:: is
    // needed because QAbstractButton::text hides the function.
    setAccessibleName(window::text(levels::TextId::ClassTurn).replace(QLatin1String("%1"), name));
    update();
}

void NameTag::showNext(int badge, const QString &name)
{
    m_badge = badge;
    m_next = true;
    m_caption = window::text(levels::TextId::ClassNext).replace(QLatin1String("%1"), name);
    setEnabled(true);
    setAccessibleName(m_caption);
    update();
}

void NameTag::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    // Waiting to be pressed, it looks like the game's yellow buttons; otherwise a card.
    p.setPen(QPen(m_next ? QColor(120, 100, 0) : QColor(150, 150, 150), m_next ? 2 : 1));
    p.setBrush(m_next ? (isDown() ? QColor(230, 210, 0) : QColor(255, 240, 60)) : QColor(255, 255, 245));
    p.drawRoundedRect(frame, 6, 6);
    // At 186 by 30 the badge is 26 wide from x 4, and the words take 148 from x 34, leaving 4 free
    // at the right. Right to left mirrors this.
    const int badgeSize = height() - 4;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    p.drawPixmap(QPoint(rightToLeft ? width() - 4 - badgeSize : 4, 2), badgePixmap(m_badge, badgeSize, devicePixelRatioF()));
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    const QRect words(rightToLeft ? 4 : badgeSize + 8, 0, width() - badgeSize - 12, height());
    p.drawText(words, (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, p.fontMetrics().elidedText(m_caption, Qt::ElideRight, words.width()));
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(frame.adjusted(3, 3, -3, -3), 4, 4);
    }
}

}  // namespace window
