// Tens of thousands of random pointer events over the whole window, across the three mazes, every
// message answered at once. After every event the game must still hold together.
// LABIRINTI_SEED=n replays one run; LABIRINTI_EVENTS=n changes its length.

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "formdriver.h"
#include "tracingroute.h"
#include "randomised/invariants.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "app/game.h"

#include "sanitizer.h"

namespace {

#ifdef UNDER_SANITIZER
constexpr int defaultEvents = 4000;
#else
constexpr int defaultEvents = 25000;
#endif
constexpr quint64 fixedSeed = 20240611;

using window::MazeForm;
using namespace randomised;

class Monkey {
public:
    explicit Monkey(quint64 seed) : m_random(seed) { m_game.open(1); }

    // Runs `events` pointer events; the first broken rule ends the run and is returned.
    QString run(int events);
    int levelsSeen() const { return static_cast<int>(m_levelsSeen.size()); }
    // The specified mazes met; the next-maze button may lead the run on to new ones too.
    void seen(int numeroLivello)
    {
        if (levels::hasLevel(numeroLivello))
            m_levelsSeen.insert(numeroLivello);
    }
    int finishes() const { return m_finishes; }
    int replays() const { return m_replays; }

private:
    MazeForm &form() const { return *m_game.current(); }
    QString broken() const;
    QString step(QPoint before, int headingBefore, qsizetype messagesBefore) const;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    QPoint anywhere() { return {pick(720) - 15, pick(560) - 15}; }
    QPoint inside(const QWidget *w) { return drive::at(w, {pick(w->width()), pick(w->height())}); }

    QString event(char kind, QPoint p);
    QString click(QWidget *control);
    QString carryHand();
    const std::vector<QPoint> &wayToExit(const MazeForm &f);  // from the hand, empty if none
    std::map<std::tuple<int, int, int>, std::vector<QPoint>> m_ways;
    QString oneAction();

    RecordingDesktop m_desktop;
    RecordingSound m_sound;
    app::Game m_game{m_desktop, m_sound};
    std::mt19937_64 m_random;
    int m_turns = 0;
    bool m_down = false;
    QPushButton *m_armed = nullptr;  // the button the press landed on, if enabled
    std::set<int> m_levelsSeen;
    int m_finishes = 0, m_replays = 0;
    int m_events = 0;
    QPoint m_pointer;  // where the last event was
};

QString Monkey::broken() const
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int windows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows += qobject_cast<MazeForm *>(w) != nullptr;
    if (windows != 1 || !m_game.current() || !m_game.current()->isVisible())
        return QString("%1 maze windows, the current one shown: %2").arg(windows).arg(m_game.current() != nullptr);
    const MazeForm &f = form();
    const levels::RectF start = f.level().barraPazienza, bar = f.Shape2->area();
    if (bar.height < 0 || bar.height > start.height)
        return QString("meter height %1").arg(bar.height);
    // A shrink keeps the bottom edge; the bump that empties the bar leaves its top where it was.
    const float shrunk = bar.top - start.top;
    if (bar.height > 0 ? bar.bottom() != start.bottom()
                       : std::fmod(shrunk, 10.0f) != 0 || start.bottom() - bar.top >= 10 || shrunk < 0)
        return QString("meter moved: top %1 height %2").arg(bar.top).arg(bar.height);
    if (f.imgNo->isVisible() && bar.height != 0)
        return "the sad face shows over a bar that is not empty";
    if (f.lblConta->text() != QString::number(m_turns))
        return QString("counter %1 after %2 turns").arg(f.lblConta->text()).arg(m_turns);
    const QPoint pen(f.xPenna, f.yPenna), origin = startPen(f);
    if ((pen.x() - origin.x()) % f.passo != 0 || (pen.y() - origin.y()) % f.passo != 0)
        return QString("pen (%1, %2) off its grid").arg(pen.x()).arg(pen.y());
    // Unhindered steps keep the pen within a step of the clamped grid; a bounce takes it back one
    // step more, and only from within a step of a wall, all of which lie on the board.
    const int reach = 2 * f.passo;
    if (pen.x() < -reach || pen.y() < -reach || pen.x() > f.Picture1->width() + reach ||
        pen.y() > f.Picture1->height() + reach)
        return QString("pen (%1, %2) beyond the board").arg(pen.x()).arg(pen.y());
    for (QLabel *marker : f.img)
        if (marker->pos() != pen + QPoint(2, 2) && marker->pos() != origin)
            return marker->objectName() + " does not follow the pen";
    const bool exit = inExit(f, pen);
    if (f.Command1->isEnabled() == exit || f.cmdRuota->isEnabled() == exit)
        return QString("AVANZA %1, RUOTA %2 with the pen %3 the exit")
            .arg(f.Command1->isEnabled()).arg(f.cmdRuota->isEnabled()).arg(exit ? "in" : "outside");
    return phaseBroken(f, m_turns);
}

// One AVANZA moves the pen along its heading: a step forward, a step back after a wall message,
// or none where the edge clamp holds it.
QString Monkey::step(QPoint before, int h, qsizetype messagesBefore) const
{
    const MazeForm &f = form();
    const QPoint d = QPoint(f.xPenna, f.yPenna) - before;
    const QPoint unit = h == 0 ? QPoint(0, -1) : h == 1 ? QPoint(0, 1) : h == 2 ? QPoint(1, 0) : QPoint(-1, 0);
    const int along = QPoint::dotProduct(d, unit);
    if (d != unit * along)
        return "the pen moved across its heading";
    const bool hit = m_desktop.messages.size() > messagesBefore;
    const bool clamped = h == 0 ? before.y() <= f.passo : h == 1 ? before.y() >= f.limiteY
                       : h == 2 ? before.x() >= f.limiteX : before.x() <= f.passo;
    const int expected = hit ? -f.passo : clamped ? 0 : f.passo;
    if (along != expected)
        return QString("step of %1 along heading %2, wanted %3").arg(along).arg(h).arg(expected);
    return {};
}

QString Monkey::event(char kind, QPoint p)
{
    ++m_events;
    MazeForm *f = &form();
    const bool dragging = f->drag().isActive();
    const window::Phase phase = f->phase();
    const QPoint from = std::exchange(m_pointer, p);
    const QPoint pen(f->xPenna, f->yPenna);
    const int h = f->heading();
    const qsizetype messages = m_desktop.messages.size();
    QPushButton *clicked = nullptr;
    if (kind == 'p') {
        auto *button = qobject_cast<QPushButton *>(f->childAt(p));
        m_armed = button && button->isEnabled() ? button : nullptr;
        drive::press(f, p);
        m_down = true;
    } else if (kind == 'r') {
        if (m_armed && m_armed->rect().contains(m_armed->mapFrom(f, p)))
            clicked = m_armed;
        m_armed = nullptr;
        drive::release(f, p);
        m_down = false;
    } else {
        drive::move(f, p);
    }
    // A fast hand meets every wall between two pointer events, up to the exit, which ends the drag.
    if (dragging && m_game.current() == f && f->phase() == phase && m_desktop.messages.size() == messages &&
        crossesWall(*f, from, p))
        return QString("the hand went from (%1, %2) to (%3, %4) across a wall without a bump")
            .arg(from.x()).arg(from.y()).arg(p.x()).arg(p.y());
    if (m_game.current() != f || clicked == f->cmdGomma) {
        m_turns = 0;
        if (m_game.current() && QPoint(form().xPenna, form().yPenna) != startPen(form()))
            return "a fresh or reset maze has its pen away from the start";
    } else if (clicked == f->cmdRuota) {
        ++m_turns;
    } else if (clicked == f->Command1) {
        if (QString e = step(pen, h, messages); !e.isEmpty())
            return e;
    } else if (QPoint(f->xPenna, f->yPenna) != pen) {
        return "the pen moved without AVANZA";
    }
    if (QString e = broken(); !e.isEmpty())
        return e;
    seen(form().level().numeroLivello);
    return {};
}

QString Monkey::click(QWidget *control)
{
    const QPoint p = inside(control);
    if (QString e = event('p', p); !e.isEmpty())
        return e;
    return event('r', chance(0.9) ? p : anywhere());
}

const std::vector<QPoint> &Monkey::wayToExit(const MazeForm &f)
{
    const QPoint hand = f.Image1->geometry().center();
    const auto key = std::make_tuple(f.level().numeroLivello, hand.x(), hand.y());
    auto found = m_ways.find(key);
    if (found == m_ways.end())
        found = m_ways.emplace(key, handRoute(f.level(), hand, 3)).first;
    return found->second;
}

QString Monkey::carryHand()
{
    MazeForm &f = form();
    QPoint p = inside(f.Image1);
    if (f.childAt(p) != f.Image1)
        p = drive::centre(f.Image1);
    if (QString e = event('p', p); !e.isEmpty())
        return e;
    int style = pick(4);
    const levels::LevelDefinition &l = f.level();
    const QPoint hand = f.Image1->pos();
    if (style == 3 && hand != at(l.manoInizio) && hand != at(l.manoAggiorna) && hand != at(l.manoDopoUrto) &&
        hand != at(l.manoFuoriLavagna))
        style = 1;  // the ways are searched from the places the game puts the hand at only
    if (style == 3) {
        // Along a way clear of the walls to the exit, some moves long, some short: the replay.
        const std::vector<QPoint> &way = wayToExit(f);
        for (std::size_t i = 0; i < way.size() && m_game.current() == &f; i += 1 + pick(12))
            if (QString e = event('m', drive::at(f.Picture1, way[i])); !e.isEmpty())
                return e;
        return m_game.current() ? event('r', chance(0.8) ? m_pointer : anywhere()) : QString();
    }
    for (int moves = 1 + pick(style == 1 ? 40 : 6); moves > 0 && m_game.current() == &f; --moves) {
        if (style == 1)
            p += QPoint(pick(31) - 15, pick(31) - 15);  // a hand walking over the board
        else
            p = style == 0 && moves == 1 ? inside(f.lblEsci) : chance(0.7) ? inside(f.Picture1) : anywhere();
        if (QString e = event('m', p); !e.isEmpty())
            return e;
    }
    return m_game.current() ? event('r', chance(0.8) ? p : anywhere()) : QString();
}

QString Monkey::oneAction()
{
    MazeForm &f = form();
    if (m_down)
        return event('r', anywhere());
    const bool replaying = f.Command1->isVisible();
    const int roll = pick(1000);
    if (roll < 5)
        return click(chance(0.5) ? f.Command3 : f.Command2);
    if (roll < (replaying ? 13 : 50))
        return click(f.cmdGomma);
    if (roll < 20)
        return click(f.lblSito);
    if (replaying && roll < 750) {
        const int way = towardsExit(f);
        if (way >= 0)
            return click(way == f.heading() ? f.Command1 : f.cmdRuota);
    }
    if (replaying && roll < 850)
        return click(f.Command1);
    if (replaying && roll < 920)
        return click(f.cmdRuota);
    if (replaying && roll < 950)
        return click(chance(0.5) ? f.optOrario : f.optAntiorario);
    if (f.Image1->isVisible() && roll < (replaying ? 980 : 700))
        return carryHand();
    const char kinds[] = {'p', 'm', 'm', 'r'};
    const char kind = kinds[pick(4)];
    return event(kind == 'r' && !m_down ? 'p' : kind, anywhere());
}

QString Monkey::run(int events)
{
    seen(form().level().numeroLivello);
    for (int actions = 0; m_events < events;) {
        const bool wasFinished = form().phase() == Phase::Finished;
        const bool wasReplay = form().phase() == Phase::Replay;
        if (QString e = oneAction(); !e.isEmpty())
            return QString("event %1: %2").arg(m_events).arg(e);
        m_finishes += !wasFinished && form().phase() == Phase::Finished;
        m_replays += !wasReplay && form().phase() == Phase::Replay;
        if (++actions % 16 == 0)
            QCoreApplication::processEvents();  // let the board repaint now and then
    }
    return {};
}

}  // namespace

// Offscreen has no pointer grab, and the run sends events outside the window on purpose: both
// are said once per event and would drown the report.
namespace {
QtMessageHandler loudHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && (text.contains("grabbing the mouse") || text.contains("outside target window")))
        return;
    loudHandler(type, context, text);
}
}  // namespace

class RandomisedTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { loudHandler = qInstallMessageHandler(quietHandler); }
    void randomPointerEventsKeepTheGameWhole_data();
    void randomPointerEventsKeepTheGameWhole();
};

void RandomisedTest::randomPointerEventsKeepTheGameWhole_data()
{
    QTest::addColumn<quint64>("seed");
    // Whether the run must have visited every maze and the replay phase: known for the fixed
    // seed; a fresh seed's shorter run under the sanitizers may by chance miss a maze.
    QTest::addColumn<bool>("coverage");
    bool given = false;
    const quint64 chosen = qEnvironmentVariable("LABIRINTI_SEED").toULongLong(&given);
    if (given) {
        QTest::newRow("given seed") << chosen << false;
        return;
    }
    QTest::newRow("fixed seed") << fixedSeed << true;
    QTest::newRow("fresh seed") << quint64{std::random_device{}()} << false;
}

void RandomisedTest::randomPointerEventsKeepTheGameWhole()
{
    QFETCH(quint64, seed);
    QFETCH(bool, coverage);
    bool given = false;
    int events = qEnvironmentVariable("LABIRINTI_EVENTS").toInt(&given);
    if (!given)
        events = defaultEvents;
    qInfo("seed %llu, %d events (LABIRINTI_SEED=%llu to replay)", seed, events, seed);
    Monkey monkey(seed);
    const QString failure = monkey.run(events);
    QVERIFY2(failure.isEmpty(), qPrintable(QString("seed %1, %2").arg(seed).arg(failure)));
    qInfo("replay phase entered %d times, finished %d times", monkey.replays(), monkey.finishes());
    qInfo("mazes visited: %d", monkey.levelsSeen());
    if (coverage) {
        QCOMPARE(monkey.levelsSeen(), 3);
        QVERIFY2(monkey.replays() > 0, "the run never reached the replay phase");
    }
}

QTEST_MAIN(RandomisedTest)
#include "tst_randomised.moc"
