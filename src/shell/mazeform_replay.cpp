// The replay phase: AVANZA and the four step procedures, RUOTA, the wall test and the goal test.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include "platform/drawingboard.h"
#include "platform/int16.h"
#include "platform/sound.h"
#include "levels/board.h"
#include "replay/goal.h"
#include "replay/heading.h"
#include "replay/step.h"
#include "replay/walls.h"
#include "shell/look.h"
#include "shell/mazeform.h"

namespace shell {
namespace {

using look::red;
using look::white;

}  // namespace

void MazeForm::avanza()
{
    passo = levels::gridStep;
    Picture1->setForeColor(red);
    Picture1->setDrawWidth(1);
    seleziona();
}

// Steps along the first visible marker and ignores later ones. xPenna and yPenna go by reference,
// so the step moves the pen itself; with no marker visible nothing happens.
void MazeForm::seleziona()
{
    for (int k = 0; k < 4; ++k) {
        indice = platform::toInt16(k);
        if (img[static_cast<std::size_t>(k)]->isHidden())
            continue;
        switch (k) {
        case replay::Up: frecciaa(xPenna, yPenna); break;
        case replay::Down: frecciab(xPenna, yPenna); break;
        case replay::Right: frecciad(xPenna, yPenna); break;
        default: freccias(xPenna, yPenna); break;
        }
        // indice ends at 3 either way: set here after a match, or left there by the last pass when
        // none is visible.
        indice = 3;
        return;
    }
}

void MazeForm::frecciaa(std::int16_t &x, std::int16_t &y) { step(replay::Up, x, y); }
void MazeForm::frecciab(std::int16_t &x, std::int16_t &y) { step(replay::Down, x, y); }
void MazeForm::frecciad(std::int16_t &x, std::int16_t &y) { step(replay::Right, x, y); }
void MazeForm::freccias(std::int16_t &x, std::int16_t &y) { step(replay::Left, x, y); }

// Lets replay::step work out the move, calling back here to test points for walls, then draws the
// result, stores the new pen position and checks for the exit. x and y keep the old position until
// replay::step has returned, so the probe can use them as the fixed coordinate.
void MazeForm::step(int heading, std::int16_t &x, std::int16_t &y)
{
    m_sound.play(platform::Effect::Tick);
    const auto h = static_cast<replay::Heading>(heading);
    const bool horizontal = h == replay::Right || h == replay::Left;
    // The probe walks sonda along the step's axis; controllo answers through urto.
    const replay::Step result =
        replay::step({x, y}, h, {passo, limiteX, limiteY}, [&](std::int16_t px, std::int16_t py) {
            if (horizontal) {
                sonda = px;
                controllo(sonda, y, urto);
            } else {
                sonda = py;
                controllo(x, sonda, urto);
            }
            return urto == -1;
        });
    // The white segment goes first and red is restored afterwards, so the forward segment is drawn
    // in red over it.
    if (result.erase) {
        Picture1->setForeColor(white);
        drawSegment(result.erase->from.x, result.erase->from.y, result.erase->to.x, result.erase->to.y);
        // controllo raises urto but does not lower it. Left at -1, it would make the probe report
        // a wall at every later point.
        urto = 0;
        Picture1->setForeColor(red);
    }
    drawSegment(result.forward.from.x, result.forward.from.y, result.forward.to.x, result.forward.to.y);
    x = result.pen.x;
    y = result.pen.y;
    disponi(x, y);
    finale(x, y);
}

void MazeForm::drawSegment(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    Picture1->line(x1, y1, x2, y2);
}

void MazeForm::disponi(const std::int16_t &x, const std::int16_t &y)
{
    // Hidden markers move too, so ruota only has to switch which one shows. A pen at (100, 60)
    // puts all four at (102, 62).
    for (QLabel *marker : img)
        marker->move(platform::add16(x, 2), platform::add16(y, 2));
}

// Leaves urtoFlag untouched when no wall contains the point, so the caller must clear an earlier
// hit.
void MazeForm::controllo(const std::int16_t &x, const std::int16_t &y, std::int16_t &urtoFlag)
{
    // Every wall under the point speaks, in ascending order.
    for (const levels::Wall &wall : m_level.muri) {
        if (!replay::contains(wall.rect(), x, y))
            continue;
        m_sound.play(platform::Effect::Bounce);
        say(replay::wallMessage(wall.index));
        urtoFlag = -1;
    }
}

void MazeForm::finale(const std::int16_t &x, const std::int16_t &y)
{
    const QRect zone = lblEsci->geometry();
    const levels::RectF exit{static_cast<float>(zone.x()), static_cast<float>(zone.y()),
                             static_cast<float>(zone.width()), static_cast<float>(zone.height())};
    if (!replay::insideExit(exit, x, y))
        return;
    imgTarta->move(Image2->pos());
    const levels::TextId result = replay::result(turns(), m_level.rotazioniObiettivo);
    {
        // Disabling the focused button makes Qt move the focus as if by Tab. The flag stops
        // soundEventFilter from speaking a level button's caption then, and the earlier value
        // returns at the end of the block.
        const QScopedValueRollback quiet(m_gameMovesFocus, true);
        showFinishedPhase(result);
    }
    m_sound.play(result == levels::TextId::ResultPraised ? platform::Effect::Fanfare : platform::Effect::Tune);
    speakText(result);
}

void MazeForm::ruota()
{
    m_sound.play(platform::Effect::Click);
    // Counted before the checks below, so a press that turns no marker still raises the count.
    lblConta->setText(QString::number(replay::nextCount(turns())));
    // The cycle is the form's own string, as Load set it.
    QByteArray cycle;
    if (optOrario->isChecked()) {
        cycle = sequenzaOraria.toLatin1();
        imgOrario->show();
        imgAnti->hide();
    } else if (optAntiorario->isChecked()) {
        cycle = sequenzaAntioraria.toLatin1();
        imgAnti->show();
        imgOrario->hide();
    }
    const int current = heading();
    // With neither option checked the cycle stays empty, and the heading and arrows are left as
    // they were.
    if (current < 0 || cycle.isEmpty())
        return;
    const int next = replay::nextInCycle(std::string_view(cycle.constData(), static_cast<std::size_t>(cycle.size())),
                                         current);
    if (next < 0)
        return;
    // Hiding comes first so that a marker followed by itself in the cycle would still end up
    // visible.
    img[static_cast<std::size_t>(current)]->hide();
    img[static_cast<std::size_t>(next)]->show();
}

}  // namespace shell
