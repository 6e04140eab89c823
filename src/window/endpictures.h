#pragma once

#include <QPushButton>
#include <QWidget>

namespace window {

// A big five-pointed star, gold with a dark edge, drawn in code: the praise at the exit.
class StarBadge : public QWidget {
    Q_OBJECT
public:
    StarBadge(QWidget *parent, QPoint centre);
    static constexpr int size = 44;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The child's turns and the maze's fewest side by side: a row of small turn cards each, and the
// row's number.
class TurnTally : public QWidget {
    Q_OBJECT
public:
    TurnTally(QWidget *parent, QRect area, int turns, int fewest);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_turns, m_fewest;
};

// "Guarda": a button with an eye drawn in code.
class WatchButton : public QPushButton {
    Q_OBJECT
public:
    WatchButton(QWidget *parent, QRect geometry);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace window
