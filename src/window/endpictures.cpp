/*
 * Paints the pictures shown when the child's program has ended: a star, two rows of turn marks to
 * compare, and a button with an eye. Each widget places and shows itself in its constructor, so
 * creating it is enough. Star and tally let the pointer through; the button takes clicks, which
 * its creator connects.
 */
#include "window/endpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "window/cards.h"
#include "window/text.h"

namespace window {

StarBadge::StarBadge(QWidget *parent, QPoint centre) : QWidget(parent)
{
    setObjectName(QStringLiteral("star"));
    setAccessibleName(text(levels::TextId::StarName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(centre.x() - size / 2, centre.y() - size / 2, size, size);
    // Above its siblings, and shown explicitly because a child added to a visible parent stays
    // hidden otherwise.
    raise();
    show();
}

void StarBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    // The 2 pixels taken off leave room for the outline, half of which falls outside the path.
    const qreal outer = size / 2.0 - 2, inner = outer * 0.45;
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        // Ten points 36 degrees apart, from the top: even ones on the outer radius, odd ones on
        // the inner.
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF v(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? star.lineTo(v) : star.moveTo(v);
    }
    star.closeSubpath();
    // Centred up and left of the middle, so the star looks lit from there.
    QRadialGradient shine(c - QPointF(4, 5), outer);
    shine.setColorAt(0, QColor(255, 250, 190));
    shine.setColorAt(1, QColor(255, 196, 0));
    p.setPen(QPen(QColor(170, 100, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shine);
    p.drawPath(star);
}

TurnTally::TurnTally(QWidget *parent, QRect area, int turns, int fewest)
    : QWidget(parent), m_turns(turns), m_fewest(fewest)
{
    setObjectName(QStringLiteral("turnTally"));
    setAccessibleName(text(levels::TextId::TallyName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(area);
    show();
}

void TurnTally::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int rowHeight = height() / 2;
    const int numberWidth = 34;
    const int most = std::max(m_turns, m_fewest);
    // Every card the same size, so that the longer row is plainly longer.
    const int mark = std::clamp((width() - numberWidth) / std::max(most, 1) - 2, 6, rowHeight - 6);
    int y = 0;
    for (int count : {m_turns, m_fewest}) {
        for (int i = 0; i < count; ++i)
            cards::paintTurnMark(p, QRect(i * (mark + 2), y + (rowHeight - mark) / 2, mark, mark));
        QFont f = font();
        f.setPixelSize(std::min(rowHeight - 4, 20));
        f.setBold(true);
        p.setFont(f);
        // The colour goes by value, not by row: 7 turns against 4 gives red above green.
        p.setPen(count == m_fewest ? QColor(0, 128, 0) : QColor(200, 0, 0));
        p.drawText(QRect(count * (mark + 2) + 4, y, numberWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(count));
        y += rowHeight;
    }
}

WatchButton::WatchButton(QWidget *parent, QRect geometry) : QPushButton(parent)
{
    setObjectName(QStringLiteral("cmdGuarda"));
    // Qualified because the button's own text() would hide the function.
    setAccessibleName(window::text(levels::TextId::WatchName));
    setGeometry(geometry);
    QPalette pal = palette();
    pal.setColor(QPalette::Button, QColor(200, 225, 255));
    setPalette(pal);
    show();
}

void WatchButton::paintEvent(QPaintEvent *)
{
    QStylePainter sp(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the bevel, without a label: the eye takes the label's place.
    sp.drawControl(QStyle::CE_PushButtonBevel, option);
    QPainter &p = sp;
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(width() * 0.2, height() * 0.2, -width() * 0.2, -height() * 0.2);
    const QPointF c = r.center();
    // The eye: two arcs meeting at the corners, the iris, the pupil, a glint.
    QPainterPath eye;
    eye.moveTo(r.left(), c.y());
    // A curve rises halfway to its control point. On a 72 by 40 button the lids reach about 10.2
    // pixels from the centre, just enough for the iris, whose radius is about 10.1.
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
