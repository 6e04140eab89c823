// Full screen's costs on large virtual screens: one pointer move of a drag at z 2.78 (its repaint
// included), the toggle in and out to the first frame painted, and the peak memory of a game
// played full screen at 3840 x 2160 beside the same game in its window (each a process of its own).
// Usage: bench_fullscreen [runs]      (internally: bench_fullscreen --memory window|full)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <string>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

#include "platform/drawingboard.h"
#include "platform/style.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "app/game.h"
#include "report.h"

namespace {

// Tells whether a widget of the window was painted since the last reset.
class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

// One virtual screen of this size for the offscreen platform; call before the application.
void useScreen(int width, int height)
{
    const QString path = QDir::temp().filePath(QStringLiteral("labirinti-bench-%1x%2.json").arg(width).arg(height));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral(R"({"screens":[{"name":"big","x":0,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "1");
}

using bench::median;

bool row(const char *figure, const QString &value, const QString &limit, bool ok)
{
    return bench::row(figure, qPrintable(value), qPrintable(limit), ok);
}

QPoint at(const QWidget *control, QPoint local) { return control->mapTo(control->window(), local); }

// A game as a child plays it: the hand zig-zagged over the whole board and onto the exit, the
// turtle stepped and turned, every maze opened once. Reports the peak resident KiB.
int playForMemory(bool full)
{
    RecordingDesktop desktop;
    RecordingSound sound;
    sound.setEnabled(false);  // the figures are the window's own
    app::Game game(desktop, sound);
    game.setFullScreen(full);
    game.open(1);
    QCoreApplication::processEvents();
    window::MazeForm *form = game.current();
    QWindow *window = form->window()->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, at(form->Image1, form->Image1->rect().center()));
    for (int y = 20; y < 470; y += 6)
        for (int x = 20; x < 360; x += 17)
            QTest::mouseMove(window, at(form->Picture1, QPoint(y / 6 % 2 ? 380 - x : x, y)));
    QTest::mouseMove(window, at(form->lblEsci, form->lblEsci->rect().center()));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(form->lblEsci, form->lblEsci->rect().center()));
    for (int i = 0; i < 12; ++i) {
        (i % 3 ? form->Command1 : form->cmdRuota)->click();
        QCoreApplication::processEvents();
    }
    for (int level : {2, 3, 1}) {
        game.open(level);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc > 2 && QByteArray(argv[1]) == "--memory") {
        useScreen(3840, 2160);
        QApplication app(argc, argv);
        platform::applyStyle(app);
        return playForMemory(QByteArray(argv[2]) == "full");
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    // Peak memory of a whole game, full screen at 3840 x 2160 against the window, alternating.
    // Measured first: Linux hands a process's peak to the processes it starts, so they are
    // started while this one is still small.
    std::vector<double> windowKib, fullKib;
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    for (int i = 0; i < 2 * runs; ++i) {
        // Alternate which goes first, so that none always finds the caches warmer.
        const char *mode = (i + i / 2) % 2 ? "full" : "window";
        FILE *child = popen((self + " --memory " + mode + " 2>/dev/null").c_str(), "r");
        double kib = 0;
        if (!child || std::fscanf(child, "%lf", &kib) != 1)
            kib = 0;
        if (child)
            pclose(child);
        (std::string(mode) == "full" ? fullKib : windowKib).push_back(kib);
    }
    useScreen(1919, 1466);  // z = 1919 / 690 = 2.78
    // F11 remembers the choice: in a settings folder of its own, not the user's. Set before
    // the application, which fixes where settings live when it first reads any.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    platform::applyStyle(app);
    RecordingDesktop desktop;
    RecordingSound sound;
    sound.setEnabled(false);  // the figures are the window's own
    app::Game game(desktop, sound);
    game.setFullScreen(true);
    game.open(1);
    QCoreApplication::processEvents();
    bool ok = true;

    // A drag over a part of the board clear of walls, the animal and the markers.
    window::MazeForm *form = game.current();
    QWindow *window = form->window()->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, at(form->Image1, form->Image1->rect().center()));
    std::vector<double> moves;
    for (int i = 0; i < 2000; ++i) {
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseMove(window, at(form->Picture1, QPoint(312 + (i * 7) % 48, 452 + (i * 5) % 24)));
        QCoreApplication::processEvents();
        moves.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(form->Picture1, QPoint(330, 460)));
    ok &= row(qPrintable(QStringLiteral("pointer move of a drag at z %1").arg(game.zoom(), 0, 'f', 2)),
              QStringLiteral("%1 ms").arg(median(moves), 0, 'f', 4), QStringLiteral("<= 0.2 ms"), median(moves) <= 0.2);

    // F11 out and in, each to the first frame of the window it shows.
    PaintSeen paint;
    app.installEventFilter(&paint);
    std::vector<double> in, out;
    for (int i = 0; i < 60; ++i) {
        QCoreApplication::processEvents();
        paint.seen = false;
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(game.current()->window()->windowHandle(), Qt::Key_F11);
        while (!paint.seen)
            QCoreApplication::processEvents();
        (game.isFullScreen() ? in : out).push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ok &= row("full screen in, to the first frame", QStringLiteral("%1 ms").arg(median(in), 0, 'f', 2),
              QStringLiteral("<= 50 ms"), median(in) <= 50);
    ok &= row("full screen out, to the first frame", QStringLiteral("%1 ms").arg(median(out), 0, 'f', 2),
              QStringLiteral("<= 50 ms"), median(out) <= 50);

    // The full-screen window's own pixels, which any window of that size has, and 15 MiB for the
    // game's finer pictures and drawings.
    const double surface = 3840.0 * 2160 * 4 / (1024 * 1024), budget = surface + 15;
    const double above = (median(fullKib) - median(windowKib)) / 1024;
    ok &= row("peak memory, a game full screen 4K",
              QStringLiteral("+%1 MiB (%2 / %3 MiB)").arg(above, 0, 'f', 1).arg(median(fullKib) / 1024, 0, 'f', 1)
                  .arg(median(windowKib) / 1024, 0, 'f', 1),
              QStringLiteral("<= +%1 MiB").arg(budget, 0, 'f', 1), above <= budget);
    return ok ? 0 : 1;
}
