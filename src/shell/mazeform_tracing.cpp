// The tracing phase: the hand over the board, off the board, at the exit, against a wall.

#include <QLabel>

#include "platform/drawingboard.h"
#include "shell/controls.h"
#include "shell/look.h"
#include "shell/mazeform.h"
#include "tracing/patience.h"

namespace shell {

void MazeForm::boardDragOver(QPointF at)
{
    Image1->hide();
    Picture1->point(static_cast<float>(at.x()), static_cast<float>(at.y()), look::colour(m_level.coloreTraccia));
}

void MazeForm::boardDragDrop(QPointF at)
{
    Image1->hide();
    // The hand's top-left corner lands on the drop point.
    Image1->move(at.toPoint());
    Image1->show();
}

void MazeForm::scold(levels::TextId message, levels::PointF handBack)
{
    say(message);
    Picture1->clear();
    look::moveTo(Image1, handBack);
    Image1->show();
}

void MazeForm::windowDragOver()
{
    scold(levels::TextId::OffBoard, m_level.manoFuoriLavagna);
}

void MazeForm::exitReached()
{
    showReplayPhase();
}

void MazeForm::avviso()
{
    scold(levels::TextId::WallBurnt, m_level.manoDopoUrto);
    const tracing::Patience after = tracing::bump(Shape2->area());
    Shape2->setHeight(after.bar.height);
    Shape2->setTop(after.bar.top);
    if (after.exhausted)
        imgNo->show();
}

}  // namespace shell
