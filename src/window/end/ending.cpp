#include "window/end/ending.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>

#include "platform/drawingboard.h"
#include "window/end/bestrun.h"
#include "window/form/look.h"
#include "window/voice/controlvoice.h"
#include "window/end/starbadge.h"
#include "window/end/turntally.h"
#include "window/end/watchbutton.h"
#include "window/form/mazeform.h"
#include "window/end/programstrip.h"
#include "window/play/turtle.h"

namespace window {
namespace {

// The animal's hop at the exit, pixels above its place, a frame every 60 ms.
constexpr std::array<int, 8> hopHeights{4, 9, 12, 12, 9, 4, 0, 0};
constexpr int hopMillis = 60;
// A full-screen margin narrower than this leaves the strip beside the board in the form: three
// cards a row.
constexpr int narrowestMargin = 100;
constexpr int tallyHeight = 48;
constexpr QSize watchSize{64, 40};

}  // namespace

Ending::Ending(MazeForm &form, Turtle &turtle, ControlVoice &controlVoice)
    : QObject(&form), m_form(form), m_controlVoice(controlVoice), m_best(new BestRun(form, turtle))
{
    connect(&m_form, &MazeForm::phaseChanged, this, &Ending::phaseBegan);
    connect(&turtle, &Turtle::stepping, this, [this] { record(rules::Move::Forward); });
    connect(&turtle, &Turtle::turned, this, [this] {
        record(m_form.optOrario->isChecked() ? rules::Move::Clockwise : rules::Move::CounterClockwise);
    });
    connect(m_best, &BestRun::moved, this, [this](rules::Move move) {
        if (m_strip)
            m_strip->addBest(move);
    });
    connect(m_best, &BestRun::playing, this, [this](bool on) {
        if (m_watch)
            m_watch->setChecked(on);  // down while it plays: pressed again, it stops
        emit bestPlaying(on);
    });
    // The strip may lie in the full-screen host, outside the form: it goes with the level.
    connect(&m_form, &MazeForm::levelRequested, this, &Ending::clear);
    connect(m_form.cmdFine, &QPushButton::clicked, m_best, &BestRun::stop);
    // Full screen puts the form in a host and moves it to the host's middle.
    m_form.installEventFilter(this);
    m_hop.setInterval(hopMillis);
    connect(&m_hop, &QTimer::timeout, this, &Ending::hopFrame);
}

Ending::~Ending()
{
    // In a full-screen host the strip is the host's child; in the form, the form's to delete.
    if (m_strip && m_strip->parentWidget() != &m_form)
        delete m_strip.data();
}

QPushButton *Ending::watchButton() const { return m_watch; }
ProgramStrip *Ending::strip() const { return m_strip; }
StarBadge *Ending::star() const { return m_star; }
TurnTally *Ending::tally() const { return m_tally; }

void Ending::record(rules::Move move)
{
    if (m_form.phase() == Phase::Replay && !m_best->isPlaying())
        m_program.push_back(move);
}

void Ending::phaseBegan(Phase phase)
{
    if (m_best->isPlaying() && phase == Phase::Finished)
        return;  // the best program reached the exit: the child's end stays
    if (phase == Phase::Finished)
        return show();
    clear();
}

void Ending::show()
{
    clear();
    const QRect exit = m_form.lblEsci->geometry();
    const int turns = m_form.turns(), fewest = m_form.level().rotazioniObiettivo;
    // The star and the hop only beside the praise; fewer turns than the fewest came by bumping,
    // and Guarda shows the fewest without a bump.
    if (m_form.title() == levels::TextId::ResultPraised) {
        m_star = new StarBadge(m_form.Picture1, QPoint(exit.center().x(), exit.top() - StarBadge::size / 2 - 2));
        m_hopFrame = 0;
        m_hop.start();
    }
    if (!m_programShown)
        return;
    if (m_form.title() != levels::TextId::ResultPraised) {
        // Where the patience was, now hidden: the turns side by side, and beside them the eye; as
        // the design has it, mirrored right to left.
        const int left = look::placed(&m_form, m_form.lblTitolo->geometry()).x();
        const int top = m_form.lblConta->geometry().bottom() + 16;
        const int right = m_form.width() - 8;
        const QRect eye(right - watchSize.width(), top + 8, watchSize.width(), watchSize.height());
        m_watch = new WatchButton(&m_form, look::placed(&m_form, eye));
        m_tally = new TurnTally(&m_form, look::placed(&m_form, QRect(left, top, eye.x() - 8 - left, tallyHeight)), turns,
                                fewest);
        m_controlVoice.watch(m_watch, {levels::TextId::SaysWatch});
        connect(m_watch, &QPushButton::clicked, this, &Ending::watch);
    }
    m_strip = new ProgramStrip(&m_form, QRect(), m_program);
    placeStrip();
    connect(m_strip, &ProgramStrip::clicked, this, &Ending::programClicked);
}

rules::Route Ending::bestProgram() const
{
    const levels::LevelDefinition &level = m_form.level();
    if (auto route = rules::closestRoute(level, level.rotazioniObiettivo, rules::penTrail(level, m_program)))
        return *route;
    return {};
}

void Ending::watch()
{
    if (!m_strip)
        return;
    // Pressed while the best program plays, the eye stops it.
    if (m_best->isPlaying())
        return m_best->interrupt();
    const rules::Route best = bestProgram();
    m_strip->clearBest(best.moves);
    m_form.Picture1->update();
    m_best->start(best);
}

void Ending::hopFrame()
{
    const QPoint rest = m_form.Image2->pos();
    m_form.imgTarta->move(rest - QPoint(0, hopHeights[static_cast<std::size_t>(m_hopFrame)]));
    if (++m_hopFrame >= static_cast<int>(hopHeights.size()))
        m_hop.stop();
}

void Ending::placeStrip()
{
    if (!m_strip)
        return;
    const QRect board = m_form.Picture1->geometry();
    QWidget *host = m_form.parentWidget();
    const int margin = host ? m_form.x() : 0;
    if (margin >= narrowestMargin) {
        // Beside the board, on its side of the window.
        m_strip->setArea(host, look::placed(host, QRect(8, m_form.y() + board.y(), margin - 16, board.height()), &m_form));
        return;
    }
    // Beside the board, under the result, the counter and what the end put there: never over
    // the exit, the turtle's route or the text.
    int top = m_form.lblConta->geometry().bottom();
    for (QWidget *above : {static_cast<QWidget *>(m_form.lblNumero), static_cast<QWidget *>(m_tally.data()),
                           static_cast<QWidget *>(m_watch.data())})
        if (above)
            top = std::max(top, above->geometry().bottom());
    const int left = look::placed(&m_form, m_form.lblTitolo->geometry()).x();
    m_strip->setArea(&m_form,
                     look::placed(&m_form, QRect(left, top + 10, m_form.width() - 8 - left, board.bottom() - top - 9)));
}

bool Ending::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::ParentChange)
        placeStrip();
    return false;
}

void Ending::clear()
{
    m_best->stop();
    m_hop.stop();
    delete m_strip.data();
    delete m_star.data();
    delete m_tally.data();
    delete m_watch.data();
    if (m_form.phase() != Phase::Finished)
        m_program.clear();
}

}  // namespace window
