// A language switch to the first frame of the maze window built anew in it, as the globe's list
// does it: in the window, and full screen at z 2.78. Each figure a median over the eight
// languages in turn.
// Usage: bench_language [switches]      (default 64)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/game.h"
#include "levels/texts.h"
#include "platform/style.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "report.h"

namespace {

// Tells whether the game's current maze window was painted since the last reset.
class PaintSeen : public QObject {
public:
    explicit PaintSeen(const app::Game &game) : m_game(game) {}
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_game.current() && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_game.current()->window())
            seen = true;
        return false;
    }

private:
    const app::Game &m_game;
};

// The milliseconds of each switch, from the call to the first paint after it.
std::vector<double> switches(app::Game &game, int count)
{
    PaintSeen paint(game);
    qApp->installEventFilter(&paint);
    std::vector<double> took;
    for (int i = 1; i <= count; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        paint.seen = false;
        QElapsedTimer timer;
        timer.start();
        game.setLanguage(static_cast<levels::Language>(std::size_t(i) % levels::languageCount));
        while (!paint.seen)
            QCoreApplication::processEvents();
        took.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    qApp->removeEventFilter(&paint);
    return took;
}

}  // namespace

int main(int argc, char *argv[])
{
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 64;
    // A screen of 1919 x 1466 for full screen at z 2.78, as the full-screen figures use.
    const QString config = QDir::temp().filePath(QStringLiteral("labirinti-bench-1919x1466.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"screens":[{"name":"big","x":0,"y":0,"width":1919,"height":1466,)"
                   R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "1");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    platform::applyStyle(app);
    RecordingDesktop desktop;
    RecordingSound sound;
    sound.setEnabled(false);  // the figures are the window's own
    bool ok = true;
    for (const bool full : {false, true}) {
        app::Game game(desktop, sound);
        game.setFullScreen(full);
        game.open(1);
        QCoreApplication::processEvents();
        const std::vector<double> all = switches(game, count);
        if (!full) {
            // The first switch into each language reads its catalogue: the slowest of those.
            const auto first = all.begin() + std::min<std::ptrdiff_t>(std::ssize(all), levels::languageCount);
            const double cold = *std::max_element(all.begin(), first);
            ok &= bench::row("a language's first switch, slowest", qPrintable(QStringLiteral("%1 ms").arg(cold, 0, 'f', 2)),
                             "<= 50 ms", cold <= 50);
        }
        const double took = bench::median(all);
        ok &= bench::row(full ? "a language switch, full screen" : "a language switch, to the first frame",
                         qPrintable(QStringLiteral("%1 ms").arg(took, 0, 'f', 2)), "<= 50 ms", took <= 50);
        levels::setLanguage(levels::Language::Italian);
    }
    return ok ? 0 : 1;
}
