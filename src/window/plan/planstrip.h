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

signals:
    void cursorChosen(int cursor);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int layOut(const rules::Program &program, int top, std::vector<QRect> &out) const;
    void refit();
    QRect scaled(const QRect &r) const;
    void tellCard(int index);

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
};

}  // namespace window
