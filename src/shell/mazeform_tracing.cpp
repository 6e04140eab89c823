// The tracing phase: the hand over the board, off the board, at the exit, against a wall.

#include <QLabel>

#include "platform/drawingboard.h"
#include "platform/sound.h"
#include "shell/controls.h"
#include "shell/look.h"
#include "shell/mazeform.h"
#include "shell/text.h"
#include "tracing/patience.h"

namespace shell {
namespace {

// Where a drop at this board point puts the hand: its top-left corner on the point, whole pixels.
QPoint handCorner(QPointF at) { return at.toPoint(); }

}  // namespace

void MazeForm::boardDragOver(QPointF at)
{
    Image1->hide();
    m_handBack = handCorner(at);
    Picture1->point(static_cast<float>(at.x()), static_cast<float>(at.y()), look::colour(m_level.coloreTraccia));
}

void MazeForm::boardDragDrop(QPointF at)
{
    Image1->hide();
    Image1->move(handCorner(at));
    Image1->show();
}

void MazeForm::handNotDropped()
{
    // The hand is hidden only by the board, so a hidden hand was carried over it in this drag.
    if (!Image1->isHidden())
        return;
    Image1->move(m_handBack);
    Image1->show();
}

void MazeForm::scold(levels::TextId message, levels::PointF handBack)
{
    // The drag ends here, and this handler, not the end of the drag, puts the hand back.
    m_drag->dismiss();
    say(message);
    Picture1->clear();
    look::moveTo(Image1, handBack);
    Image1->show();
}

void MazeForm::windowDragOver()
{
    m_sound.play(platform::Effect::Whoop);
    scold(levels::TextId::OffBoard, m_level.manoFuoriLavagna);
}

void MazeForm::exitReached()
{
    // The drag may go on over the exit: it is heard when the praise appears, not at every move.
    const bool arriving = phase() != Phase::Replay || lblTitolo->text() != text(m_level.testoBravissimo);
    showReplayPhase();
    if (arriving) {
        m_sound.play(platform::Effect::Chime);
        speakText(m_level.testoBravissimo);
    }
}

void MazeForm::avviso()
{
    m_sound.play(platform::Effect::Buzz);
    scold(levels::TextId::WallBurnt, m_level.manoDopoUrto);
    const tracing::Patience after = tracing::bump(Shape2->area());
    Shape2->setHeight(after.bar.height);
    Shape2->setTop(after.bar.top);
    if (after.exhausted)
        imgNo->show();
}

}  // namespace shell
