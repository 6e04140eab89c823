// The replay phase: AVANZA and the four step procedures, RUOTA, the wall test and the goal test.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "platform/drawingboard.h"
#include "rules/int16.h"
#include "levels/board.h"
#include "rules/goal.h"
#include "rules/heading.h"
#include "rules/step.h"
#include "rules/walls.h"
#include "window/form/look.h"
#include "window/form/mazeform.h"
#include "window/play/turtle.h"

namespace window {
namespace {

using look::red;
using look::white;

}  // namespace

Turtle::Turtle(MazeForm &form) : QObject(&form), m_form(form), m_track(red)
{
    connect(m_form.Command1, &QPushButton::clicked, this, &Turtle::avanza);
    connect(m_form.cmdRuota, &QPushButton::clicked, this, &Turtle::ruota);
    // The arrow shows the option chosen, however it was chosen (a click, a key, an assistive
    // tool's Toggle); a click on the option already chosen shows its arrow again.
    const auto showClockwise = [this] {
        m_form.imgOrario->show();
        m_form.imgAnti->hide();
    };
    const auto showCounterClockwise = [this] {
        m_form.imgOrario->hide();
        m_form.imgAnti->show();
    };
    connect(m_form.optOrario, &QRadioButton::clicked, this, showClockwise);
    connect(m_form.optAntiorario, &QRadioButton::clicked, this, showCounterClockwise);
    // A click on the option already chosen emits clicked but not toggled, and a change made in
    // code emits toggled but not clicked, so both are connected. The option being switched off
    // emits toggled too, hence the test of `on`.
    connect(m_form.optOrario, &QRadioButton::toggled, this, [showClockwise](bool on) {
        if (on)
            showClockwise();
    });
    connect(m_form.optAntiorario, &QRadioButton::toggled, this, [showCounterClockwise](bool on) {
        if (on)
            showCounterClockwise();
    });
}

// One press is one step. The step length and the message flag are set afresh before seleziona,
// because the probe inside the step reads both.
void Turtle::avanza()
{
    m_form.passo = levels::gridStep;
    m_toldThisPress = false;
    m_form.Picture1->setForeColor(m_track);
    m_form.Picture1->setDrawWidth(1);
    seleziona();
}

// The heading is not stored as a number here: it is the index of the marker that is not hidden.
// The first visible one decides the step and ends the loop, and `indice` is 3 afterwards whether
// or not one was found. With all four hidden, nothing moves.
void Turtle::seleziona()
{
    for (int k = 0; k < 4; ++k) {
        m_form.indice = rules::toInt16(k);
        if (m_form.img[static_cast<std::size_t>(k)]->isHidden())
            continue;
        switch (k) {
        case rules::Up: frecciaa(m_form.xPenna, m_form.yPenna); break;
        case rules::Down: frecciab(m_form.xPenna, m_form.yPenna); break;
        case rules::Right: frecciad(m_form.xPenna, m_form.yPenna); break;
        default: freccias(m_form.xPenna, m_form.yPenna); break;
        }
        m_form.indice = 3;
        return;
    }
}

// These four pass on references to the form's xPenna and yPenna, so the position that step writes
// back is where the next press starts.
void Turtle::frecciaa(std::int16_t &x, std::int16_t &y) { step(rules::Up, x, y); }
void Turtle::frecciab(std::int16_t &x, std::int16_t &y) { step(rules::Down, x, y); }
void Turtle::frecciad(std::int16_t &x, std::int16_t &y) { step(rules::Right, x, y); }
void Turtle::freccias(std::int16_t &x, std::int16_t &y) { step(rules::Left, x, y); }

// rules::step works out the segments and the final pen position, asking the lambda whether a probe
// point hits a wall. Only the coordinate along the heading varies: going right from (100, 60), the
// probe changes x and keeps y at 60. Drawing comes first, then the pen and markers move, and the
// goal is tested last, on the new position.
void Turtle::step(int heading, std::int16_t &x, std::int16_t &y)
{
    emit stepping();
    const auto h = static_cast<rules::Heading>(heading);
    const bool horizontal = h == rules::Right || h == rules::Left;
    // The probe walks sonda along the step's axis; controllo answers through urto.
    const rules::Step result =
        rules::step({x, y}, h, {m_form.passo, m_form.limiteX, m_form.limiteY}, [&](std::int16_t px, std::int16_t py) {
            if (horizontal) {
                m_form.sonda = px;
                controllo(m_form.sonda, y, m_form.urto);
            } else {
                m_form.sonda = py;
                controllo(x, m_form.sonda, m_form.urto);
            }
            return m_form.urto == -1;
        });
    // The white segment goes down before the forward one, so that it cannot wipe the new track.
    // controllo only ever sets `urto` to -1, so it is cleared here; left set, it would make the
    // next step's first probe report a wall.
    if (result.erase) {
        m_form.Picture1->setForeColor(white);
        drawSegment(result.erase->from.x, result.erase->from.y, result.erase->to.x, result.erase->to.y);
        m_form.urto = 0;
        m_form.Picture1->setForeColor(m_track);
    }
    drawSegment(result.forward.from.x, result.forward.from.y, result.forward.to.x, result.forward.to.y);
    x = result.pen.x;
    y = result.pen.y;
    disponi(x, y);
    emit stepped();
    finale(x, y);
}

void Turtle::drawSegment(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    m_form.Picture1->line(x1, y1, x2, y2);
}

// Hidden markers move as well, so ruota can change the heading by visibility alone. A pen at (100,
// 60) puts all four at (102, 62).
void Turtle::disponi(const std::int16_t &x, const std::int16_t &y)
{
    for (QLabel *marker : m_form.img)
        marker->move(rules::add16(x, 2), rules::add16(y, 2));
}

void Turtle::controllo(const std::int16_t &x, const std::int16_t &y, std::int16_t &urtoFlag)
{
    // The first wall under a probe point of this press speaks; the bounce is the same however
    // many walls the probe meets, and for the child it is one mistake.
    for (const levels::Wall &wall : m_form.level().muri) {
        if (!rules::contains(wall.rect(), x, y))
            continue;
        // The exchange returns the old flag and leaves it true, so only the first hit since avanza
        // speaks, while later hits still set the bounce flag.
        if (!std::exchange(m_toldThisPress, true)) {
            emit wallMet();
            m_form.say(rules::wallMessage(wall.index));
        }
        urtoFlag = -1;
    }
}

// Tests the pen's position, not a marker's, against the exit label's current geometry. Outside it
// the replay simply goes on; inside, the turn count is judged against the level's target and the
// finished phase begins.
void Turtle::finale(const std::int16_t &x, const std::int16_t &y)
{
    const QRect zone = m_form.lblEsci->geometry();
    const levels::RectF exit{static_cast<float>(zone.x()), static_cast<float>(zone.y()),
                             static_cast<float>(zone.width()), static_cast<float>(zone.height())};
    if (!rules::insideExit(exit, x, y))
        return;
    m_form.imgTarta->move(m_form.Image2->pos());
    const levels::TextId result = rules::result(m_form.turns(), m_form.level().rotazioniObiettivo);
    m_form.showFinishedPhase(result);
}

// The count goes up before anything else is checked, so a press with no direction chosen still
// counts as a turn, though the heading stays as it was.
void Turtle::ruota()
{
    emit turned();
    m_form.lblConta->setText(QString::number(rules::nextCount(m_form.turns())));
    // The cycle is the form's own string, as Load set it.
    QByteArray cycle;
    if (m_form.optOrario->isChecked()) {
        cycle = m_form.sequenzaOraria.toLatin1();
        m_form.imgOrario->show();
        m_form.imgAnti->hide();
    } else if (m_form.optAntiorario->isChecked()) {
        cycle = m_form.sequenzaAntioraria.toLatin1();
        m_form.imgAnti->show();
        m_form.imgOrario->hide();
    }
    // No current heading, or an empty cycle because neither option is checked, leaves the markers
    // untouched.
    const int current = m_form.heading();
    if (current < 0 || cycle.isEmpty())
        return;
    const int next = rules::nextInCycle(std::string_view(cycle.constData(), static_cast<std::size_t>(cycle.size())),
                                         current);
    if (next < 0)
        return;
    // Hiding before showing keeps one marker visible even if the next heading equals the current
    // one. seleziona depends on this to find the direction of the next step.
    m_form.img[static_cast<std::size_t>(current)]->hide();
    m_form.img[static_cast<std::size_t>(next)]->show();
}

}  // namespace window
