// What a picture at a finer ratio costs the first time it is asked for (decoding included), for
// the ratios of full screen: z up to 2.78 on a 1920 x 1080 screen, times a device pixel ratio up to
// 4 device pixels per board pixel. Each row is the slowest of the three backgrounds, each decoded
// afresh; the first JPEG also pays for loading the image plugin.
//   bench_pictures RATIO   instead the growth of peak memory for one background at that ratio
//                          and then another, in a fresh process, as a level switch asks for them.

#include <QGuiApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

#include "assets/pictures.h"

namespace {

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    using assets::Picture;
    const double before = peakMiB();
    if (argc == 2) {
        const qreal ratio = QString::fromLocal8Bit(argv[1]).toDouble();
        {
            const QPixmap first = assets::pixmap(Picture::Sand, ratio);
            std::printf("%-36s %.1f MiB\n", "peak memory growth, one background", peakMiB() - before);
        }
        const QPixmap second = assets::pixmap(Picture::Meadow, ratio);
        std::printf("%-36s %.1f MiB\n", "peak memory growth, then another", peakMiB() - before);
        return 0;
    }
    std::printf("%-36s %-32s\n", "background at ratio, first time", "slowest of three");
    for (const qreal ratio : {1.5, 2.0, 2.78, 3.0, 3.5, 4.0}) {
        double slowest = 0;
        for (const Picture picture : {Picture::Meadow, Picture::Sand, Picture::Parchment}) {
            QElapsedTimer timer;
            timer.start();
            const QPixmap pixmap = assets::pixmap(picture, ratio);
            slowest = std::max(slowest, static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        std::printf("%-36g %.1f ms\n", ratio, slowest);
    }
    QElapsedTimer timer;
    timer.start();
    for (const Picture picture : {assets::animal(levels::Animal::Dog), assets::animal(levels::Animal::Rabbit), assets::animal(levels::Animal::Turtle), Picture::Hand, Picture::Smile,
                                  Picture::Sad, Picture::MarkerUp, Picture::ArrowClockwise, Picture::ArrowCounter})
        assets::pixmap(picture, 2.78);
    std::printf("%-36s %.1f ms\n", "all figures at 2.78, first time", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return 0;
}
