/*
 * Shows one or two programs as wrapped rows of cards on a translucent sheet, and reports which one
 * was clicked. Each change to the programs or the area goes through refit(), which recomputes the
 * card rectangles, m_bestTop and the widget's geometry. Painting and click testing read those
 * stored results, so a change that skipped refit() would leave them stale.
 */
#include "window/programstrip.h"

#include <QMouseEvent>
#include <QPainter>

#include "window/text.h"

namespace window {
namespace {

constexpr int padding = 4;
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
    refit();
    raise();
    show();
}

int ProgramStrip::layOut(const std::vector<rules::Move> &program, int top, std::vector<Placed> &out) const
{
    out.clear();
    int x = padding, y = top;
    for (const cards::Card &card : cards::of(program)) {
        const int w = cards::width(card);
        // A card must end by width - padding: in an area 100 wide, x + w may reach 96. The x >
        // padding test lets an overwide card stay at the start of a row instead of leaving an
        // empty row above it.
        if (x + w > m_area.width() - padding && x > padding) {
            x = padding;
            y += cards::height + cards::gap;
        }
        out.push_back({card, QRect(x, y, w, cards::height)});
        x += w + cards::gap;
    }
    return out.empty() ? top : y + cards::height + cards::gap;
}

void ProgramStrip::refit()
{
    m_bestTop = layOut(m_child, padding, m_childCards);
    const int bottom = layOut(m_best, m_bestTop + (m_best.empty() ? 0 : padding), m_bestCards);
    // layOut() returns a y one gap past the last row, so that gap is swapped for the bottom
    // padding.
    const int h = std::min(bottom - cards::gap + padding, m_area.height());
    // QRect::bottom() is top + height - 1, hence the + 1: for an area from y 100, 200 high, and h
    // = 60, the strip starts at 299 + 1 - 60 = 240.
    setGeometry(m_area.left(), m_area.bottom() + 1 - h, m_area.width(), h);
    update();
}

void ProgramStrip::addBest(rules::Move move)
{
    m_best.push_back(move);
    refit();
}

void ProgramStrip::setArea(QWidget *parent, QRect area)
{
    // setParent() hides the widget, so it is skipped for the same parent, and show() below is
    // needed after it.
    if (parent != parentWidget())
        setParent(parent);
    m_area = area;
    refit();
    raise();
    show();
}

void ProgramStrip::clearBest()
{
    m_best.clear();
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
        p.drawRoundedRect(QRectF(0, m_bestTop, width(), height() - m_bestTop), 6, 6);
    }
    for (const Placed &c : m_childCards)
        cards::paint(p, c.card, c.at);
    for (const Placed &c : m_bestCards)
        cards::paint(p, c.card, c.at);
}

void ProgramStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The split is by height alone, so a click between cards counts too.
    const bool onBest = !m_best.empty() && event->position().y() >= m_bestTop;
    emit clicked(onBest ? m_best : m_child);
}

}  // namespace window
