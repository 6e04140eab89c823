#include "window/play/tracing.h"

#include <QLabel>

#include "assets/pictures.h"
#include "platform/drawingboard.h"
#include "rules/patience.h"
#include "window/form/controls.h"
#include "window/form/look.h"
#include "window/form/mazeform.h"

namespace window {
namespace {

// Where a drop at this board point puts the hand: its top-left corner on the point, whole pixels.
QPoint handCorner(QPointF at) { return at.toPoint(); }

}  // namespace

Tracing::Tracing(MazeForm &form) : QObject(&form), m_form(form)
{
    platform::AutoDrag &drag = m_form.drag();
    drag.addSource(m_form.Image1, assets::handCursor(m_form.devicePixelRatioF()));
    drag.onDragOver(m_form.Picture1, [this](QWidget *, QPointF at, platform::DragState) { boardDragOver(at); });
    drag.onDragDrop(m_form.Picture1, [this](QWidget *, QPointF at) { boardDragDrop(at); });
    drag.onDragOver(&m_form, [this](QWidget *, QPointF, platform::DragState) { windowDragOver(); });
    drag.onDragOver(m_form.lblEsci, [this](QWidget *, QPointF, platform::DragState) { exitReached(); });
    drag.onDragDrop(m_form.lblEsci, [this](QWidget *, QPointF) { exitReached(); });
    for (QLabel *wall : m_form.muri)
        drag.onDragOver(wall, [this](QWidget *, QPointF, platform::DragState) { avviso(); });
    drag.onEndedWithoutDrop([this](QWidget *) { handNotDropped(); });
}

void Tracing::stepHand(QPoint direction)
{
    platform::AutoDrag &drag = m_form.drag();
    if (!drag.isActive())
        drag.pickUpByKeys(m_form.Image1, m_form.Image1->mapTo(&m_form, QPointF(m_form.Image1->rect().center())));
    if (!drag.isLedByKeys())
        return;
    drag.moveBy(QPointF(direction * keyStep));
    if (!drag.isLedByKeys())
        return;  // a wall or the window's background ended the drag
    if (m_form.phase() != Phase::Tracing) {
        // The exit: the keys now drive the turtle, so the hand is let go there, as a release
        // over the exit would, which leaves it hidden.
        m_form.Image1->hide();
        drag.letGo();
        return;
    }
    showHandAtDrag();
}

void Tracing::letGoHand()
{
    m_form.drag().letGo();
}

void Tracing::showHandAtDrag()
{
    QLabel *hand = m_form.Image1;
    const QPointF centre = QPointF(hand->rect().center());
    const QPointF onBoard = m_form.Picture1->mapFrom(&m_form, m_form.drag().at());
    hand->move((onBoard - centre).toPoint());
    hand->show();
}

void Tracing::boardDragOver(QPointF at)
{
    m_form.Image1->hide();
    m_handBack = handCorner(at);
    m_form.Picture1->point(static_cast<float>(at.x()), static_cast<float>(at.y()),
                           look::colour(m_form.level().coloreTraccia));
}

void Tracing::boardDragDrop(QPointF at)
{
    m_form.Image1->hide();
    m_form.Image1->move(handCorner(at));
    m_form.Image1->show();
}

void Tracing::handNotDropped()
{
    // The hand is hidden only by the board, so a hidden hand was carried over it in this drag.
    if (!m_form.Image1->isHidden())
        return;
    m_form.Image1->move(m_handBack);
    m_form.Image1->show();
}

void Tracing::scold(levels::TextId message, levels::PointF handBack)
{
    // The drag ends here, and this handler, not the end of the drag, puts the hand back.
    m_form.drag().dismiss();
    m_form.say(message);
    m_form.Picture1->clear();
    look::moveTo(m_form.Image1, handBack);
    m_form.Image1->show();
}

void Tracing::windowDragOver()
{
    emit leftBoard();
    scold(levels::TextId::OffBoard, m_form.level().manoFuoriLavagna);
}

void Tracing::exitReached()
{
    // The exit ends the drag as a drop there would: what the pointer does next counts for nothing,
    // so going on past the exit neither scolds nor wipes the route that the replay follows.
    m_form.drag().dismiss();
    m_form.showReplayPhase();
}

void Tracing::avviso()
{
    emit bumped();
    scold(levels::TextId::WallBurnt, m_form.level().manoDopoUrto);
    const rules::Patience after = rules::bump(m_form.Shape2->area());
    m_form.Shape2->setHeight(after.bar.height);
    m_form.Shape2->setTop(after.bar.top);
    if (after.exhausted && m_form.imgNo->isHidden()) {
        m_form.imgNo->show();
        emit patienceExhausted();
    }
}

}  // namespace window
