#include "window/end/cards.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "window/form/text.h"

namespace window::cards {
namespace {

const QColor stepFill(170, 240, 170);
const QColor turnFill(255, 236, 120);
const QColor rightFill(245, 120, 110);
const QColor ink(40, 40, 40);

void cardFrame(QPainter &p, QRectF r, const QColor &fill)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

// An arrow up the middle of `r`: the turtle goes forward, whichever way it faces.
void stepArrow(QPainter &p, QRectF r)
{
    const QPointF c = r.center();
    const qreal h = r.height() * 0.62, w = r.width() * 0.55;
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x(), c.y() + h / 2), QPointF(c.x(), c.y() - h / 2 + 2));
    QPainterPath head;
    head.moveTo(c.x(), c.y() - h / 2 - 1);
    head.lineTo(c.x() - w / 2, c.y() - h / 2 + w / 2);
    head.lineTo(c.x() + w / 2, c.y() - h / 2 + w / 2);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(head);
}

// Three quarters of a circle with its head: clockwise or not.
void turnArrow(QPainter &p, QRectF r, bool clockwise)
{
    const QRectF ring = r.adjusted(r.width() * 0.22, r.height() * 0.22, -r.width() * 0.22, -r.height() * 0.22);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Qt's angles run counter-clockwise from three o'clock, in sixteenths of a degree.
    const int startAngle = 90 * 16, span = clockwise ? -270 * 16 : 270 * 16;
    p.drawArc(ring, startAngle, span);
    const qreal endDeg = (90.0 + (clockwise ? -270.0 : 270.0)) * M_PI / 180.0;
    const QPointF centre = ring.center();
    const qreal radius = ring.width() / 2;
    const QPointF tip(centre.x() + radius * std::cos(endDeg), centre.y() - radius * std::sin(endDeg));
    // The head points along the arc's direction at its end.
    const qreal along = endDeg + (clockwise ? -M_PI / 2 : M_PI / 2);
    const QPointF dir(std::cos(along), -std::sin(along));
    const QPointF side(-dir.y(), dir.x());
    const qreal size = r.width() * 0.2;
    QPainterPath head;
    head.moveTo(tip + dir * size);
    head.lineTo(tip - dir * size * 0.3 + side * size);
    head.lineTo(tip - dir * size * 0.3 - side * size);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(head);
}

}  // namespace

std::vector<Card> of(const std::vector<rules::Move> &moves)
{
    std::vector<Card> cards;
    for (rules::Move m : moves) {
        if (m == rules::Move::Forward && !cards.empty() && cards.back().move == rules::Move::Forward)
            ++cards.back().count;
        else
            cards.push_back({m, 1});
    }
    return cards;
}

int width(const Card &card)
{
    return card.count > 1 ? height + 18 : height;
}

void paint(QPainter &p, const Card &card, QRect at, Colours colours)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The arrow keeps to the card's square left end; the count, if any, fills the rest.
    const QRect square(at.left(), at.top(), std::min(at.width(), at.height()), at.height());
    const bool right = card.move == rules::Move::Clockwise;
    if (card.move == rules::Move::Forward) {
        cardFrame(p, at, stepFill);
        stepArrow(p, square);
    } else {
        cardFrame(p, at, right && colours == Colours::Classroom ? rightFill : turnFill);
        turnArrow(p, square, right);
    }
    if (card.count > 1) {
        QFont f = p.font();
        f.setPixelSize(std::max(1, 11 * at.height() / height));
        f.setBold(true);
        p.setFont(f);
        p.setPen(ink);
        const int arrow = square.width() * (height - 4) / height;
        // A card is a picture, the same in every language: its count after the arrow, "×6", even
        // where the application runs right to left.
        const Qt::LayoutDirection direction = p.layoutDirection();
        p.setLayoutDirection(Qt::LeftToRight);
        p.drawText(QRect(at.left() + arrow, at.top(), at.width() - arrow - 2 * at.height() / height, at.height()),
                   Qt::AlignCenter, text(levels::TextId::CardCount).arg(card.count));
        p.setLayoutDirection(direction);
    }
    p.restore();
}

void paintTurnMark(QPainter &p, QRect at)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    cardFrame(p, at, turnFill);
    turnArrow(p, at, true);
    p.restore();
}

}  // namespace window::cards
