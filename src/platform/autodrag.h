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
// leaves is told the last point it was told); the release raises DragDrop there. A control
// without a handler ignores the event: it never passes to its parent. The window's own handlers
// run only where no control is under the pointer; outside the window nothing runs.
//
// A fast pointer jumps: each move walks the straight segment from the previous pointer position
// in steps of at most one pixel. A control met on the way, other than the one the pointer comes
// from and the one it ends on, is told Leave/Enter at the first point of it, as if the pointer had
// moved there slowly; the move's own point then gets its DragOver as usual. The walk stops as soon
// as a handler ends the drag. So each move tells the control under its own point at most once.
//
// A drag can also be led by keys: the same walk and handlers from a point the caller moves, with
// neither the pointer's grab nor its cursor; pointer moves and releases leave it alone. Nothing
// carries the source's picture then, so the caller shows it, and while carried the source is kept
// out of the hit test (as Qt::WA_TransparentForMouseEvents keeps it out of childAt).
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
    // Runs when a drag ends without a drop handler taking it: released where no control has one
    // (or outside the window), or cancelled. The source is left where the handlers put it.
    void onEndedWithoutDrop(std::function<void(QWidget *source)> handler);

    bool isActive() const { return m_source != nullptr; }
    bool isLedByKeys() const { return isActive() && m_ledByKeys; }
    // Where the drag is, in window pixels.
    QPointF at() const { return m_pointer; }
    QWidget *source() const { return m_source; }

    // A drag led by keys: picked up at this window point, as a press there would; each move walked
    // like a pointer move by that much; let go where it is, as a release there would.
    void pickUpByKeys(QWidget *source, QPointF windowPos);
    void moveBy(QPointF offset);
    void letGo();

    // Ends the drag under way without a drop: the pointer is released and looks normal again, and
    // the ended-without-drop handler runs.
    void cancel();
    // The same, for a caller that puts the source back itself: no ended-without-drop handler.
    void dismiss();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start(QWidget *source, QPointF windowPos);
    void end();
    void moveTo(QPointF windowPos);
    void tell(QWidget *target, QPointF windowPos);  // Leave the current target, Enter this one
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
    QPointF m_currentAt;          // and where it was told, in window pixels
    QPointF m_pointer;            // the pointer's last position, in window pixels
    std::function<void(QWidget *)> m_endedWithoutDrop;
    bool m_overrideCursor = false;
    bool m_ledByKeys = false;
};

}  // namespace platform
