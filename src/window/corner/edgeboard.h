#pragma once

#include <QWidget>
#include <optional>

#include "levels/edgegrid.h"

namespace window {

// The turtle's grid at the board's own size, its walls as the game draws them: a press on the line
// between two cells puts or takes its wall, a drag does the same to every line it crosses, and the
// keys move a cursor over the lines (arrows), turn it (R) and put or take its wall (Space). Each
// press or key that changes the maze is one step for undo: editStarted tells the maze before it.
class EdgeBoard : public QWidget {
    Q_OBJECT

public:
    explicit EdgeBoard(QWidget *parent = nullptr);

    const levels::EdgeGrid &grid() const { return m_grid; }
    void setGrid(const levels::EdgeGrid &grid);

    levels::Edge cursor() const { return m_cursor; }
    // The cursor's edge and its state in words, as assistive technology reads it.
    QString cursorWords() const;

    QSize sizeHint() const override;

signals:
    void editStarted(const levels::EdgeGrid &before);
    void gridChanged();
    void cursorMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setEdge(levels::Edge edge, bool closed);
    void moveCursor(levels::Edge edge);
    void tellCursor();

    levels::EdgeGrid m_grid;
    levels::Edge m_cursor{true, 11, 8};
    // While the button is down: what the drag makes of every edge it meets.
    std::optional<bool> m_dragCloses;
    bool m_dragChanged = false;
};

}  // namespace window
