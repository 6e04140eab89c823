// A rolling green meadow seen from its slope: hill shading, grass grain, patches of lusher and
// drier grass, and the faint curved ruts of a tractor that went across it.

#include "backgrounds.h"
#include "noise.h"

#include <cmath>

namespace backgrounds {
namespace {

constexpr std::uint32_t seed = 1201;

double hills(double u, double v)
{
    const double wu = u + 40 * noise::fbm(u / 210, v / 210, 3, seed + 1);
    const double wv = v + 40 * noise::fbm(u / 210 + 5.2, v / 210 + 1.3, 3, seed + 2);
    return noise::fbm(wu / 170, wv / 120, 4, seed + 3);
}

struct Track {
    double cu, cv, radius;  // a circular arc whose centre lies off the board
    double fade;            // noise offset, so each track fades in and out at its own places
};

constexpr Track tracks[] = {
    {-330, 760, 640, 0},
    {760, 930, 700, 11},
    {190, -520, 760, 23},
};

constexpr double gauge = 19;    // distance between the two ruts of one track
constexpr double rutWidth = 3.2;

// 0 off the tracks, up to 1 in the middle of a rut.
double ruts(double u, double v)
{
    double sum = 0;
    for (const Track &t : tracks) {
        const double d = std::hypot(u - t.cu, v - t.cv) - t.radius;
        const double wobble = 1.5 * noise::value(u / 40 + t.fade, v / 40, seed + 4);
        const double a = (d + wobble - gauge / 2) / rutWidth, b = (d + wobble + gauge / 2) / rutWidth;
        const double strength = noise::smoothstep(-0.5, 0.4, noise::fbm(u / 90 + t.fade, v / 90, 3, seed + 5));
        sum += strength * (std::exp(-a * a) + std::exp(-b * b));
    }
    return std::fmin(sum, 1.0);
}

}  // namespace

QImage meadow(int scale)
{
    const int width = boardWidth * scale, height = boardHeight * scale;
    std::vector<Rgb> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const Rgb top{112, 146, 72}, bottom{58, 88, 44};
    const Rgb lush{74, 118, 58}, dry{132, 146, 78};
    const int grainOctaves = 3 + scale;  // the finer image gets the finer octave
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / scale, v = (y + 0.5) / scale;
            const double depth = std::pow(v / boardHeight, 1.3);
            Rgb c = mix(top, bottom, depth);

            const double patch = noise::fbm(u / 70, v / 55, 4, seed + 6);
            c = mix(c, patch > 0 ? dry : lush, 0.3 * noise::smoothstep(0, 0.7, std::fabs(patch)));

            // Light from the upper left on the slopes of the hills.
            const double e = 1.5;
            const double dhu = (hills(u + e, v) - hills(u - e, v)) / (2 * e);
            const double dhv = (hills(u, v + e) - hills(u, v - e)) / (2 * e);
            double shade = 1 - 14 * (0.7 * dhu + 0.7 * dhv);

            // Grass: blades standing upright look like short vertical streaks from above the slope.
            // Nearer the bottom the grass is nearer the eye, so its grain is coarser.
            const double near = 0.55 + 0.9 * v / boardHeight;
            const double blades = noise::fbm(u / (1.6 * near), v / (5 * near), grainOctaves, seed + 7, 0.65);
            const double clumps = noise::fbm(u / (8 * near), v / (10 * near), 3, seed + 8);
            shade *= 1 + 0.16 * blades + 0.09 * clumps;

            // Ruts flatten the grass, which then shows its paler, yellower side.
            const double rut = ruts(u, v);
            c = mix(c, {c.r * 1.25 + 8, c.g * 1.13 + 4, c.b * 1.1}, 0.6 * rut);

            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                scaled(c, shade);
        }
    return quantise(width, height, pixels);
}

}  // namespace backgrounds
