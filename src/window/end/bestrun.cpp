/*
 * Plays a route on the form's own turtle, a move for each tick of a timer, then puts the child's
 * result back. The child's turns and title are saved before the first move, because the run resets
 * the counter. A run ends by itself in finish(), or early through stop() or interrupt().
 */
#include "window/end/bestrun.h"

#include <QLabel>
#include <QRadioButton>

#include "window/form/look.h"
#include "window/form/mazeform.h"
#include "window/play/turtle.h"

namespace window {

BestRun::BestRun(MazeForm &form, Turtle &turtle) : QObject(&form), m_form(form), m_turtle(turtle)
{
    m_timer.setInterval(moveMillis);
    connect(&m_timer, &QTimer::timeout, this, &BestRun::next);
}

void BestRun::start(const rules::Route &route)
{
    stop();
    m_route = route;
    m_next = 0;
    m_childTurns = m_form.turns();
    m_childResult = m_form.title();
    m_playing = true;
    emit playing(true);
    // The turtle back at the start, facing up, its counter at nought.
    m_form.placeMarkers();
    for (std::size_t k = 1; k < m_form.img.size(); ++k)
        m_form.img[k]->hide();
    m_form.img[0]->show();
    m_form.lblConta->setText(QStringLiteral("0"));
    m_turtle.setTrackColour(track);
    m_timer.start();
}

void BestRun::next()
{
    // Only an empty route ends here; a longer one ends below, in the tick of its last move.
    if (m_next >= m_route.moves.size())
        return finish();
    const rules::Move move = m_route.moves[m_next++];
    if (move == rules::Move::Forward) {
        m_turtle.avanza();
    } else {
        QRadioButton *option = move == rules::Move::Clockwise ? m_form.optOrario : m_form.optAntiorario;
        option->setChecked(true);
        m_turtle.ruota();
    }
    emit moved(move);
    if (m_next >= m_route.moves.size())
        finish();
}

void BestRun::finish()
{
    m_timer.stop();
    m_turtle.setTrackColour(look::red);
    // The goal test of the last step showed the best program's result: the child's is shown again.
    m_form.lblConta->setText(QString::number(m_childTurns));
    // m_playing is still true here: Ending ignores a Finished phase during a run, so the child's
    // cards and tally stay.
    m_form.showFinishedPhase(m_childResult);
    m_playing = false;
    emit playing(false);
}

void BestRun::interrupt()
{
    if (!m_playing)
        return;
    stop();
    m_form.lblConta->setText(QString::number(m_childTurns));
}

// Clears the flag before the signal, so listeners asking isPlaying() get false; the counter stays
// as it is.
void BestRun::stop()
{
    if (!m_playing)
        return;
    m_timer.stop();
    m_playing = false;
    m_turtle.setTrackColour(look::red);
    emit playing(false);
}

}  // namespace window
