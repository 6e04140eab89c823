#include "window/end/turntally.h"

#include <QPainter>
#include <algorithm>

#include "window/end/cards.h"
#include "window/form/text.h"

namespace window {

TurnTally::TurnTally(QWidget *parent, QRect area, int turns, int fewest)
    : QWidget(parent), m_turns(turns), m_fewest(fewest)
{
    setObjectName(QStringLiteral("turnTally"));
    setAccessibleName(text(levels::TextId::TallyName));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(area);
    show();
}

void TurnTally::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A chart of cards, as the strip's: its rows from the left and the numbers after them, in
    // every language.
    p.setLayoutDirection(Qt::LeftToRight);
    const int rowHeight = height() / 2;
    const int numberWidth = 34;
    const int most = std::max(m_turns, m_fewest);
    // Every card the same size, so that the longer row is plainly longer.
    const int mark = std::clamp((width() - numberWidth) / std::max(most, 1) - 2, 6, rowHeight - 6);
    int y = 0;
    for (int count : {m_turns, m_fewest}) {
        // A row too long for the width is cut before its number, which always shows.
        const int end = std::min(count * (mark + 2), width() - numberWidth - 4);
        for (int i = 0; (i + 1) * (mark + 2) - 2 <= end; ++i)
            cards::paintTurnMark(p, QRect(i * (mark + 2), y + (rowHeight - mark) / 2, mark, mark));
        QFont f = font();
        f.setPixelSize(std::min(rowHeight - 4, 20));
        f.setBold(true);
        p.setFont(f);
        p.setPen(count == m_fewest ? QColor(0, 128, 0) : QColor(200, 0, 0));
        p.drawText(QRect(end + 4, y, numberWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(count));
        y += rowHeight;
    }
}

}  // namespace window
