#pragma once

// The drawn figures as the build paints them from their SVG sources: which, at which device pixel
// ratios, and under which resource file names. Shared by the build-time painter and the game.

#include <QSize>
#include <QString>
#include <array>
#include <cmath>

namespace figures {

inline constexpr std::array<const char *, 8> names{"dog",  "rabbit", "turtle",    "hand",
                                                   "smile", "sad",   "clockwise", "counterclockwise"};
// The screens' usual scales; any other ratio is resampled from the next finer one.
inline constexpr std::array<double, 6> figureRatios{1.0, 1.25, 1.5, 1.75, 2.0, 3.0};
inline constexpr std::array<int, 5> iconSizes{16, 24, 32, 48, 64};

inline QSize pixelSize(QSize logical, double ratio)
{
    return {static_cast<int>(std::lround(logical.width() * ratio)),
            static_cast<int>(std::lround(logical.height() * ratio))};
}

inline QString figureFile(const char *name, double ratio)
{
    return QStringLiteral("%1@%2x.argb").arg(QLatin1String(name)).arg(ratio);
}

inline QString iconFile(int size)
{
    return QStringLiteral("labirinti-%1.argb").arg(size);
}

}  // namespace figures
