// The tracing phase: the hand over the board, off the board, at the exit, against a wall.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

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

void MazeForm::scold(const QString &text, levels::PointF handBack)
{
    say(text);
    Picture1->clear();
    look::moveTo(Image1, handBack);
    Image1->show();
}

void MazeForm::windowDragOver()
{
    scold(QStringLiteral("Non uscire dalla lavagna!"), m_level.manoFuoriLavagna);
}

void MazeForm::exitReached()
{
    Image2->show();
    Frame1->show();
    Command1->show();
    img[0]->show();
    lblTitolo->setText(QString::fromUtf8(m_level.testoBravissimo));
    for (LineControl *line : lines)
        line->hide();
    Shape2->hide();
    lblConta->show();
    lblNumero->show();
    imgNo->hide();
    lblPazienza->hide();
}

void MazeForm::avviso()
{
    scold(QStringLiteral("BRRRR! hai bruciato!"), m_level.manoDopoUrto);
    const tracing::Patience after = tracing::bump(Shape2->area());
    Shape2->setHeight(after.bar.height);
    Shape2->setTop(after.bar.top);
    if (after.exhausted)
        imgNo->show();
}

}  // namespace shell
