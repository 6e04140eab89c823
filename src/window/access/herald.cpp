#include "window/access/herald.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStringList>
#include <QTimer>

#include "levels/animals.h"
#include "platform/announcer.h"
#include "platform/drawingboard.h"
#include "platform/preferences.h"
#include "platform/screenreader.h"
#include "rules/patience.h"
#include "rules/whereami.h"
#include "window/end/ending.h"
#include "window/form/controls.h"
#include "window/form/mazeform.h"
#include "window/form/text.h"
#include "window/play/tracing.h"
#include "window/play/turtle.h"
#include "window/voice/voice.h"

namespace window {

using levels::TextId;

namespace {

// The marks that join words in the script they are written in: Chinese characters take the
// full-width stop and comma and no space; Arabic words take the Arabic comma.
struct Marks {
    QString stop, comma, pause;
};

Marks marksOf(const QString &words)
{
    for (QChar c : words) {
        if (c.script() == QChar::Script_Han)
            return {QStringLiteral("\u3002"), QStringLiteral("\uFF0C"), QStringLiteral("\uFF0C")};
        if (c.script() == QChar::Script_Arabic)
            return {QStringLiteral(". "), QStringLiteral("\u060C "), QStringLiteral(" ")};
    }
    return {QStringLiteral(". "), QStringLiteral(", "), QStringLiteral(" ")};
}

// A sentence of its parts, the first with a capital, each after a full stop.
QString sentences(const QStringList &parts)
{
    QStringList out;
    for (QString part : parts) {
        if (part.isEmpty())
            continue;
        part[0] = part[0].toUpper();
        out << part;
    }
    const QString stop = marksOf(out.join(QString())).stop;
    return out.join(stop) + stop.trimmed();
}

QString cellWords(rules::Cell cell)
{
    return text(TextId::PlaceCell).arg(cell.row).arg(cell.column);
}

}  // namespace

platform::ScreenReaderWatch &Herald::screenReader()
{
    static auto *watch = new platform::ScreenReaderWatch(qApp);
    return *watch;
}

Herald::Herald(MazeForm &form, Voice &voice, const Tracing &tracing, const Turtle &turtle, const Ending &ending)
    : QObject(&form), m_form(form), m_voice(voice)
{
    platform::ScreenReaderWatch &reader = screenReader();
    const bool fullVoice = platform::fullVoicePreferred();
    m_voice.setAside(reader.running() && !fullVoice);
    connect(&reader, &platform::ScreenReaderWatch::runningChanged, this,
            [this, fullVoice](bool running) {
                m_voice.setAside(running && !fullVoice);
                // A screen reader that comes now reads the window itself: the voice stops for it.
                if (m_voice.isAside())
                    m_voice.stop(false);
            });

    connect(&m_form, &MazeForm::phaseChanged, this, &Herald::phaseBegan);
    connect(&turtle, &Turtle::turned, this, [this] {
        // The counter shows the new number once RUOTA's press is handled.
        QTimer::singleShot(0, this, [this] {
            tell(text(TextId::CounterCaption) + QLatin1Char(' ') + QString::number(m_form.turns()));
        });
    });
    connect(&tracing, &Tracing::bumped, this, [this] { m_bumped = true; });
    connect(&tracing, &Tracing::patienceExhausted, this, [this] {
        m_bumped = false;
        tell(text(TextId::PatienceTired));
    });
    connect(&m_form, &MazeForm::messageClosed, this, [this] {
        if (!m_bumped)
            return;
        // The bar shrinks after the bump's message: told once it has.
        QTimer::singleShot(0, this, [this] {
            if (!m_bumped)
                return;
            m_bumped = false;
            const int left = static_cast<int>(m_form.Shape2->area().height / rules::patienceStep);
            tell(countedText(TextId::PatienceLeft, left));
        });
    });
    connect(&ending, &Ending::bestPlaying, this, [this](bool on) {
        if (on == m_watching)
            return;
        m_watching = on;
        tell(text(on ? TextId::SaysWatch : TextId::WatchEnded));
    });
    m_inWindow = m_form.isWindow();
    m_form.installEventFilter(this);
}

void Herald::tell(const QString &words)
{
    platform::announce(&m_form, words);
}

void Herald::phaseBegan(Phase phase)
{
    // The window's first instructions are read as it opens, by the focus on them.
    if (phase == Phase::Tracing && !m_begun) {
        m_begun = true;
        return;
    }
    m_begun = true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From Qt 6.8 a focused label's new text reaches the screen reader with its name, which it
    // reads as the focused object's change: announced as well, it was said twice (Orca 48).
    if (QApplication::focusWidget() == m_form.lblTitolo)
        return;
#endif
    tell(m_form.lblTitolo->text());
}

QString turtlePlaceWords(const MazeForm &form)
{
    const int heading = form.heading();
    const rules::TurtleState state{{form.xPenna, form.yPenna},
                                   static_cast<rules::Heading>(heading < 0 ? 0 : heading)};
    const rules::TurtlePlace place = rules::turtlePlace(form.level(), state);
    static constexpr TextId headings[] = {TextId::MarkerUp, TextId::MarkerDown, TextId::MarkerRight, TextId::MarkerLeft};
    QStringList parts{text(headings[state.heading]), cellWords(place.cell)};
    QStringList walls;
    if (place.walls.ahead)
        walls << text(TextId::PlaceWallAhead);
    if (place.walls.left)
        walls << text(TextId::PlaceWallLeft);
    if (place.walls.right)
        walls << text(TextId::PlaceWallRight);
    const Marks marks = marksOf(text(TextId::PlaceNoWalls));
    parts << (walls.isEmpty() ? text(TextId::PlaceNoWalls) : walls.join(marks.comma));
    if (!place.left)
        parts << text(TextId::PlaceNoWay);
    else
        parts << countedText(TextId::PlaceStepsLeft, place.left->steps) + marks.pause +
                     countedText(TextId::PlaceTurnsLeft, place.left->turns);
    return sentences(parts);
}

QString Herald::handPlace() const
{
    // The hand's point: where the keys or the pointer carry it, else the middle of its picture.
    // (mapFrom takes only an ancestor: the hand is the board's child, not its parent.)
    QPointF at = m_form.Image1->mapTo(m_form.Picture1, QPointF(m_form.Image1->rect().center()));
    if (m_form.drag().isActive())
        at = m_form.Picture1->mapFrom(&m_form, m_form.drag().at());
    const rules::HandPlace place =
        rules::handPlace(m_form.level(), static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()));
    QStringList parts{text(TextId::HandName), cellWords(place.cell)};
    parts << (place.steps ? countedText(TextId::PlaceStepsLeft, *place.steps) : text(TextId::PlaceNoWay));
    return sentences(parts);
}

QString Herald::place() const
{
    return m_form.phase() == Phase::Tracing ? handPlace() : turtlePlaceWords(m_form);
}

void Herald::tellPlace()
{
    tell(place());
}

bool Herald::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_form)
        return false;
    switch (event->type()) {
    case QEvent::ParentAboutToChange:
        m_focus = m_form.focusWidget();
        break;
    case QEvent::ParentChange:
        // Coming back, the window's flags are set again, which is one more change of parent.
        if (m_form.isWindow() != m_inWindow) {
            m_inWindow = m_form.isWindow();
            // Told once the window is up again: a notification made while it is hidden would be
            // said again as it shows.
            const QString words = text(m_inWindow ? TextId::WindowAnnounce : TextId::FullScreenAnnounce);
            QTimer::singleShot(0, this, [this, words] { tell(words); });
        }
        QTimer::singleShot(0, this, &Herald::keepFocus);
        break;
    case QEvent::WindowActivate:
        keepFocus();
        break;
    default:
        break;
    }
    return false;
}

void Herald::keepFocus()
{
    // The control that had the focus before the window changed its mode has it again, once the
    // new window is up: never the first button of the chain by itself.
    if (!m_focus)
        return;
    if (m_focus->isVisible() && m_focus->window()->isActiveWindow()) {
        if (QApplication::focusWidget() != m_focus)
            m_focus->setFocus(Qt::OtherFocusReason);
        m_focus = nullptr;
    }
}

}  // namespace window
