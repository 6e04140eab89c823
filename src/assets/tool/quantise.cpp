/*
 * Rounds floating-point colours to 8-bit channels, adding a little position-based noise first so
 * that slow gradients do not break into visible bands.
 */
#include "backgrounds.h"
#include "noise.h"

#include <algorithm>
#include <cmath>

namespace backgrounds {

// The colours are read row by row, so pixels must hold at least width * height of them.
QImage quantise(int width, int height, const std::vector<Rgb> &pixels)
{
    QImage image(width, height, QImage::Format_RGB32);
    const auto channel = [](double v, double dither) {
        // Clamping comes after rounding, since the dither can carry 255 up to 256 or 0 down to -1.
        return std::clamp(static_cast<int>(std::lround(v + dither)), 0, 255);
    };
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Rgb &c = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            // Triangular dither of +-1 level, drawn per pixel and per channel.
            const auto d = [&](std::uint32_t seed) { return noise::unit(x, y, seed) + noise::unit(x, y, seed + 7) - 1; };
            line[x] = qRgb(channel(c.r, d(1)), channel(c.g, d(2)), channel(c.b, d(3)));
        }
    }
    return image;
}

}  // namespace backgrounds
