#pragma once

#include <QWidget>
#include <vector>

#include "rules/plan.h"
#include "window/end/cards.h"

namespace window {

// The plan mode's strip: the child's program as cards in rows, the cursor between them, the card
// running lit with the commands it has left, the card that met a wall outlined in red with a small
// wall, the cards after the exit faded as not needed; at the end the best program below. The cards
// shrink until everything fits the area. A click puts the cursor at the nearer edge of a card.
class PlanStrip : public QWidget {
    Q_OBJECT
public:
    PlanStrip(QWidget *parent, QRect area);

    // Moves the strip to another place, under another parent if need be.
    void setArea(QWidget *parent, QRect area);
    void setProgram(const rules::Program &program, int cursor);
    // The card running and the commands it has left; -1: none.
    void setLit(int card, int left);
    void setWall(int card);          // -1: none
    void setUnneededFrom(int card);  // -1: every card was needed, or no run has ended
    void setBest(const rules::Program &best);  // empty: none shown

    int lit() const { return m_lit; }
    int litLeft() const { return m_litLeft; }
    int wall() const { return m_wall; }
    int unneededFrom() const { return m_unneeded; }
    int cursor() const { return m_cursor; }
    qreal scale() const { return m_scale; }
    // Where each card of the child's program is drawn, in the strip's pixels.
    std::vector<QRect> cardPlaces() const;
    std::vector<QRect> bestPlaces() const;

    int cardCount() const { return static_cast<int>(m_program.size()); }
    // What assistive technology hears of card `index`: its place from 1, what it does, and its mark.
    QString cardName(int index) const;

    // The end's card of a program's card.
    static cards::Card shown(const rules::Card &card);

    // The card that shows its minus and plus, as a tap on it chose it; -1: none.
    void setPad(int card);
    int pad() const { return m_pad; }
    // Where the pad's minus and plus are, in the strip's pixels: never smaller than padSide,
    // whatever the cards' scale. Empty while no pad shows.
    static constexpr int padSide = 22;
    QRect minusPlace() const;
    QRect plusPlace() const;
    // The card being dragged along the strip, and the place between cards it would go to; -1: none.
    int dragged() const { return m_dragged; }
    int dropPlace() const { return m_drop; }

signals:
    void cursorChosen(int cursor);
    // A tap on a card: the cursor after it, and its pad shown.
    void cardChosen(int card);
    void countAsked(int card, int by);
    // A card dragged to the place before card `to` (the number of cards: the end).
    void cardMoved(int from, int to);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int layOut(const rules::Program &program, int top, std::vector<QRect> &out) const;
    void refit();
    QRect scaled(const QRect &r) const;
    void tellCard(int index);
    // In the strip's pixels: the card of the child's program under it, or -1; the place between
    // cards nearest it on its row.
    int cardAt(QPointF at) const;
    int placeAt(QPointF at) const;
    QRect padPlace() const;
    void paintPad(QPainter &p) const;

    QRect m_area;
    rules::Program m_program, m_best;
    std::vector<QRect> m_places, m_bestPlaces;
    int m_bestTop = 0;
    int m_cursor = 0;
    int m_lit = -1;
    int m_litLeft = 0;
    int m_wall = -1;
    int m_unneeded = -1;
    qreal m_scale = 1;
    int m_pad = -1;
    // The pointer held down: on which card, from where; a drag once it went far enough.
    int m_pressed = -1;
    QPointF m_pressAt, m_pointer;
    int m_dragged = -1;
    int m_drop = -1;
};

}  // namespace window
