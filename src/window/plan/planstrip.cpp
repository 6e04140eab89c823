/*
 * Lays out, paints and handles the mouse for a row-wrapped strip of program cards. Card rectangles
 * are kept in unscaled units: refit computes them together with the scale, paintEvent draws them
 * through a scaled painter, and the hit tests divide pointer positions by the same scale. The
 * strip changes neither its program nor its cursor itself: a mouse release is turned into a
 * signal, and new contents arrive through setProgram. The rectangles must match the programs card
 * for card, so a changed program or area has to pass through refit before the next paint.
 */
#include "window/plan/planstrip.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include <QAccessible>
#include "platform/announcer.h"
#include "window/form/text.h"
#include "window/plan/planaccessible.h"

namespace window {
namespace {

constexpr int padding = 4;
// The scale stops here even if the cards still don't fit, so a very long program can run past the
// bottom of the area.
constexpr qreal smallest = 0.4;
const QColor paper(255, 255, 255, 215);
const QColor bestPaper(215, 230, 255, 230);
const QColor litColour(255, 140, 0);
const QColor wallColour(220, 0, 0);
const QColor cursorColour(20, 60, 200);
const QColor brick(150, 40, 30);

// A small wall of bricks in the card's top right corner.
void wallMark(QPainter &p, QRect card)
{
    // In the card's unscaled units, the mark sticks out 3 past the right edge and 5 above the top;
    // the first row starts at 8, which leaves room for it.
    const QRectF w(card.right() - 9, card.top() - 5, 12, 8);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(brick);
    p.drawRect(w);
    p.drawLine(QPointF(w.left(), w.center().y()), QPointF(w.right(), w.center().y()));
    p.drawLine(QPointF(w.center().x(), w.top()), QPointF(w.center().x(), w.center().y()));
    p.drawLine(QPointF(w.left() + 3, w.center().y()), QPointF(w.left() + 3, w.bottom()));
    p.drawLine(QPointF(w.right() - 3, w.center().y()), QPointF(w.right() - 3, w.bottom()));
}

}  // namespace

PlanStrip::PlanStrip(QWidget *parent, QRect area) : QWidget(parent), m_area(area)
{
    installPlanAccessible();
    setObjectName(QStringLiteral("planStrip"));
    setAccessibleName(text(levels::TextId::ProgramName));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    refit();
    // A child widget added to a parent that is already visible stays hidden until it is shown.
    show();
}

cards::Card PlanStrip::shown(const rules::Card &card)
{
    switch (card.kind) {
    case rules::CardKind::Forward: return {rules::Move::Forward, card.count};
    case rules::CardKind::TurnLeft: return {rules::Move::CounterClockwise, card.count};
    case rules::CardKind::TurnRight: return {rules::Move::Clockwise, card.count};
    }
    // Reached only by a value outside the three kinds; with no default in the switch, compilers
    // can warn when a new kind is left out.
    return {};
}

// Fills `out` with one rectangle per card, in order, and returns the y below the last row. An
// empty program still takes up one row's height.
int PlanStrip::layOut(const rules::Program &program, int top, std::vector<QRect> &out) const
{
    out.clear();
    int x = padding, y = top;
    // The smaller the scale, the more units fit in a row: an area 200 pixels wide holds 200 units
    // at scale 1 and 400 at 0.5.
    const int width = static_cast<int>(m_area.width() / m_scale);
    for (const rules::Card &card : program) {
        // A card wraps only if its row already holds one, so a card wider than the strip gets a
        // row of its own and leaves no blank row before it.
        const int w = cards::width(shown(card));
        // Room on the left of each card for the cursor.
        if (x + w > width - padding && x > padding) {
            x = padding;
            y += cards::height + cards::gap + 2;
        }
        out.push_back(QRect(x, y, w, cards::height));
        x += w + cards::gap + 2;
    }
    return y + cards::height + cards::gap;
}

// Starts again from full size each time, so the cards grow back when the program gets shorter or
// the area larger.
void PlanStrip::refit()
{
    m_scale = 1;
    // Measuring also lays out: each call rewrites the places and m_bestTop for the current scale,
    // and returns the height needed in unscaled units.
    const auto needed = [this] {
        m_bestTop = layOut(m_program, padding + 4, m_places) + padding;
        return m_best.empty() ? m_bestTop : layOut(m_best, m_bestTop + padding, m_bestPlaces) + padding;
    };
    // needed() has to stay first in the condition. It then runs once more after the last change of
    // scale, so the stored places belong to the final scale, even when the loop ends at the
    // smallest one.
    while (needed() * m_scale > m_area.height() && m_scale > smallest)
        m_scale = std::max(smallest, m_scale - 0.05);
    // needed() skips the best program when it is empty, so its old places would remain and
    // paintEvent would use them to index into an empty program.
    if (m_best.empty())
        m_bestPlaces.clear();
    setGeometry(m_area);
    update();
}

QRect PlanStrip::scaled(const QRect &r) const
{
    // Rounds outwards, so the pixel rectangle covers the whole card: at scale 0.5, x 25 and width
    // 31 give 12.5 to 28, which becomes 12 to 28.
    return QRectF(r.x() * m_scale, r.y() * m_scale, r.width() * m_scale, r.height() * m_scale).toAlignedRect();
}

std::vector<QRect> PlanStrip::cardPlaces() const
{
    std::vector<QRect> out;
    for (const QRect &r : m_places)
        out.push_back(scaled(r));
    return out;
}

std::vector<QRect> PlanStrip::bestPlaces() const
{
    std::vector<QRect> out;
    for (const QRect &r : m_bestPlaces)
        out.push_back(scaled(r));
    return out;
}

void PlanStrip::setArea(QWidget *parent, QRect area)
{
    // Changing the parent hides a widget, hence the show() at the end; raise() puts the strip
    // above its new siblings.
    if (parent != parentWidget())
        setParent(parent);
    m_area = area;
    refit();
    raise();
    show();
}

void PlanStrip::setProgram(const rules::Program &program, int cursor)
{
    // Compared before the assignment below. A move of the cursor alone needs a repaint but no new
    // layout.
    const bool relay = program != m_program;
    m_program = program;
    m_cursor = cursor;
    // The pad's index is used unchecked in padPlace, so it must not outlive a card that was
    // removed.
    if (m_pad >= cardCount())
        m_pad = -1;
    if (relay)
        refit();
    update();
}

void PlanStrip::tellCard(int index)
{
    // The card's new name and state, to whichever tool listens: the running card, the marked one,
    // said once whatever has the focus.
    if (!QAccessible::isActive())
        return;
    // The name is built from the marks as they are now, so callers set m_lit or m_wall before
    // calling this.
    platform::announce(this, cardName(index));
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface *card = strip ? strip->child(index) : nullptr;
    if (!card)
        return;
    QAccessibleEvent named(card, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessible::State selected;
    selected.selected = true;
    QAccessibleStateChangeEvent changed(card, selected);
    QAccessible::updateAccessibility(&changed);
}

QString PlanStrip::cardName(int index) const
{
    if (index < 0 || index >= cardCount())
        return {};
    const rules::Card &card = m_program[static_cast<std::size_t>(index)];
    const levels::TextId id = card.kind == rules::CardKind::Forward    ? levels::TextId::PlanCardForward
                              : card.kind == rules::CardKind::TurnLeft ? levels::TextId::PlanCardLeft
                                                                        : levels::TextId::PlanCardRight;
    QString name = countedText(id, card.count).arg(index + 1);
    // One mark at most is named, the wall before running and running before not needed: a card
    // that is both lit and at a wall is read as the wall.
    if (index == m_wall)
        name += QStringLiteral(", ") + text(levels::TextId::PlanCardWall);
    else if (index == m_lit)
        name += QStringLiteral(", ") + text(levels::TextId::PlanCardRunning);
    else if (m_unneeded >= 0 && index >= m_unneeded)
        name += QStringLiteral(", ") + text(levels::TextId::PlanCardNotNeeded);
    return name;
}

void PlanStrip::setLit(int card, int left)
{
    // Each card is announced as it begins to run, not at each of its commands.
    const bool begins = card >= 0 && card != m_lit;
    m_lit = card;
    if (begins)
        tellCard(card);
    m_litLeft = left;
    update();
}

void PlanStrip::setWall(int card)
{
    m_wall = card;
    if (card >= 0)
        tellCard(card);
    update();
}

void PlanStrip::setUnneededFrom(int card)
{
    m_unneeded = card;
    update();
}

void PlanStrip::setBest(const rules::Program &best)
{
    m_best = best;
    refit();
}

void PlanStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint edge shows where the cards go while there are none.
    p.setPen(QPen(QColor(190, 190, 190), 1));
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(Qt::NoPen);
    if (!m_best.empty()) {
        p.setBrush(bestPaper);
        // The background is painted before the painter is scaled, so m_bestTop is converted to
        // pixels by hand.
        const qreal top = m_bestTop * m_scale;
        p.drawRoundedRect(QRectF(0, top, width(), height() - top), 6, 6);
    }
    p.scale(m_scale, m_scale);
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        const int index = static_cast<int>(i);
        cards::Card card = shown(m_program[i]);
        // A card of 5 with 2 commands left is drawn as 2; the program itself keeps its 5.
        if (index == m_lit)
            card.count = m_litLeft;  // counting down as it runs
        const bool unneeded = m_unneeded >= 0 && index >= m_unneeded;
        // A dragged card stays faded in its old place while its copy follows the pointer; the
        // layout doesn't change during the drag.
        p.setOpacity(unneeded || index == m_dragged ? 0.35 : 1);
        cards::paint(p, card, m_places[i], cards::Colours::Classroom);
        p.setOpacity(1);
        if (unneeded) {
            // Crossed out: the turtle was home before it.
            p.setPen(QPen(QColor(90, 90, 90), 1.5));
            p.drawLine(m_places[i].bottomLeft(), m_places[i].topRight());
        }
        if (index == m_lit || index == m_wall) {
            p.setPen(QPen(index == m_wall ? wallColour : litColour, 3));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(m_places[i]).adjusted(-1.5, -1.5, 1.5, 1.5), 5, 5);
        }
        if (index == m_wall)
            wallMark(p, m_places[i]);
    }
    // The cursor: a bar before the card it stands at, or after the last.
    if (m_best.empty() || hasFocus()) {
        // With no cards, the bar stands where the first row would begin; the 4 added to the
        // padding matches the top that refit gives that row.
        QPointF top(padding - 1.5, padding + 4);
        if (m_cursor < static_cast<int>(m_places.size()))
            top = QPointF(m_places[static_cast<std::size_t>(m_cursor)].left() - 2.5, m_places[static_cast<std::size_t>(m_cursor)].top());
        else if (!m_places.empty())
            top = QPointF(m_places.back().right() + 2.5, m_places.back().top());
        p.setPen(QPen(cursorColour, hasFocus() ? 3 : 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(top + QPointF(0, -2), top + QPointF(0, cards::height + 2));
    }
    for (std::size_t i = 0; i < m_bestPlaces.size(); ++i)
        cards::paint(p, shown(m_best[i]), m_bestPlaces[i], cards::Colours::Classroom);
    // The index is checked against the current count because setProgram doesn't end a drag in
    // progress.
    if (m_dragged >= 0 && m_dragged < cardCount()) {
        // Where it would go: a bar at that place; the card itself under the pointer.
        const std::size_t d = static_cast<std::size_t>(m_dragged);
        QPointF top(padding - 1.5, padding + 4);
        if (m_drop >= 0 && m_drop < cardCount())
            top = QPointF(m_places[static_cast<std::size_t>(m_drop)].left() - 2.5, m_places[static_cast<std::size_t>(m_drop)].top());
        else if (!m_places.empty())
            top = QPointF(m_places.back().right() + 2.5, m_places.back().top());
        p.setPen(QPen(litColour, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(top + QPointF(0, -2), top + QPointF(0, cards::height + 2));
        QRect carried = m_places[d];
        carried.moveCenter((m_pointer / m_scale).toPoint());
        p.setOpacity(0.8);
        cards::paint(p, shown(m_program[d]), carried, cards::Colours::Classroom);
        p.setOpacity(1);
    }
    // The pad is measured in widget pixels, so the scale has to be dropped before it is painted,
    // and its buttons keep their size when the cards shrink.
    p.resetTransform();
    paintPad(p);
}

int PlanStrip::cardAt(QPointF at) const
{
    const QPointF unscaled = at / m_scale;
    // Each card is widened by one unit on every side, which makes small cards a little easier to
    // hit.
    for (std::size_t i = 0; i < m_places.size(); ++i)
        if (QRectF(m_places[i]).adjusted(-1, -1, 1, 1).contains(unscaled))
            return static_cast<int>(i);
    return -1;
}

int PlanStrip::placeAt(QPointF at) const
{
    const QPointF unscaled = at / m_scale;
    // The nearest card edge on the row; under the last row, the end.
    int chosen = static_cast<int>(m_places.size());
    // Finds the first card on the row whose centre lies right of the point. With centres at 20 and
    // 60, x 30 gives place 1 and x 70 gives place 2. Right of a row's last card the result is the
    // place after it, which is also the place before the next row's first card.
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        const QRect &r = m_places[i];
        if (unscaled.y() < r.top() - cards::gap - 2 || unscaled.y() > r.bottom() + cards::gap + 2)
            continue;
        if (unscaled.x() < r.center().x())
            return static_cast<int>(i);
        chosen = static_cast<int>(i) + 1;
    }
    return chosen;
}

void PlanStrip::setPad(int card)
{
    m_pad = card >= 0 && card < cardCount() ? card : -1;
    update();
}

QRect PlanStrip::padPlace() const
{
    // Once the best program is shown there is no pad, so counts can't be changed from the strip.
    if (m_pad < 0 || !m_best.empty())
        return {};
    // Under the card, or over it where the strip ends: as wide as two touch squares, centred on it.
    const QRect card = scaled(m_places[static_cast<std::size_t>(m_pad)]);
    QRect pad(0, 0, 2 * padSide + 2, padSide);
    pad.moveCenter(QPoint(card.center().x(), 0));
    pad.moveTop(card.bottom() + 3);
    if (pad.bottom() > height() - 1)
        pad.moveBottom(card.top() - 3);
    // Keeps the pad inside the strip: it is 46 wide, so in a strip of 100 a card centred at 10
    // would put its left edge at -12, and it is moved to 0. The inner max keeps the upper bound
    // from falling below 0, which std::clamp doesn't allow.
    pad.moveLeft(std::clamp(pad.left(), 0, std::max(0, width() - pad.width())));
    pad.moveTop(std::clamp(pad.top(), 0, std::max(0, height() - pad.height())));
    return pad;
}

QRect PlanStrip::minusPlace() const
{
    const QRect pad = padPlace();
    return pad.isEmpty() ? QRect() : QRect(pad.topLeft(), QSize(padSide, padSide));
}

QRect PlanStrip::plusPlace() const
{
    const QRect pad = padPlace();
    // QRect's right() is the last pixel inside, hence the 1 added: in a pad from 0 to 45 the minus
    // takes 0 to 21 and the plus 24 to 45.
    return pad.isEmpty() ? QRect() : QRect(QPoint(pad.right() - padSide + 1, pad.top()), QSize(padSide, padSide));
}

void PlanStrip::paintPad(QPainter &p) const
{
    // A minus and a plus, drawn as the buttons of the form are: flat, black on light grey.
    for (const auto &[place, plus] : {std::pair{minusPlace(), false}, std::pair{plusPlace(), true}}) {
        if (place.isEmpty())
            continue;
        const QRectF r = QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(cursorColour, 1.5));
        p.setBrush(QColor(240, 240, 240));
        p.drawRoundedRect(r, 4, 4);
        p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = r.center();
        const qreal arm = padSide * 0.28;
        p.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
        if (plus)
            p.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
    }
}

void PlanStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressAt = m_pointer = event->position();
    // The pad may lie over other cards, so a press on it doesn't pick up the card beneath. With
    // the best program shown no card is picked up, so no drag can start.
    m_pressed = m_best.empty() && !padPlace().contains(m_pressAt.toPoint()) ? cardAt(m_pressAt) : -1;
}

void PlanStrip::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    m_pointer = event->position();
    // A card carried further than a tap moves along the strip, its new place shown by the bar.
    if (m_dragged < 0 && (m_pointer - m_pressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    if (m_dragged < 0) {
        m_dragged = m_pressed;
        m_pad = -1;
        setCursor(Qt::ClosedHandCursor);
    }
    m_drop = placeAt(m_pointer);
    update();
}

void PlanStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    // Cleared first, so that every way out of this method leaves no card held.
    const int pressed = std::exchange(m_pressed, -1);
    if (m_dragged >= 0) {
        // The drag is ended before the signal goes out, so a slot that sets a new program finds
        // the strip at rest. The target counts places with the card still in its row: of three
        // cards, the first dropped past the last gives from 0, to 3.
        const int from = std::exchange(m_dragged, -1);
        const int to = placeAt(at);
        m_drop = -1;
        setCursor(Qt::PointingHandCursor);
        update();
        emit cardMoved(from, to);
        return;
    }
    // Tested before the cards, since the pad can cover one of them.
    if (minusPlace().contains(at.toPoint()))
        return emit countAsked(m_pad, -1);
    if (plusPlace().contains(at.toPoint()))
        return emit countAsked(m_pad, 1);
    if (!m_best.empty() && at.y() / m_scale >= m_bestTop)
        return;
    // A tap counts only if pressed and released on the same card; anything else that gets this far
    // just moves the cursor.
    if (pressed >= 0 && cardAt(at) == pressed)
        return emit cardChosen(pressed);
    emit cursorChosen(placeAt(at));
}

}  // namespace window
