// A thousand level switches or resets leave one window's worth of widgets and the heap where it
// was. In the sanitizer build LeakSanitizer checks the whole run at exit as well.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTest>
#include <cstddef>
#include <functional>

#include "formdriver.h"
#include "mazedriver.h"
#include "platform/style.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "app/game.h"
#include "turtlesearch.h"
#include "window/end/bestrun.h"
#include "window/end/ending.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"

#include "sanitizer.h"

#ifdef UNDER_SANITIZER
// From the sanitizer runtime's allocator interface; GCC does not ship its header everywhere.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

constexpr int repeats = 1000;
constexpr int warmUp = 30;  // font, glyph and style caches fill up during the first rounds
// A window left behind costs far more than this; caches that settle cost nothing per round.
constexpr qint64 allowedGrowth = 256 * 1024;

qint64 heapInUse()
{
#ifdef UNDER_SANITIZER
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    // Large images may come from mmap or from the heap, as glibc's threshold moves: count both.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
#endif
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One round; false when it did not do what it is there for.
using Round = std::function<bool(app::Game &, int)>;

// The level buttons in turn, so that every maze is left and opened again.
bool switchLevel(app::Game &game, int round)
{
    window::MazeForm *form = game.current();
    drive::click(round % 2 == 0 ? form->Command3 : form->Command2);
    return game.current() != form;
}

// A replay with its track on the board, then AGGIORNA.
bool playAndReset(app::Game &game, int)
{
    window::MazeForm &form = *game.current();
    maze::traceToExit(form);
    drive::click(form.Command1);
    const bool replayed = form.Command1->isVisible() && form.lblConta->isVisible();
    drive::click(form.cmdGomma);
    return replayed && form.Command1->isHidden();
}

// A game with two turns too many, "Guarda" under way, then AGGIORNA: no timer may be left.
bool watchAndReset(app::Game &game, int)
{
    window::MazeForm &form = *game.current();
    static const auto route =
        search::routeWithRotations(form.level(), form.level().rotazioniObiettivo + 2, search::Bumps::Allowed);
    maze::traceToExit(form);
    for (search::Move move : route->moves) {
        if (move == search::Move::Forward) {
            drive::click(form.Command1);
            continue;
        }
        QRadioButton *option = move == search::Move::Clockwise ? form.optOrario : form.optAntiorario;
        if (!option->isChecked())
            drive::click(option);
        drive::click(form.cmdRuota);
    }
    window::Ending &ending = *window::MazeWindow::of(form).ending;
    if (!ending.watchButton())
        return false;
    drive::click(ending.watchButton());
    for (int i = 0; i < 3; ++i)
        ending.bestRun().next();
    const bool watching = ending.bestRun().isPlaying();
    drive::click(form.cmdGomma);
    // The end's timers: the best program's pace and the animal's hop.
    int running = 0;
    for (const QObject *part : {static_cast<QObject *>(&ending), static_cast<QObject *>(&ending.bestRun())})
        for (const QTimer *t : part->findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
            running += t->isActive();
    return watching && !ending.bestRun().isPlaying() && running == 0;
}

QtMessageHandler loudHandler = nullptr;

// Offscreen has no pointer grab and says so at every drag: that would drown the report.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtWarningMsg || !text.contains("grabbing the mouse"))
        loudHandler(type, context, text);
}

}  // namespace

Q_DECLARE_METATYPE(Round)

class LeaksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        loudHandler = qInstallMessageHandler(quietHandler);
        platform::applyStyle(*qApp);  // the style the game paints with
    }
    void repeatedRoundsKeepWidgetsAndHeapLevel_data();
    void repeatedRoundsKeepWidgetsAndHeapLevel();
};

void LeaksTest::repeatedRoundsKeepWidgetsAndHeapLevel_data()
{
    QTest::addColumn<Round>("round");
    QTest::newRow("level switches") << Round(switchLevel);
    QTest::newRow("AGGIORNA") << Round(playAndReset);
    QTest::newRow("Guarda stopped by AGGIORNA") << Round(watchAndReset);
}

void LeaksTest::repeatedRoundsKeepWidgetsAndHeapLevel()
{
    QFETCH(Round, round);
    RecordingDesktop desktop;
    RecordingSound sound;
    app::Game game(desktop, sound);
    game.open(1);
    settle();
    const qsizetype oneWindow = QApplication::allWidgets().size();
    int missed = 0;
    // The fake's record of what was heard grows by design: it is emptied after every round.
    for (int i = 0; i < warmUp; ++i, settle(), sound.heard.clear())
        missed += !round(game, i);
    const qint64 before = heapInUse();
    for (int i = 0; i < repeats; ++i, settle(), sound.heard.clear())
        missed += !round(game, i);
    const qint64 growth = heapInUse() - before;
    qInfo("heap growth over %d rounds: %lld bytes", repeats, growth);
    QCOMPARE(QApplication::allWidgets().size(), oneWindow);
    QVERIFY2(growth < allowedGrowth, qPrintable(QString("the heap grew by %1 bytes").arg(growth)));
    QCOMPARE(missed, 0);
}

QTEST_MAIN(LeaksTest)
#include "tst_leaks.moc"
