#pragma once

#include <QCursor>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace platform {

enum class DragState { Enter, Leave, Over };

// Automatic drag and drop inside one window, without the platform's drag loop (which cannot host
// a modal message in mid-drag). A press on a source starts it; every pointer move raises DragOver
// on the topmost control under the pointer, in that control's coordinates (a control the pointer
// leaves is told the last point it had there); the release raises DragDrop there. A control
// without a handler ignores the event: it never passes to its parent. The window's own handlers
// run only where no control is under the pointer; outside the window nothing runs.
class AutoDrag : public QObject {
    Q_OBJECT
public:
    using OverHandler = std::function<void(QWidget *source, QPointF at, DragState state)>;
    using DropHandler = std::function<void(QWidget *source, QPointF at)>;

    explicit AutoDrag(QWidget *window);
    ~AutoDrag() override;

    void addSource(QWidget *source, const QCursor &pointer);
    void onDragOver(QWidget *target, OverHandler handler);
    void onDragDrop(QWidget *target, DropHandler handler);

    bool isActive() const { return m_source != nullptr; }
    QWidget *source() const { return m_source; }

    // Ends the drag under way without a drop: the pointer is released and looks normal again.
    void cancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start(QWidget *source);
    void moveTo(QPointF windowPos);
    void dropAt(QPointF windowPos);
    QWidget *targetAt(QPointF windowPos) const;  // nullptr: outside the window
    QPointF inTarget(QWidget *target, QPointF windowPos) const;  // in the target's own coordinates
    void dragOver(QWidget *target, QPointF windowPos, DragState state);

    QWidget *m_window;
    QHash<QWidget *, QCursor> m_sources;
    QHash<QWidget *, OverHandler> m_over;
    QHash<QWidget *, DropHandler> m_drop;
    QPointer<QWidget> m_source;
    QPointer<QWidget> m_current;  // the target the pointer was last over
    QPointF m_currentAt;          // and where, in window pixels
    bool m_overrideCursor = false;
};

}  // namespace platform
