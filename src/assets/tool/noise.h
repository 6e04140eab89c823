#pragma once

// Deterministic value noise: the same picture on every build and every machine, no library
// random generator involved.

#include <cmath>
#include <cstdint>

namespace noise {

inline std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h = (h ^ (h >> 13)) * 0x297A2D39u;
    return h ^ (h >> 16);
}

// Uniform in [0, 1).
inline double unit(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    return (hash(x, y, seed) >> 8) * (1.0 / 16777216.0);
}

inline double smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Value noise in [-1, 1], one lattice cell per unit.
inline double value(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double top = lerp(unit(ix, iy, seed), unit(ix + 1, iy, seed), tx);
    const double bottom = lerp(unit(ix, iy + 1, seed), unit(ix + 1, iy + 1, seed), tx);
    return 2 * lerp(top, bottom, ty) - 1;
}

// Fractal sum of octaves, each rotated so that no lattice direction lines up across octaves.
inline double fbm(double x, double y, int octaves, std::uint32_t seed, double gain = 0.5)
{
    double sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * value(x, y, seed + static_cast<std::uint32_t>(o) * 101u);
        norm += amplitude;
        amplitude *= gain;
        const double rx = 0.8 * x - 0.6 * y, ry = 0.6 * x + 0.8 * y;
        x = 2.03 * rx + 17.1;
        y = 2.03 * ry - 9.7;
    }
    return sum / norm;
}

inline double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

inline double smoothstep(double a, double b, double v)
{
    const double t = clamp01((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}

}  // namespace noise
