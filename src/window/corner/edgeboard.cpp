/*
 * Draws a maze as edges between cells and lets the mouse or the keys close and open them. Every
 * edit goes through setEdge(), which skips edges that must stay free or already have the wanted
 * state, emits editStarted with the old grid before the first change of a press or drag, then
 * gridChanged after each change. The mouse handlers keep the drag's aim in m_dragCloses, while the
 * keys act on m_cursor. cursorWords() puts the cursor's edge into words for the accessible
 * description and the announcements, and paintEvent() redraws everything from the grid.
 */
#include "window/corner/edgeboard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "levels/board.h"
#include "platform/announcer.h"
#include "window/form/look.h"
#include "window/form/text.h"

namespace window {
namespace {

using levels::Edge;
using levels::TextId;

// The rectangle the game draws for a wall along this one edge.
QRectF wallRect(Edge e)
{
    // An edge is a wall one cell long: the one at 8 runs from 8 to 9.
    const levels::Wall w = levels::wallOnBoard(0, {e.horizontal, e.line, e.at, e.at + 1});
    return {w.left, w.top, w.width, w.height};
}

// The frame as every grid maze has it, open at the exit: walls 1 to 4 and the one below the exit.
std::vector<QRectF> frameRects()
{
    // A level made from an empty grid has the frame alone; its walls without width or height are
    // left out.
    const levels::LevelDefinition level = levels::gridLevel({}, levels::Animal::Dog, 0, "", 0);
    std::vector<QRectF> out;
    for (const levels::Wall &w : level.muri)
        if (w.width > 0 && w.height > 0)
            out.emplace_back(w.left, w.top, w.width, w.height);
    return out;
}

QRectF cellRect(int column, int row)
{
    // A square of 20 pixels around the cell's point, 10 to each side.
    return {static_cast<qreal>(levels::cellX(column) - 10), static_cast<qreal>(levels::cellY(row) - 10), 20, 20};
}

}  // namespace

EdgeBoard::EdgeBoard(QWidget *parent) : QWidget(parent)
{
    setFixedSize(levels::boardWidth, levels::boardHeight);
    setFocusPolicy(Qt::StrongFocus);
    // Moves then arrive only while a button is down, which is all a drag needs.
    setMouseTracking(false);
    setAccessibleName(text(TextId::EditorBoardName));
    setAccessibleDescription(cursorWords());
}

QSize EdgeBoard::sizeHint() const { return {levels::boardWidth, levels::boardHeight}; }

// Emits neither editStarted nor gridChanged: whoever sets a grid keeps its own undo step and
// proves the maze itself.
void EdgeBoard::setGrid(const levels::EdgeGrid &grid)
{
    m_grid = grid;
    // Qt tells assistive technology of the new description itself.
    setAccessibleDescription(cursorWords());
    update();
}

QString EdgeBoard::cursorWords() const
{
    const Edge e = m_cursor;
    // Rows and columns from 1, as the teacher counts them.
    const QString where = e.horizontal ? text(TextId::EditorEdgeAcross).arg(e.line).arg(e.line + 1).arg(e.at + 1)
                                       : text(TextId::EditorEdgeAlong).arg(e.line).arg(e.line + 1).arg(e.at + 1);
    // An edge that must stay free is named so first, before the question of wall or opening.
    const QString state = !levels::editable(e) ? text(TextId::FileWallKeptFree)
                          : m_grid.closed(e)   ? text(TextId::EditorEdgeWall)
                                               : text(TextId::EditorEdgeOpen);
    return where + QStringLiteral(": ") + state;
}

void EdgeBoard::setEdge(Edge edge, bool closed)
{
    if (!levels::editable(edge) || m_grid.closed(edge) == closed)
        return;
    // Sent before the grid changes, since it carries the maze to go back to. A drag that closes
    // five edges sends it once and gridChanged five times.
    if (!m_dragChanged)
        emit editStarted(m_grid);
    m_dragChanged = true;
    m_grid.set(edge, closed);
    update(wallRect(edge).adjusted(-3, -3, 3, 3).toAlignedRect());
    if (edge == m_cursor)
        setAccessibleDescription(cursorWords());
    emit gridChanged();
}

void EdgeBoard::moveCursor(Edge edge)
{
    if (edge == m_cursor)
        return;
    // The cursor's frame lies 2 pixels out and its pen adds 1 more, so 4 pixels around the edge
    // wipe all of it.
    update(wallRect(m_cursor).adjusted(-4, -4, 4, 4).toAlignedRect());
    m_cursor = edge;
    update(wallRect(m_cursor).adjusted(-4, -4, 4, 4).toAlignedRect());
    tellCursor();
    emit cursorMoved();
}

void EdgeBoard::tellCursor()
{
    const QString words = cursorWords();
    setAccessibleDescription(words);
    platform::announce(this, words);
}

void EdgeBoard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPointF p = event->position();
    const std::optional<Edge> edge = levels::edgeAt(static_cast<float>(p.x()), static_cast<float>(p.y()));
    m_dragChanged = false;
    // A press away from any editable edge leaves the drag without an aim, and the moves after it
    // do nothing.
    if (!edge || !levels::editable(*edge)) {
        m_dragCloses.reset();
        return;
    }
    // The first edge decides for the whole drag: pressed on an opening it closes each edge it
    // meets, pressed on a wall it opens them. Passing over an edge twice therefore changes it only
    // once.
    m_dragCloses = !m_grid.closed(*edge);
    // Set before setEdge(), which refreshes the description only for the cursor's edge.
    m_cursor = *edge;
    setEdge(*edge, *m_dragCloses);
    setAccessibleDescription(cursorWords());
}

void EdgeBoard::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragCloses)
        return;
    const QPointF p = event->position();
    if (const std::optional<Edge> edge = levels::edgeAt(static_cast<float>(p.x()), static_cast<float>(p.y())))
        setEdge(*edge, *m_dragCloses);
}

void EdgeBoard::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragCloses.reset();
    m_dragChanged = false;
    QWidget::mouseReleaseEvent(event);
}

void EdgeBoard::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        return moveCursor(levels::moved(m_cursor, -1, 0));
    case Qt::Key_Right:
        return moveCursor(levels::moved(m_cursor, 1, 0));
    case Qt::Key_Up:
        return moveCursor(levels::moved(m_cursor, 0, -1));
    case Qt::Key_Down:
        return moveCursor(levels::moved(m_cursor, 0, 1));
    case Qt::Key_R:
        return moveCursor(levels::turned(m_cursor));
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key held down would otherwise put and take the same wall over and over.
        if (event->isAutoRepeat())
            return;
        // Cleared before, so that this key is an undo step of its own, and again after, so that
        // the next edit is one too.
        m_dragChanged = false;
        setEdge(m_cursor, !m_grid.closed(m_cursor));
        m_dragChanged = false;
        // Said even when nothing changed: on an edge that must stay free, these words tell why.
        return tellCursor();
    default:
        return QWidget::keyPressEvent(event);
    }
}

void EdgeBoard::focusInEvent(QFocusEvent *event)
{
    // The cursor's frame is drawn only with the focus, so gaining or losing it needs a repaint.
    update();
    QWidget::focusInEvent(event);
}

void EdgeBoard::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void EdgeBoard::paintEvent(QPaintEvent *)
{
    // Painted from the bottom up: shaded cells, dots, letters, walls, and the cursor last so that
    // no wall covers it.
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The cells no wall may touch: the animal's and the hand's corner, and the exit.
    for (int r = levels::keptFreeRow; r < levels::gridRows; ++r)
        for (int c = levels::keptFreeColumn; c < levels::gridColumns; ++c)
            p.fillRect(cellRect(c, r), QColor(236, 236, 236));
    for (int r = levels::exitFirstRow; r <= levels::exitLastRow; ++r)
        for (int c = 0; c < levels::exitColumns; ++c)
            p.fillRect(cellRect(c, r), QColor(200, 240, 200));
    p.setPen(QColor(160, 160, 160));
    // Both counts start at 1 and stop short of the grid's size: dots mark only the inner
    // crossings, not the frame.
    for (int a = 1; a < levels::gridColumns; ++a)
        for (int b = 1; b < levels::gridRows; ++b)
            p.drawPoint(7 + levels::gridStep * a, 19 + levels::gridStep * b);
    // The start, facing up, and the exit's letter.
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(look::darkGreen);
    p.drawText(cellRect(levels::startColumn, levels::startRow), Qt::AlignCenter, QStringLiteral("T"));
    for (int r = levels::exitFirstRow; r <= levels::exitLastRow; ++r)
        p.drawText(cellRect(0, r), Qt::AlignCenter, QStringLiteral("U"));
    const QColor wall = look::darkGreen;
    for (const QRectF &r : frameRects())
        p.fillRect(r, wall);
    // A wall is a run of edges from `from` up to but not including `to`: a run from 3 to 6 is
    // drawn as the edges at 3, 4 and 5.
    for (const levels::GridWall &w : m_grid.walls())
        for (int k = w.from; k < w.to; ++k)
            p.fillRect(wallRect({w.horizontal, w.line, k}), wall);
    if (hasFocus()) {
        p.setPen(QPen(look::blue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(wallRect(m_cursor).adjusted(-2, -2, 2, 2));
    }
}

}  // namespace window
