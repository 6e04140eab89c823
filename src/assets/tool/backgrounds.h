#pragma once

// The three board backgrounds, painted from noise at a whole-number scale of the 377 x 489 board.

#include <QImage>

#include <vector>

namespace backgrounds {

inline constexpr int boardWidth = 377;
inline constexpr int boardHeight = 489;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

inline Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb scaled(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }

// Pixels in 0..255 per channel, row by row; quantised with a little triangular dither so that
// smooth gradients show no bands.
QImage quantise(int width, int height, const std::vector<Rgb> &pixels);

QImage meadow(int scale);
QImage sand(int scale);
QImage parchment(int scale);

}  // namespace backgrounds
