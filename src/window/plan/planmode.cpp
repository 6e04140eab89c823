#include "window/plan/planmode.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/drawingboard.h"
#include "platform/fonts.h"
#include "platform/sound.h"
#include "rules/goal.h"
#include "rules/int16.h"
#include "window/end/cards.h"
#include "window/end/bestrun.h"
#include "window/end/ending.h"
#include "window/form/controls.h"
#include "window/form/look.h"
#include "window/form/mazeform.h"
#include "window/form/text.h"
#include "window/plan/planstrip.h"
#include "window/voice/controlvoice.h"
#include "window/voice/guide.h"
#include "window/voice/voice.h"

namespace window {
namespace {

using levels::TextId;
using rules::CardKind;

constexpr std::array<CardKind, 3> kinds{CardKind::Forward, CardKind::TurnLeft, CardKind::TurnRight};
constexpr std::array<TextId, 3> kindNames{TextId::PlanForwardCard, TextId::PlanLeftCard, TextId::PlanRightCard};

// Where the mode puts its controls in the 690 x 527 window: the palette and the buttons where the
// rotation panel and AVANZA were, the strip under the counter.
constexpr int paletteLeft = 536, paletteTop = 34, paletteCard = 44, paletteGap = 6;
constexpr QRect goPlace{536, 86, 70, 30};
constexpr QRect stepPlace{611, 86, 70, 30};
constexpr QRect deletePlace{536, 122, 70, 30};
constexpr QRect undoPlace{611, 122, 70, 30};
constexpr QRect leavePlace{536, 158, 145, 26};
constexpr QRect stripPlace{416, 322, 266, 198};
constexpr QRect planButtonPlace{416, 158, 112, 26};
// A full-screen margin at least this wide takes the strip on, out of the window's right edge.
constexpr int narrowestMargin = 100;
constexpr int marginGap = 8;

// A palette card: the card itself, drawn as the strip draws it, as large as the button.
class CardButton : public TouchButton {
public:
    CardButton(CardKind kind, QWidget *parent) : TouchButton(parent), m_kind(kind) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const qreal s = static_cast<qreal>(height()) / cards::height;
        p.scale(s, s);
        cards::paint(p, PlanStrip::shown({m_kind, 1}), QRect(0, 0, cards::height, cards::height), cards::Colours::Classroom);
        if (hasFocus()) {
            p.setPen(QPen(QColor(20, 60, 200), 2 / s));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(1, 1, cards::height - 2, cards::height - 2), 4, 4);
        }
    }

private:
    CardKind m_kind;
};

// "Programma" with a strip of three small cards before it.
class PlanButton : public TouchButton {
public:
    using TouchButton::TouchButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        // Small enough to leave the caption its room.
        const int side = std::min(height() - 8, 13);
        const qreal s = static_cast<qreal>(side) / cards::height;
        for (int i = 0; i < 3; ++i) {
            p.save();
            p.translate(4 + i * (side + 1), (height() - side) / 2);
            p.scale(s, s);
            cards::paint(p, PlanStrip::shown({kinds[static_cast<std::size_t>(i)], 1}),
                         QRect(0, 0, cards::height, cards::height), cards::Colours::Classroom);
            p.restore();
        }
        const int textLeft = 4 + 3 * (side + 1) + 2;
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(QRect(textLeft, 0, width() - textLeft - 2, height()), Qt::AlignCenter, text());
    }
};

// Coloured as the form's buttons are.
void paintButton(QPushButton *b, const QColor &colour)
{
    QPalette p = b->palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    b->setPalette(p);
    b->setFont(platform::verdana(9, true));
    b->setAttribute(Qt::WA_NoMousePropagation);
}

QPushButton *textButton(QWidget *parent, const char *name, TextId caption, const QColor &colour, QRect at)
{
    auto *b = new TouchButton(text(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(text(caption));
    paintButton(b, colour);
    b->setGeometry(look::placed(parent, at));
    b->show();
    return b;
}

}  // namespace

PlanMode::PlanMode(MazeForm &form, Voice &voice, Guide &guide, Ending &ending, ControlVoice &controlVoice)
    : QObject(&form), m_form(form), m_voice(voice), m_guide(guide), m_ending(ending), m_controlVoice(controlVoice)
{
    connect(&m_form, &MazeForm::phaseChanged, this, &PlanMode::phaseBegan);
    m_timer.setInterval(commandMillis);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!tick())
            stop();
    });
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleMillis);
    connect(&m_idle, &QTimer::timeout, this, &PlanMode::remind);
}

PlanMode::~PlanMode()
{
    qApp->removeEventFilter(this);
    // In a full-screen host the strip is the host's child; in the form, the form's to delete.
    if (m_strip && m_strip->parentWidget() != &m_form)
        delete m_strip.data();
}

void PlanMode::placeStrip()
{
    if (!m_strip)
        return;
    QWidget *host = m_form.parentWidget();
    const int margin = host ? host->width() - m_form.geometry().right() - 1 : 0;
    // Right to left the margin beyond the window is on the other side: the strip stays in the window.
    if (margin < narrowestMargin || m_form.layoutDirection() == Qt::RightToLeft) {
        m_strip->setArea(&m_form, look::placed(&m_form, stripPlace));
    } else {
        const QRect inHost = stripPlace.translated(m_form.pos());
        m_strip->setArea(host, QRect(inHost.topLeft(), QPoint(host->width() - 1 - marginGap, inHost.bottom())));
    }
    // A new parent puts the strip last in the Tab order: back between the palette and the buttons.
    QWidget::setTabOrder(m_palette[2], m_strip);
    QWidget::setTabOrder(m_strip, m_go);
}

PlanStrip *PlanMode::strip() const { return m_strip; }
QPushButton *PlanMode::goButton() const { return m_go; }
QPushButton *PlanMode::stepButton() const { return m_step; }
QPushButton *PlanMode::deleteButton() const { return m_delete; }
QPushButton *PlanMode::undoButton() const { return m_undo; }
QPushButton *PlanMode::leaveButton() const { return m_leave; }
QPushButton *PlanMode::planButton() const { return m_planButton; }

QPushButton *PlanMode::paletteButton(CardKind kind) const
{
    return m_palette[static_cast<std::size_t>(kind)];
}

void PlanMode::enter()
{
    if (m_active)
        return;
    m_active = true;
    // After the window's keymap: this filter sees the keys first.
    qApp->installEventFilter(this);
    m_guide.setQuiet(true);
    // The end's own cards are the replay's moves: here the strip shows the cards, with the best
    // program under them.
    m_ending.showProgramElsewhere();
    build();
    m_form.showTracingPhase(TextId::PlanInstructions);
    connect(m_form.cmdGomma, &QPushButton::clicked, this, &PlanMode::clear);
    m_idle.start();
    emit entered();
}

void PlanMode::build()
{
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        auto *b = new CardButton(kinds[i], &m_form);
        b->setObjectName(QStringLiteral("planCard%1").arg(i));
        b->setAccessibleName(text(kindNames[i]));
        b->setAttribute(Qt::WA_NoMousePropagation);
        b->setGeometry(look::placed(&m_form, QRect(paletteLeft + static_cast<int>(i) * (paletteCard + paletteGap), paletteTop,
                                                   paletteCard, paletteCard)));
        b->show();
        connect(b, &QPushButton::clicked, this, [this, kind = kinds[i]] { add(kind); });
        m_palette[i] = b;
    }
    m_go = textButton(&m_form, "planGo", TextId::PlanGo, look::green, goPlace);
    m_step = textButton(&m_form, "planStep", TextId::PlanStep, look::yellow, stepPlace);
    m_delete = textButton(&m_form, "planDelete", TextId::PlanDelete, look::yellow, deletePlace);
    m_undo = textButton(&m_form, "planUndo", TextId::PlanUndo, look::yellow, undoPlace);
    m_leave = textButton(&m_form, "planLeave", TextId::PlanLeave, look::red, leavePlace);
    connect(m_go, &QPushButton::clicked, this, &PlanMode::go);
    connect(m_step, &QPushButton::clicked, this, &PlanMode::stepOnce);
    connect(m_delete, &QPushButton::clicked, this, &PlanMode::takeStep);
    connect(m_undo, &QPushButton::clicked, this, &PlanMode::undo);
    connect(m_leave, &QPushButton::clicked, this, [this] {
        stop();
        emit modeRequested(false);
    });
    m_strip = new PlanStrip(&m_form, stripPlace);
    placeStrip();
    connect(m_strip, &PlanStrip::cursorChosen, this, &PlanMode::moveCursor);
    connect(m_strip, &PlanStrip::cardChosen, this, [this](int card) {
        moveCursor(card + 1);
        m_strip->setPad(card);
    });
    connect(m_strip, &PlanStrip::countAsked, this, &PlanMode::changeCountOf);
    connect(m_strip, &PlanStrip::cardMoved, this, &PlanMode::moveCard);
    showRunState();
}

void PlanMode::showLook()
{
    // The replay's and the tracing's own controls give way; the turtle waits at the start.
    m_form.Image1->hide();
    m_form.Frame1->hide();
    m_form.Command1->hide();
    m_form.Shape2->hide();
    m_form.lblPazienza->hide();
    for (LineControl *line : m_form.lines)
        line->hide();
    m_form.Image2->show();
    m_form.lblNumero->show();
    m_form.lblConta->show();
    resetTurtle();
}

void PlanMode::phaseBegan(Phase phase)
{
    delete m_planButton.data();
    if (!m_active) {
        // The end of the replay offers the plan mode.
        if (phase == Phase::Finished && !m_ending.bestRun().isPlaying()) {
            auto *b = new PlanButton(text(TextId::PlanName), &m_form);
            b->setObjectName(QStringLiteral("cmdProgramma"));
            b->setAccessibleName(text(TextId::PlanName));
            paintButton(b, look::yellow);
            b->setFont(platform::verdana(8.25));
            b->setGeometry(look::placed(&m_form, planButtonPlace));
            b->show();
            m_controlVoice.watch(b, {TextId::SaysPlan});
            connect(b, &QPushButton::clicked, this, [this] { emit modeRequested(true); });
            m_planButton = b;
        }
        return;
    }
    if (phase == Phase::Tracing) {
        showLook();
        m_best.clear();
        if (m_strip) {
            m_strip->setBest({});
            m_strip->setUnneededFrom(-1);
            placeStrip();
        }
        for (QPushButton *b : {m_go.data(), m_step.data(), m_delete.data(), m_undo.data()})
            if (b)
                b->setEnabled(true);
        for (auto &b : m_palette)
            if (b)
                b->setEnabled(true);
    }
}

void PlanMode::normalise()
{
    // Two cards of one kind side by side are one card: runs show as one card with its count.
    for (std::size_t i = 1; i < m_program.size();) {
        if (m_program[i].kind == m_program[i - 1].kind) {
            m_program[i - 1].count += m_program[i].count;
            m_program.erase(m_program.begin() + static_cast<std::ptrdiff_t>(i));
            if (m_cursor > static_cast<int>(i - 1))
                --m_cursor;
            continue;
        }
        ++i;
    }
    m_cursor = std::clamp(m_cursor, 0, static_cast<int>(m_program.size()));
}

void PlanMode::edited(rules::Program before, int cursorBefore)
{
    if (m_strip)
        m_strip->setPad(-1);
    normalise();
    if (m_program == before) {
        m_cursor = std::clamp(m_cursor, 0, static_cast<int>(m_program.size()));
        showRunState();
        return;
    }
    m_undoState = std::make_pair(std::move(before), cursorBefore);
    // A mend: the next run goes from the start.
    runFromTheStartNext();
}

void PlanMode::clearMarks()
{
    if (m_strip) {
        m_strip->setWall(-1);
        m_strip->setLit(-1, 0);
    }
}

void PlanMode::runFromTheStartNext()
{
    stop();
    m_over = true;
    clearMarks();
    showRunState();
}

bool PlanMode::eventFilter(QObject *watched, QEvent *event)
{
    // Full screen puts the form in a host and moves it to the host's middle.
    if (watched == &m_form && (event->type() == QEvent::Move || event->type() == QEvent::ParentChange)) {
        placeStrip();
        return false;
    }
    // A strip in the host's margin goes out of sight with its maze, which the next maze replaces
    // before this one is deleted.
    if (watched == &m_form && m_strip && m_strip->parentWidget() != &m_form) {
        if (event->type() == QEvent::Hide)
            m_strip->hide();
        else if (event->type() == QEvent::Show)
            m_strip->show();
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != m_form.window())
        return false;
    // Any input of the child's puts the reminder off and counts the reminders afresh.
    m_reminded = 0;
    if (m_form.phase() != Phase::Finished)
        m_idle.start();
    if (event->type() != QEvent::KeyPress)
        return false;
    return key(static_cast<const QKeyEvent &>(*event));
}

bool PlanMode::key(const QKeyEvent &k)
{
    // The keypad is the screen reader's; a finished maze takes no cards.
    const Qt::KeyboardModifiers mods = k.modifiers();
    if ((mods & Qt::KeypadModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier)) || m_form.phase() == Phase::Finished)
        return false;
    const bool ctrl = mods & Qt::ControlModifier;
    if (ctrl) {
        switch (k.key()) {
        case Qt::Key_Left: moveCursor(m_cursor - 1); return true;
        case Qt::Key_Right: moveCursor(m_cursor + 1); return true;
        case Qt::Key_Z: undo(); return true;
        default: return false;
        }
    }
    // One card a press, however long the key is held; Backspace repeats as in any text.
    if (k.isAutoRepeat() && k.key() != Qt::Key_Backspace)
        return k.key() == Qt::Key_Up || k.key() == Qt::Key_Left || k.key() == Qt::Key_Right;
    switch (k.key()) {
    case Qt::Key_Up: add(CardKind::Forward); return true;
    case Qt::Key_Left: add(CardKind::TurnLeft); return true;
    case Qt::Key_Right: add(CardKind::TurnRight); return true;
    case Qt::Key_Down: return true;
    case Qt::Key_Backspace: takeStep(); return true;
    case Qt::Key_Home: moveCursor(0); return true;
    case Qt::Key_End: moveCursor(static_cast<int>(m_program.size())); return true;
    case Qt::Key_Plus: changeCount(1); return true;
    case Qt::Key_Minus: changeCount(-1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: go(); return true;
    case Qt::Key_P: stepOnce(); return true;
    default: return false;
    }
}

void PlanMode::add(CardKind kind)
{
    if (m_form.phase() == Phase::Finished)
        return;
    rules::Program before = m_program;
    const int cursorBefore = m_cursor;
    const auto at = static_cast<std::size_t>(m_cursor);
    if (at > 0 && m_program[at - 1].kind == kind)
        ++m_program[at - 1].count;
    else if (at < m_program.size() && m_program[at].kind == kind)
        ++m_program[at].count, ++m_cursor;
    else
        m_program.insert(m_program.begin() + m_cursor, rules::Card{kind, 1}), ++m_cursor;
    edited(std::move(before), cursorBefore);
}

void PlanMode::takeStep()
{
    if (m_cursor == 0 || m_form.phase() == Phase::Finished)
        return;
    rules::Program before = m_program;
    const int cursorBefore = m_cursor;
    rules::Card &card = m_program[static_cast<std::size_t>(m_cursor - 1)];
    if (--card.count <= 0) {
        m_program.erase(m_program.begin() + (m_cursor - 1));
        --m_cursor;
    }
    edited(std::move(before), cursorBefore);
}

void PlanMode::changeCount(int by)
{
    changeCountOf(m_cursor - 1, by);
}

void PlanMode::changeCountOf(int index, int by)
{
    if (index < 0 || index >= static_cast<int>(m_program.size()) || m_form.phase() == Phase::Finished)
        return;
    rules::Program before = m_program;
    const int cursorBefore = m_cursor;
    rules::Card &card = m_program[static_cast<std::size_t>(index)];
    // Minus stops at one: Backspace takes the last command off.
    card.count = std::clamp(card.count + by, 1, maxCount);
    // The pad stays on its card, which a change of count never joins to another.
    const int pad = m_strip ? m_strip->pad() : -1;
    edited(std::move(before), cursorBefore);
    if (m_strip)
        m_strip->setPad(pad);
}

void PlanMode::moveCard(int from, int to)
{
    const int size = static_cast<int>(m_program.size());
    if (from < 0 || from >= size || to < 0 || to > size || m_form.phase() == Phase::Finished)
        return;
    rules::Program before = m_program;
    const int cursorBefore = m_cursor;
    // The places before and after a card are its own: a card dropped there stays.
    if (to != from && to != from + 1) {
        const rules::Card card = m_program[static_cast<std::size_t>(from)];
        m_program.erase(m_program.begin() + from);
        const int at = to > from ? to - 1 : to;
        m_program.insert(m_program.begin() + at, card);
        m_cursor = at + 1;
    }
    edited(std::move(before), cursorBefore);
}

void PlanMode::moveCursor(int to)
{
    m_cursor = std::clamp(to, 0, static_cast<int>(m_program.size()));
    if (m_strip)
        m_strip->setPad(-1);
    showRunState();
}

void PlanMode::undo()
{
    if (!m_undoState || m_form.phase() == Phase::Finished)
        return;
    // Undone twice, the edit comes back.
    auto [program, cursor] = std::exchange(*m_undoState, std::make_pair(m_program, m_cursor));
    m_program = std::move(program);
    m_cursor = cursor;
    runFromTheStartNext();
}

void PlanMode::clear()
{
    if (!m_active)
        return;
    stop();
    if (!m_program.empty())
        m_undoState = std::make_pair(m_program, m_cursor);
    m_program.clear();
    m_cursor = 0;
    // AGGIORNA gave the tracing's instructions: the mode's own come back, and the turtle with them.
    m_form.showTracingPhase(TextId::PlanInstructions);
    clearMarks();
    showRunState();
}

void PlanMode::setTrail(std::vector<platform::DrawingBoard::Dot> trail)
{
    m_trail = std::move(trail);
    if (!isRunning() && m_fresh && m_turns == 0)
        resetTurtle();
}

void PlanMode::resetTurtle()
{
    m_form.Picture1->clear();
    // The trail first: the turtle's track is drawn over it, as in the replay.
    for (const platform::DrawingBoard::Dot &dot : m_trail) {
        m_form.Picture1->setDrawWidth(dot.width);
        m_form.Picture1->point(static_cast<float>(dot.at.x()), static_cast<float>(dot.at.y()), dot.colour);
    }
    m_form.placeMarkers();
    look::moveTo(m_form.imgTarta, m_form.level().tartaInizio);
    m_state = rules::planStart(m_form.level());
    m_next = {};
    m_turns = 0;
    m_fresh = true;
    m_over = false;
    m_form.lblConta->setText(QStringLiteral("0"));
    for (std::size_t k = 0; k < m_form.img.size(); ++k)
        m_form.img[k]->setVisible(static_cast<int>(k) == rules::Up);
    clearMarks();
    if (m_strip)
        m_strip->setUnneededFrom(-1);
}

void PlanMode::go()
{
    if (isRunning()) {
        stop();
        return;
    }
    if (m_program.empty() || m_form.phase() == Phase::Finished)
        return;
    // "Via!" always runs from the start.
    m_strip->setPad(-1);
    resetTurtle();
    m_timer.start();
    showRunState();
    if (!tick())
        stop();
}

void PlanMode::stepOnce()
{
    if (m_form.phase() == Phase::Finished || m_program.empty())
        return;
    stop();
    m_strip->setPad(-1);
    if (m_over)
        resetTurtle();
    if (!tick())
        m_over = m_form.phase() != Phase::Finished && m_strip && m_strip->wall() < 0;
}

void PlanMode::stop()
{
    m_timer.stop();
    showRunState();
}

void PlanMode::showTurtle(const rules::TurtleState &state)
{
    for (std::size_t k = 0; k < m_form.img.size(); ++k) {
        m_form.img[k]->setVisible(static_cast<int>(k) == state.heading);
        // As the replay places its markers after a step: two pixels right and below the pen.
        if (!m_fresh)
            m_form.img[k]->move(rules::add16(state.pen.x, 2), rules::add16(state.pen.y, 2));
    }
}

bool PlanMode::tick()
{
    const rules::Command c = rules::planCommand(m_form.level(), m_program, m_state, m_next);
    emit commandRun(c.outcome);
    const auto card = static_cast<std::size_t>(c.at.card);
    switch (c.outcome) {
    case rules::Outcome::Moved:
    case rules::Outcome::Exit:
        m_form.Picture1->setForeColor(look::red);
        m_form.Picture1->setDrawWidth(1);
        m_form.Picture1->line(c.track->from.x, c.track->from.y, c.track->to.x, c.track->to.y);
        m_fresh = false;
        m_voice.play(platform::Effect::Tick);
        break;
    case rules::Outcome::Turned:
        ++m_turns;
        m_form.lblConta->setText(QString::number(m_turns));
        m_voice.play(platform::Effect::Click);
        break;
    case rules::Outcome::Wall:
        m_strip->setLit(-1, 0);
        m_strip->setWall(c.at.card);
        m_voice.play(platform::Effect::Bounce);
        m_voice.say(Utterance{TextId::PlanWallMet});
        m_next = c.next;
        emit wallMet(c.at.card);
        return false;
    case rules::Outcome::End:
        m_strip->setLit(-1, 0);
        m_over = true;
        return false;
    }
    m_state = c.state;
    m_next = c.next;
    showTurtle(m_state);
    if (c.outcome == rules::Outcome::Exit) {
        finish(c);
        return false;
    }
    m_strip->setLit(c.at.card, m_program[card].count - c.at.done - 1);
    return true;
}

void PlanMode::finish(const rules::Command &c)
{
    m_timer.stop();
    m_idle.stop();
    m_strip->setLit(-1, 0);
    // The exit card's commands left over, and every card after it, were not needed.
    m_strip->setUnneededFrom(c.leftInCard > 0 ? c.at.card + 1 : c.unneededFrom);
    m_form.imgTarta->move(m_form.Image2->pos());
    m_form.showFinishedPhase(rules::result(m_turns, m_form.level().rotazioniObiettivo));
    if (auto best = rules::fewestCards(m_form.level()))
        m_best = best->program;
    m_strip->setBest(m_best);
    for (QPushButton *b : {m_go.data(), m_step.data(), m_delete.data(), m_undo.data()})
        b->setEnabled(false);
    for (auto &b : m_palette)
        b->setEnabled(false);
    showRunState();
}

void PlanMode::showRunState()
{
    if (m_strip)
        m_strip->setProgram(m_program, m_cursor);
    if (m_go) {
        const TextId caption = isRunning() ? TextId::PlanStop : TextId::PlanGo;
        m_go->setText(text(caption));
        m_go->setAccessibleName(text(caption));
    }
    if (m_undo)
        m_undo->setEnabled(m_undoState.has_value() && m_form.phase() != Phase::Finished);
}

void PlanMode::remind()
{
    if (!m_active || m_form.phase() == Phase::Finished || m_reminded >= remindersInARow)
        return;
    if (m_voice.isSpeaking() || isRunning()) {
        m_idle.start();
        return;
    }
    ++m_reminded;
    // What to do first, then, with cards laid, the run.
    if (m_program.empty())
        m_voice.say(Utterance{TextId::PlanInstructions}, std::nullopt,
                    {m_palette[0].data(), m_palette[1].data(), m_palette[2].data()});
    else
        m_voice.say(Utterance{TextId::PlanGuideRemind}, std::nullopt, {m_go.data()});
    m_idle.start();
}

}  // namespace window
