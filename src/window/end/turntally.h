#pragma once

#include <QWidget>

namespace window {

// The child's turns and the maze's fewest side by side: a row of small turn cards each, and the
// row's number.
class TurnTally : public QWidget {
    Q_OBJECT
public:
    TurnTally(QWidget *parent, QRect area, int turns, int fewest);

    int turns() const { return m_turns; }
    int fewest() const { return m_fewest; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_turns, m_fewest;
};

}  // namespace window
