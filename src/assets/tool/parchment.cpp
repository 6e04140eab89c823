// A nearly uniform ivory parchment: faint greyish blotches, a few soft veins, a fine fibre grain.

#include "backgrounds.h"
#include "noise.h"

#include <cmath>

namespace backgrounds {
namespace {
// Each noise call adds its own offset, 1 to 6, to this seed; sharing an offset would tie two
// effects to the same lattice values.
constexpr std::uint32_t seed = 3307;
}

QImage parchment(int scale)
{
    const int width = boardWidth * scale, height = boardHeight * scale;
    std::vector<Rgb> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const Rgb ivory{247, 241, 224}, grey{219, 214, 201}, warm{240, 228, 200};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixel centres in board units, so a larger scale samples the same picture more
            // finely: at scale 2 the first pixel is at 0.25.
            const double u = (x + 0.5) / scale, v = (y + 0.5) / scale;
            const double wu = u + 35 * noise::fbm(u / 120, v / 120, 3, seed + 1);
            const double wv = v + 35 * noise::fbm(u / 120 + 3.1, v / 120 - 2.7, 3, seed + 2);
            Rgb c = mix(ivory, warm, 0.6 * noise::smoothstep(-0.2, 0.7, noise::fbm(wu / 160, wv / 160, 3, seed + 3)));
            const double blot = noise::fbm(wu / 45, wv / 45, 5, seed + 4);
            c = mix(c, grey, 0.45 * noise::smoothstep(0.0, 0.6, blot));
            // Veins: where a warped noise crosses zero.
            const double vein = std::fabs(noise::fbm(wu / 75, wv / 95, 4, seed + 5));
            // The edges are given in falling order, which turns smoothstep round: 1 at vein 0, 0.5
            // at 0.03, and 0 from 0.06 on.
            c = mix(c, grey, 0.14 * noise::smoothstep(0.06, 0.0, vein));
            const double fibre = noise::fbm(u / 1.1, v / 3.2, 2 + scale, seed + 6, 0.6);
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                scaled(c, 1 + 0.03 * fibre);
        }
    return quantise(width, height, pixels);
}

}  // namespace backgrounds
