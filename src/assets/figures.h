#pragma once

// The pictures as the build paints them: the drawn figures from their SVG sources and the board
// backgrounds from noise, which, at which device pixel ratios, and under which resource file names.
// Shared by the build-time painter and the game.

#include <QSize>
#include <QString>
#include <array>
#include <cmath>

namespace figures {

inline constexpr std::array<const char *, 8> names{"dog",  "rabbit", "turtle",    "hand",
                                                   "smile", "sad",   "clockwise", "counterclockwise"};
// The screens' usual scales and the full-screen ones up to 4 device pixels per board pixel, no
// step wider than a third; any other ratio is smoothed down from the next finer one, never up.
inline constexpr std::array<double, 8> figureRatios{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
// The backgrounds, at whole-number scales of the board only.
inline constexpr std::array<int, 4> backgroundScales{1, 2, 3, 4};
inline constexpr std::array<const char *, 3> backgroundNames{"meadow", "sand", "parchment"};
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

// Raw RGB32 rows up to 3x (1x in place, 2x and 3x compressed by the resource compiler); 4x as a
// JPEG of quality `jpegQuality`, since no lossless form of it fits the program's size budget.
inline QString backgroundFile(const char *name, int scale)
{
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral("%1%2.%3").arg(QLatin1String(name), suffix, scale >= 4 ? QStringLiteral("jpg") : QStringLiteral("rgb"));
}
inline constexpr int jpegQuality = 92;

inline QString iconFile(int size)
{
    return QStringLiteral("labirinti-%1.argb").arg(size);
}

}  // namespace figures
