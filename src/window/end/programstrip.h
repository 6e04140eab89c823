#pragma once

#include <QWidget>
#include <vector>

#include "rules/turtlesearch.h"
#include "window/end/cards.h"

namespace window {

// The end's strip of picture cards: the child's program, and under it the best one as it is
// played. Rows wrap within the width given; the strip grows upwards from its bottom edge, and the
// cards shrink until both programs fit whole. A click on either program asks for it to be read
// aloud.
class ProgramStrip : public QWidget {
    Q_OBJECT
public:
    // `area`: where the strip may lie, in its parent's pixels; it keeps to the bottom of it.
    ProgramStrip(QWidget *parent, QRect area, std::vector<rules::Move> child);

    const std::vector<rules::Move> &child() const { return m_child; }
    const std::vector<rules::Move> &best() const { return m_best; }
    void addBest(rules::Move move);
    // No best program shown; room kept for `coming`, so that the cards keep their size as it plays.
    void clearBest(std::vector<rules::Move> coming = {});
    // Moves the strip to another place, under another parent if need be.
    void setArea(QWidget *parent, QRect area);
    // How large the cards are drawn: 1 at their own size.
    qreal scale() const { return m_scale; }
    // Where each card of both programs is drawn, in the strip's pixels.
    std::vector<QRect> cardPlaces() const;
    // The cards of both programs, the child's first, and what each does in words: "3: avanti per
    // 4 passi", the best program's after its name.
    int cardCount() const { return static_cast<int>(m_childCards.size() + m_bestCards.size()); }
    QString cardName(int index) const;

signals:
    void clicked(const std::vector<rules::Move> &program);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Focused, Space or Enter reads the child's program aloud, as a click on it does.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *) override { update(); }
    void focusOutEvent(QFocusEvent *) override { update(); }

private:
    struct Placed {
        cards::Card card;
        QRect at;
    };
    // Lays the cards of a program out in rows from `top`; returns the row after the last.
    int layOut(const std::vector<rules::Move> &program, int top, std::vector<Placed> &out) const;
    // Both programs laid out at the present scale; returns the height they take, unscaled.
    int layOutBoth(const std::vector<rules::Move> &best);
    void refit();

    QRect m_area;
    std::vector<rules::Move> m_child;
    std::vector<rules::Move> m_best;
    std::vector<rules::Move> m_coming;  // the whole best program while it plays
    std::vector<Placed> m_childCards, m_bestCards;
    int m_bestTop = 0;  // where the best program's rows begin, in the strip, unscaled
    qreal m_scale = 1;
};

}  // namespace window
