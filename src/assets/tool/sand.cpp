// Warm sand with wind ripples and a line of deep footprints, lit low from the left so that the
// rims of the prints cast shadows into them.

#include "backgrounds.h"
#include "noise.h"

#include <algorithm>
#include <cmath>

namespace backgrounds {
namespace {

constexpr std::uint32_t seed = 2203;
constexpr double pi = 3.14159265358979323846;

struct Print {
    double u, v, angle;  // heel-to-toe direction, radians, 0 pointing right
    bool left;
};

// One walker crossing the board from the lower left to the upper right, and a second, shorter
// line of prints near the top.
std::vector<Print> prints()
{
    std::vector<Print> result;
    for (int k = 0; k < 9; ++k) {
        const double t = k / 8.0;
        const double u = 40 + 290 * t + 26 * std::sin(t * 4.2), v = 460 - 400 * t;
        const double angle = std::atan2(-400, 290 + 26 * 4.2 * std::cos(t * 4.2)) + (k % 2 ? 0.12 : -0.12);
        const double side = (k % 2 ? 1 : -1) * 8.0;
        result.push_back({u - side * std::sin(angle), v + side * std::cos(angle), angle, k % 2 == 0});
    }
    for (int k = 0; k < 4; ++k) {
        const double side = (k % 2 ? 1 : -1) * 7.0;
        result.push_back({30 + 58.0 * k, 92 + 9.0 * k + side, 0.16 + (k % 2 ? 0.1 : -0.1), k % 2 == 0});
    }
    return result;
}

// Signed distance to an ellipse, good enough near its edge.
double ellipse(double x, double y, double a, double b)
{
    return (std::hypot(x / a, y / b) - 1) * std::min(a, b);
}

// Depth of one print at (u, v), 0 outside, positive inside; the rim where the sand was pushed
// out comes back as a negative value.
double printDepth(const Print &p, double u, double v)
{
    const double du = u - p.u, dv = v - p.v;
    const double along = du * std::cos(p.angle) + dv * std::sin(p.angle);
    const double across = (-du * std::sin(p.angle) + dv * std::cos(p.angle)) * (p.left ? 1 : -1);
    if (std::fabs(along) > 30 || std::fabs(across) > 20)
        return 0;
    const double heel = ellipse(along + 10, across, 7.5, 5.6);
    const double sole = ellipse(along - 4, across + 0.8, 11, 6.2);
    const double arch = ellipse(along - 1, across - 2.4, 9, 3.4);
    const double d = std::min({heel, sole, arch});
    const double inside = noise::smoothstep(1.2, -1.6, d);
    const double toes = 0.35 * noise::smoothstep(-4, 8, along);  // weight rolls onto the toes
    const double rim = 0.55 * std::exp(-(d - 2.2) * (d - 2.2) / 3.5);
    return inside * (1 + toes) - rim;
}

}  // namespace

QImage sand(int scale)
{
    const int width = boardWidth * scale, height = boardHeight * scale;
    const auto index = [width](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    };
    const std::vector<Print> all = prints();
    constexpr double printDepthUnits = 5.5;

    std::vector<double> height_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::vector<double> tone(height_.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / scale, v = (y + 0.5) / scale;
            // Ripples run across the wind, bent and broken by a warp of the coordinates.
            const double warp = 2.2 * noise::fbm(u / 110, v / 110, 3, seed + 1);
            const double phase = (0.35 * u + 0.94 * v) / 12.5 + warp + 0.35 * noise::fbm(u / 25, v / 25, 2, seed + 2);
            const double s = 0.5 + 0.5 * std::sin(2 * pi * phase);
            const double ripple = std::pow(s, 1.7) * (0.6 + 0.55 * noise::fbm(u / 70, v / 70, 3, seed + 3));
            double h = 1.1 * ripple + 5 * noise::fbm(u / 140, v / 140, 3, seed + 4);
            h += 0.12 * noise::fbm(u * 1.4, v * 1.4, 1 + scale, seed + 5);
            double depth = 0;
            for (const Print &p : all)
                depth += printDepth(p, u, v);
            h -= printDepthUnits * depth;
            height_[index(x, y)] = h;
            tone[index(x, y)] = noise::fbm(u / 80, v / 65, 4, seed + 6);
        }

    // Light from the left, low over the sand.
    const double lu = -0.86, lv = -0.22, lz = 0.46;
    const double lxy = std::hypot(lu, lv), rise = lz / lxy;
    const Rgb beige{224, 194, 150}, brown{183, 142, 98};
    std::vector<Rgb> pixels(height_.size());
    const auto at = [&](int x, int y) {
        return height_[index(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1))];
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double gu = (at(x + 1, y) - at(x - 1, y)) * scale / 2;
            const double gv = (at(x, y + 1) - at(x, y - 1)) * scale / 2;
            const double n = std::sqrt(gu * gu + gv * gv + 1);
            const double lambert = (-gu * lu - gv * lv + lz) / n;
            // March towards the light: any sand above the ray shades this pixel.
            const double h0 = at(x, y);
            double occlusion = 0;
            for (double t = 1; t <= 22; t += 1.0) {
                const int sx = static_cast<int>(std::lround(x + t * scale * lu / lxy));
                const int sy = static_cast<int>(std::lround(y + t * scale * lv / lxy));
                occlusion = std::max(occlusion, at(sx, sy) - (h0 + t * rise));
            }
            const double shadow = noise::smoothstep(0, 0.8, occlusion);
            const double light = 0.62 + 0.55 * std::max(0.0, lambert) * (1 - 0.75 * shadow);
            Rgb c = mix(beige, brown, noise::smoothstep(-0.5, 0.6, tone[index(x, y)]) * 0.7);
            const double u = (x + 0.5) / scale, v = (y + 0.5) / scale;
            const double grain = noise::value(u * 1.7, v * 1.7, seed + 7) + 0.6 * (noise::unit(x, y, seed + 8) - 0.5);
            c = scaled(c, light / 1.0 + 0.05 * grain);
            c = mix(c, {c.r * 0.92, c.g * 0.9, c.b * 0.98}, 0.5 * shadow);  // shadows lean cool
            pixels[index(x, y)] = c;
        }
    return quantise(width, height, pixels);
}

}  // namespace backgrounds
