// Ten minutes of tracing without a bump, on the drawing board alone: what the board's heap grows
// by from its first dot to the last, printed against its budget. The hand goes back and forth over
// the board at 1,000 moves a second (a fast mouse sends one a millisecond), in the window (whole
// board pixels) and in full screen at z 2.78 (each device pixel a fraction of a board pixel).
// The drawing layer's own pixels are counted apart: its tiles are made where the trail first
// passes, and they are bounded by the board at the screen's resolution however long it goes on.

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <malloc.h>

#include "platform/drawingboard.h"
#include "report.h"

namespace {

constexpr int movesPerSecond = 1000;
constexpr int minutes = 10;

std::size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

struct Figure {
    double growthKiB;  // beside the layer's pixels
    double layerKiB;   // what the layer's pixels grew by
    double redrawMs;  // drawing the trail afresh at another resolution, as F11 does
};

Figure trace(double z)
{
    platform::DrawingBoard board;
    board.resize(377, 489);
    board.setDrawWidth(2);
    const QColor trail(0, 0, 255);
    board.point(10, 10, trail);
    const std::size_t before = heapInUse(), layerBefore = board.layerBytes();
    // Back and forth along rows 20 device pixels apart, over the whole board: a lawnmower's path.
    const int width = static_cast<int>(357 * z), rows = static_cast<int>(469 * z / 20);
    long step = 0;
    for (long move = 0; move < long(movesPerSecond) * 60 * minutes; ++move, ++step) {
        const long row = (step / width) % rows;
        const long along = step % width;
        const long x = row % 2 ? width - 1 - along : along;
        board.point(static_cast<float>(10 + x / z), static_cast<float>(10 + row * 20 / z), trail);
    }
    const std::size_t after = heapInUse();
    const double layer = static_cast<double>(board.layerBytes()) - static_cast<double>(layerBefore);
    QElapsedTimer timer;
    timer.start();
    board.resize(378, 489);  // a new layer, with the trail drawn on it again
    (void)board.drawing();
    return {(static_cast<double>(after) - static_cast<double>(before) - layer) / 1024.0, layer / 1024.0,
            static_cast<double>(timer.nsecsElapsed()) / 1e6};
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    bool ok = true;
    for (const double z : {1.0, 2.78}) {
        const Figure f = trace(z);
        char figure[64], value[96];
        std::snprintf(figure, sizeof figure, "ten minutes of tracing, z %.2f", z);
        std::snprintf(value, sizeof value, "%+.1f KiB (layer %+.0f KiB, redraw %.1f ms)", f.growthKiB, f.layerKiB,
                      f.redrawMs);
        ok &= bench::row(figure, value, "<= 1 MiB", f.growthKiB <= 1024);
    }
    return ok ? 0 : 1;
}
