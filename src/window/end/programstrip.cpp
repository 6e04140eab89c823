/*
 * Lays two turtle programs out as wrapped rows of cards, the child's above the best one, and draws
 * them at a common scale. Every change of program or area goes through refit(), which picks the
 * scale, places the cards and sets the widget's geometry. Card places are kept unscaled, so
 * painting, hit testing and cardPlaces() each apply the scale themselves.
 */
#include "window/end/programstrip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "window/form/text.h"

namespace window {
namespace {

constexpr int padding = 4;
// Cards smaller than this are too small to tell apart: the rows that do not fit are cut.
constexpr qreal smallest = 0.4;
const QColor paper(255, 255, 255, 215);
const QColor bestPaper(215, 230, 255, 230);

}  // namespace

ProgramStrip::ProgramStrip(QWidget *parent, QRect area, std::vector<rules::Move> child)
    : QWidget(parent), m_area(area), m_child(std::move(child))
{
    setObjectName(QStringLiteral("programStrip"));
    setAccessibleName(text(levels::TextId::ProgramName));
    setAccessibleDescription(text(levels::TextId::ProgramDescription));
    setCursor(Qt::PointingHandCursor);
    // Tab brings a screen reader's user to the cards; a click keeps the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // The area may still be empty: the cards then stand one to a row and the strip has no height
    // until setArea() gives it room.
    refit();
    raise();
    show();
}

int ProgramStrip::layOut(const std::vector<rules::Move> &program, int top, std::vector<Placed> &out) const
{
    out.clear();
    int x = padding, y = top;
    // The width in unscaled units: a smaller scale makes the rows longer as well as lower, so
    // fewer may be needed.
    const int width = static_cast<int>(m_area.width() / m_scale);
    for (const cards::Card &card : cards::of(program)) {
        const int w = cards::width(card);
        // A width of 100 takes single cards at 4, 31 and 58; the next, at 85, would end at 109,
        // past 96, and wraps. The second test lets a card wider than the row stand alone instead
        // of leaving an empty row.
        if (x + w > width - padding && x > padding) {
            x = padding;
            y += cards::height + cards::gap;
        }
        out.push_back({card, QRect(x, y, w, cards::height)});
        x += w + cards::gap;
    }
    return out.empty() ? top : y + cards::height + cards::gap;
}

int ProgramStrip::layOutBoth(const std::vector<rules::Move> &best)
{
    // One row of the child's cards puts m_bestTop at 4 + 24 + 3 = 31. With no best cards the
    // height is 31 - 3 + 4 = 32; with one row of them, starting at 35, it is 63.
    m_bestTop = layOut(m_child, padding, m_childCards);
    const int bottom = layOut(best, m_bestTop + (best.empty() ? 0 : padding), m_bestCards);
    return bottom - cards::gap + padding;
}

void ProgramStrip::refit()
{
    // The largest scale at which the child's program and the whole best one fit the area.
    const std::vector<rules::Move> &room = m_coming.size() > m_best.size() ? m_coming : m_best;
    m_scale = 1;
    int needed = layOutBoth(room);
    // Steps down by 0.05 and stops exactly at the smallest scale, so the loop ends even when the
    // cards still don't fit.
    while (needed * m_scale > m_area.height() && m_scale > smallest) {
        m_scale = std::max(smallest, m_scale - 0.05);
        needed = layOutBoth(room);
    }
    // The loop placed the cards of the longer program, so those really shown are laid out again.
    // The height still comes from `needed`, which keeps the strip from growing with each move
    // played.
    layOutBoth(m_best);
    const int h = std::min(static_cast<int>(std::ceil(needed * m_scale)), m_area.height());
    // QRect's bottom() is its last row of pixels, hence the 1: an area from 100 to 299 and a
    // height of 50 give a top of 250.
    setGeometry(m_area.left(), m_area.bottom() + 1 - h, m_area.width(), h);
    update();
}

std::vector<QRect> ProgramStrip::cardPlaces() const
{
    std::vector<QRect> places;
    for (const auto *cards : {&m_childCards, &m_bestCards})
        for (const Placed &c : *cards)
            places.push_back(QRectF(c.at.x() * m_scale, c.at.y() * m_scale, c.at.width() * m_scale,
                                    c.at.height() * m_scale).toAlignedRect());
    return places;
}

QString ProgramStrip::cardName(int index) const
{
    const auto children = static_cast<int>(m_childCards.size());
    if (index < 0 || index >= cardCount())
        return {};
    const bool best = index >= children;
    // Numbers start again for the best program: after three child's cards, index 4 is place 1 and
    // is named as card 2.
    const int place = best ? index - children : index;
    const cards::Card &card = (best ? m_bestCards : m_childCards)[static_cast<std::size_t>(place)].card;
    const levels::TextId id = card.move == rules::Move::Forward     ? levels::TextId::PlanCardForward
                              : card.move == rules::Move::Clockwise ? levels::TextId::PlanCardRight
                                                                    : levels::TextId::PlanCardLeft;
    const QString name = countedText(id, card.count).arg(place + 1);
    return best ? text(levels::TextId::PlanBestName) + QStringLiteral(", ") + name : name;
}

void ProgramStrip::addBest(rules::Move move)
{
    m_best.push_back(move);
    refit();
}

void ProgramStrip::setArea(QWidget *parent, QRect area)
{
    // setParent() hides the widget and moves it to its new parent's origin, so the geometry and
    // show() must follow it.
    if (parent != parentWidget())
        setParent(parent);
    m_area = area;
    refit();
    raise();
    show();
}

void ProgramStrip::clearBest(std::vector<rules::Move> coming)
{
    m_best.clear();
    m_coming = std::move(coming);
    refit();
}

void ProgramStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(rect()), 6, 6);
    if (!m_bestCards.empty()) {
        p.setBrush(bestPaper);
        // The papers are drawn in the strip's own pixels, before the painter is scaled for the
        // cards.
        const qreal top = m_bestTop * m_scale;
        p.drawRoundedRect(QRectF(0, top, width(), height() - top), 6, 6);
    }
    p.scale(m_scale, m_scale);
    for (const Placed &c : m_childCards)
        cards::paint(p, c.card, c.at);
    for (const Placed &c : m_bestCards)
        cards::paint(p, c.card, c.at);
    if (hasFocus()) {
        // Back to plain pixels, so the focus frame follows the strip's edge at any scale.
        p.resetTransform();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
}

void ProgramStrip::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        emit clicked(m_child);
    else
        QWidget::keyPressEvent(event);
}

void ProgramStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The best program's part begins at its paper, a padding above its cards; a click higher up
    // counts as the child's.
    const bool onBest = !m_best.empty() && event->position().y() >= m_bestTop * m_scale;
    emit clicked(onBest ? m_best : m_child);
}

}  // namespace window
