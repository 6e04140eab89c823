// Load, the grid set-up, AGGIORNA, the messages and the phases.

#include "window/form/mazeform.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <cmath>

#include "levels/board.h"
#include "platform/desktop.h"
#include "platform/drawingboard.h"
#include "rules/heading.h"
#include "rules/int16.h"
#include "window/form/controls.h"
#include "window/form/look.h"
#include "window/form/text.h"

namespace window {

MazeForm::MazeForm(const levels::LevelDefinition &level, platform::Desktop &desktop, QWidget *parent,
                   std::span<const ControlFacts> controls)
    : QWidget(parent), m_level(level), m_desktop(desktop), m_controls(controls), m_title(level.titoloIniziale)
{
}

QWidget *MazeForm::control(const ControlFacts &row) const
{
    return findChild<QWidget *>(QString::fromLatin1(row.objectName));
}

void MazeForm::start()
{
    showTracingPhase(m_level.titoloIniziale);
    m_drag = new platform::AutoDrag(this);
    connect(Command3, &QPushButton::clicked, this, [this] {
        m_drag->cancel();
        emit levelRequested(m_level.destinoCommand3.level);
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        m_drag->cancel();
        emit levelRequested(m_level.destinoCommand2.level);
    });
    connect(cmdNextMaze, &QPushButton::clicked, this, [this] {
        m_drag->cancel();
        emit nextMazeRequested();
    });
    connect(cmdGomma, &QPushButton::clicked, this, &MazeForm::aggiorna);
    connect(cmdFine, &QPushButton::clicked, this, [this] { m_desktop.quit(); });
    load();
}

MazeForm::~MazeForm()
{
    // Hiding a window ends its drag; a window being destroyed has no hand to put back.
    if (m_drag)
        m_drag->dismiss();
    // The parts go before the controls they hold on to.
    const QObjectList all = children();
    for (QObject *child : all)
        if (!child->isWidgetType() && child != m_drag)
            delete child;
}

void MazeForm::placeMarkers()
{
    for (QLabel *marker : img)
        look::moveTo(marker, levels::markerStart(m_level));
    xPenna = rules::roundToInt16(static_cast<float>(img[2]->x()));
    yPenna = rules::roundToInt16(static_cast<float>(img[2]->y()));
}

void MazeForm::load()
{
    sequenzaOraria = QStringLiteral("2130");
    sequenzaAntioraria = QStringLiteral("2031");
    placeMarkers();
    for (int k : {2, 0, 1, 3})
        img[static_cast<std::size_t>(k)]->hide();
    inizio();
    urto = 0;
    Image2->hide();
    imgNo->hide();
}

void MazeForm::inizio()
{
    passo = levels::gridStep;
    const long columns = std::lround(Picture1->scaleWidth()) / passo;
    limiteX = rules::mul16(rules::toInt16(columns), passo);
    const long rows = std::lround(Picture1->scaleHeight()) / passo;
    limiteY = rules::mul16(rules::toInt16(rows), passo);
}

void MazeForm::aggiorna()
{
    // A key press can reach AGGIORNA mid-drag: the drag ends with the reset, not after it, and the
    // reset puts the hand back.
    m_drag->dismiss();
    Picture1->clear();
    Picture1->setDrawWidth(2);
    look::moveTo(Image1, m_level.manoAggiorna);
    look::moveTo(imgTarta, m_level.tartaAggiorna);
    placeMarkers();
    inizio();
    urto = 0;
    Shape2->setTop(m_level.barraPazienza.top);
    Shape2->setHeight(m_level.barraPazienza.height);
    showTracingPhase(m_level.titoloAggiorna);
}

void MazeForm::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over controls stop at them (shapes and lines let them through, so the meter counts as
    // the surface).
    emit surfaceMouseMoved();
    QWidget::mouseMoveEvent(event);
}

void MazeForm::say(levels::TextId message)
{
    m_drag->cancel();
    emit messageOpened(message);
    m_desktop.message(this, text(message));
    emit messageClosed(message);
}

int MazeForm::heading() const
{
    std::array<bool, 4> visible{};
    for (std::size_t k = 0; k < img.size(); ++k)
        visible[k] = !img[k]->isHidden();
    return rules::lowestVisible(visible);
}

int MazeForm::turns() const
{
    return lblConta->text().toInt();
}

void MazeForm::setPhase(Phase phase, levels::TextId title)
{
    m_title = title;
    // The exit reached again in the replay begins nothing; reached again after the end, it shows
    // the smile and the praise but leaves AVANZA and RUOTA disabled: the game stays finished.
    if (phase == Phase::Replay && m_phase != Phase::Tracing)
        return;
    m_phase = phase;
    emit phaseChanged(phase);
}

void MazeForm::showTracingPhase(levels::TextId instructions)
{
    {
        const QScopedValueRollback moving(m_movingFocus, true);
        Image1->show();
        Image2->hide();
        imgTarta->show();
        for (int k : {2, 0, 1, 3})
            img[static_cast<std::size_t>(k)]->hide();
        Frame1->hide();
        Command1->hide();
        Command1->setEnabled(true);
        cmdRuota->setEnabled(true);
        Shape2->show();
        for (LineControl *line : lines)
            line->show();
        look::setText(lblTitolo, 9, false, look::blue);
        lblTitolo->setText(text(instructions));
        lblConta->hide();
        lblConta->setText(QStringLiteral("0"));
        lblNumero->hide();
        imgNo->hide();
        lblPazienza->show();
    }
    setPhase(Phase::Tracing, instructions);
}

void MazeForm::showReplayPhase()
{
    Image2->show();
    Frame1->show();
    Command1->show();
    img[0]->show();
    lblTitolo->setText(levelText(m_level, m_level.testoBravissimo));
    for (LineControl *line : lines)
        line->hide();
    Shape2->hide();
    lblConta->show();
    lblNumero->show();
    imgNo->hide();
    lblPazienza->hide();
    setPhase(Phase::Replay, m_level.testoBravissimo);
}

void MazeForm::showFinishedPhase(levels::TextId result)
{
    {
        const QScopedValueRollback moving(m_movingFocus, true);
        Image2->hide();
        look::setText(lblTitolo, 12, true, look::red);
        lblTitolo->setText(text(result));
        Command1->setEnabled(false);
        cmdRuota->setEnabled(false);
    }
    setPhase(Phase::Finished, result);
}

}  // namespace window
