// The three phases as the controls show them, and the readers of the state they keep.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "replay/heading.h"
#include "shell/controls.h"
#include "shell/look.h"
#include "shell/mazeform.h"
#include "shell/text.h"

namespace shell {

// Reads the heading from the markers themselves. isHidden tests each marker's own flag, so the
// answer holds even while the window is not on screen.
int MazeForm::heading() const
{
    std::array<bool, 4> visible{};
    for (std::size_t k = 0; k < img.size(); ++k)
        visible[k] = !img[k]->isHidden();
    return replay::lowestVisible(visible);
}

int MazeForm::turns() const
{
    // The label's caption holds the count itself: ruota writes it back here, and a caption that is
    // not a number reads as 0.
    return lblConta->text().toInt();
}

// The phase is derived from Command1: hidden means Tracing, shown and enabled Replay, shown but
// disabled Finished. Changing that button's state therefore changes the phase.
Phase MazeForm::phase() const
{
    if (Command1->isHidden())
        return Phase::Tracing;
    return Command1->isEnabled() ? Phase::Replay : Phase::Finished;
}

void MazeForm::showTracingPhase(levels::TextId instructions)
{
    Image1->show();
    Image2->hide();
    imgTarta->show();
    for (int k : {2, 0, 1, 3})
        img[static_cast<std::size_t>(k)]->hide();
    Frame1->hide();
    Command1->hide();
    // Undoes showFinishedPhase. showReplayPhase does not enable the button, so without this the
    // next replay would read as Finished.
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

void MazeForm::showReplayPhase()
{
    Image2->show();
    Frame1->show();
    Command1->show();
    // Hides no other marker: a single visible one relies on showTracingPhase having hidden all
    // four.
    img[0]->show();
    lblTitolo->setText(text(m_level.testoBravissimo));
    for (LineControl *line : lines)
        line->hide();
    Shape2->hide();
    lblConta->show();
    lblNumero->show();
    imgNo->hide();
    lblPazienza->hide();
}

void MazeForm::showFinishedPhase(levels::TextId result)
{
    Image2->hide();
    look::setText(lblTitolo, 12, true, look::red);
    lblTitolo->setText(text(result));
    Command1->setEnabled(false);
    cmdRuota->setEnabled(false);
}

}  // namespace shell
