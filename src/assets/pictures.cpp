#include "assets/pictures.h"

#include "assets/builtin.h"
#include "assets/figures.h"

#include <QHash>
#include <QPainter>

#include <future>
#include <map>
#include <string_view>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace assets {
namespace {

constexpr const char *markerUp[10] = {
    "....#.....", "...###....", "...###....", "...####...", "..#####...",
    "..######..", ".#######..", ".########.", "#########.", "##########",
};
constexpr const char *markerRight[10] = {
    "#.........", "###.......", "#####.....", "#######...", "#########.",
    "##########", "#########.", "######....", "####......", "##........",
};

QImage markerImage(int heading)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            char c = '.';
            switch (heading) {
            case 0: c = markerUp[row][col]; break;
            case 1: c = markerUp[9 - row][col]; break;
            case 2: c = markerRight[row][col]; break;
            default: c = markerRight[row][9 - col]; break;
            }
            if (c == '#')
                image.setPixel(col, row, qRgb(255, 0, 0));
        }
    return image;
}

QSize pixelSize(QSize logical, qreal devicePixelRatio)
{
    return {qRound(logical.width() * devicePixelRatio), qRound(logical.height() * devicePixelRatio)};
}

bool covers(QSize painted, QSize pixels) { return painted.width() >= pixels.width() && painted.height() >= pixels.height(); }

// The picture as the build painted it at the first of its ratios whose pixels cover the asked-for
// ones, smoothed down to them; only above the finest ratio is the finest one stretched. Ratio 1 is
// the raw pixels in place; the finer ratios are decoded, used and let go.
// With `keepFinest`, the finest is given as it is above its ratio, to be stretched as it is painted.
template <typename Ratios, typename Load>
QImage nearestFiner(QSize logical, QSize pixels, const Ratios &ratios, Load load, bool keepFinest = false)
{
    auto chosen = ratios.back();
    for (const auto ratio : ratios)
        if (covers(figures::pixelSize(logical, ratio), pixels)) {
            chosen = ratio;
            break;
        }
    const QImage painted = load(chosen, figures::pixelSize(logical, chosen));
    if (painted.size() == pixels || (keepFinest && !covers(painted.size(), pixels)))
        return painted;
    return painted.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Above the finest scale (4K full screen is 4.1) the finest picture is kept as it is: a stretched
// copy would be 12 MB more, made beside it.
QImage backgroundImage(const char *name, QSize pixels)
{
    return nearestFiner(logicalSize(Picture::Meadow), pixels, figures::backgroundScales, [name](int scale, QSize stored) {
        const QString path = QStringLiteral(":/assets/backgrounds/") + figures::backgroundFile(name, scale);
        return scale == 1 ? builtin::inPlace(path, stored, QImage::Format_RGB32)
                          : builtin::decoded(path, stored, QImage::Format_RGB32);
    }, true);
}

// Freed blocks that lie inside the C library's heap, rather than in mappings of their own, stay
// resident until it is trimmed; which of the two a 12 MB picture gets depends on what was freed
// before it. Measured at 3840 x 2160: a level switch otherwise decodes the next background
// beside the resident pages of the one just let go, 12 MB above the peak of a game.
void returnFreedPages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The row of an animal's picture in the animals' table.
const levels::AnimalFacts *animalFacts(Picture picture)
{
    const int row = static_cast<int>(picture) - static_cast<int>(Picture::FirstAnimal);
    return row >= 0 && row < static_cast<int>(levels::animalCount) ? &levels::animalTable[static_cast<std::size_t>(row)]
                                                                  : nullptr;
}

// Every animal's drawing is painted by the build, which paints the figures listed there.
constexpr bool animalsArePainted()
{
    for (const levels::AnimalFacts &facts : levels::animalTable) {
        bool listed = false;
        for (const char *name : figures::names)
            listed = listed || std::string_view(facts.picture) == std::string_view(name);
        if (!listed)
            return false;
    }
    return true;
}
static_assert(animalsArePainted(), "every animal's picture is named in figures::names");

const char *figureName(Picture picture)
{
    if (const levels::AnimalFacts *facts = animalFacts(picture))
        return facts->picture;
    switch (picture) {
    case Picture::Hand: return "hand";
    case Picture::Smile: return "smile";
    case Picture::Sad: return "sad";
    case Picture::ArrowClockwise: return "clockwise";
    default: return "counterclockwise";
    }
}

// Premultiplied pixels painted by the build.
QImage figureImage(Picture picture, QSize pixels)
{
    return nearestFiner(logicalSize(picture), pixels, figures::figureRatios, [picture](double ratio, QSize stored) {
        const QString path = QStringLiteral(":/assets/figures/") + figures::figureFile(figureName(picture), ratio);
        return ratio == 1.0 ? builtin::inPlace(path, stored, QImage::Format_ARGB32_Premultiplied)
                            : builtin::decoded(path, stored, QImage::Format_ARGB32_Premultiplied);
    });
}

bool isBackground(Picture picture)
{
    return picture == Picture::Meadow || picture == Picture::Sand || picture == Picture::Parchment;
}

// The picture at these pixels, made from the built-in ones: reads only constant data, so any
// thread may make one.
QImage makeImage(Picture picture, QSize pixels)
{
    switch (picture) {
    case Picture::Meadow: return backgroundImage("meadow", pixels);
    case Picture::Sand: return backgroundImage("sand", pixels);
    case Picture::Parchment: return backgroundImage("parchment", pixels);
    case Picture::MarkerUp:
    case Picture::MarkerDown:
    case Picture::MarkerRight:
    case Picture::MarkerLeft:
        // The exact pattern, each pixel grown to a block (of one pixel at ratio 1): no smoothing.
        return markerImage(static_cast<int>(picture) - static_cast<int>(Picture::MarkerUp))
            .scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    default: return figureImage(picture, pixels);
    }
}

std::pair<int, int> cacheKey(Picture picture, qreal devicePixelRatio)
{
    return {static_cast<int>(picture), qRound(devicePixelRatio * 1000)};
}

// Pictures being made on worker threads, by key; looked at and changed on the GUI thread only.
std::map<std::pair<int, int>, std::future<QImage>> &prepared()
{
    static std::map<std::pair<int, int>, std::future<QImage>> pending;
    return pending;
}

}  // namespace

QSize logicalSize(Picture picture)
{
    if (const levels::AnimalFacts *facts = animalFacts(picture))
        return {facts->width, facts->height};
    switch (picture) {
    case Picture::Meadow:
    case Picture::Sand:
    case Picture::Parchment: return {377, 489};
    case Picture::Hand:
    case Picture::Smile:
    case Picture::Sad: return {32, 32};
    case Picture::MarkerUp:
    case Picture::MarkerDown:
    case Picture::MarkerRight:
    case Picture::MarkerLeft: return {10, 10};
    case Picture::ArrowClockwise:
    case Picture::ArrowCounter: return {30, 30};
    case Picture::FirstAnimal: break;
    }
    return {};
}

QPixmap pixmap(Picture picture, qreal devicePixelRatio)
{
    // Every control of every window asks for its picture when a window is built; each picture is
    // made once per ratio so that a level switch only looks them up. A background at a finer ratio
    // weighs up to 12 MB: only the latest one asked for is kept (the shown level's), and those at
    // ratio 1 cost nothing, being the built-in pixels.
    static QHash<std::pair<int, int>, QPixmap> cache;
    static std::pair<int, int> fineBackground{-1, 0};
    const std::pair key = cacheKey(picture, devicePixelRatio);
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    const QSize pixels = pixelSize(logicalSize(picture), devicePixelRatio);
    if (isBackground(picture) && pixels != logicalSize(picture)) {
        cache.remove(fineBackground);
        fineBackground = key;
        returnFreedPages();
    }
    auto made = prepared().find(key);
    QImage image = made != prepared().end() ? made->second.get() : makeImage(picture, pixels);
    if (made != prepared().end())
        prepared().erase(made);
    // A picture kept at its finest ratio paints at its logical size all the same.
    image.setDevicePixelRatio(image.size() == pixels ? devicePixelRatio
                                                     : qreal(image.width()) / logicalSize(picture).width());
    QPixmap result = QPixmap::fromImage(std::move(image));
    cache.insert(key, result);
    return result;
}

void prepare(Picture picture, qreal devicePixelRatio)
{
    const QSize pixels = pixelSize(logicalSize(picture), devicePixelRatio);
    const std::pair key = cacheKey(picture, devicePixelRatio);
    if (pixels == logicalSize(picture) || prepared().count(key))
        return;
    prepared().emplace(key, std::async(std::launch::async, [picture, pixels] { return makeImage(picture, pixels); }));
}

Picture background(levels::Background background)
{
    switch (background) {
    case levels::Background::Meadow: return Picture::Meadow;
    case levels::Background::Sand: return Picture::Sand;
    case levels::Background::Parchment: return Picture::Parchment;
    }
    return Picture::Meadow;
}

Picture animal(levels::Animal animal)
{
    return static_cast<Picture>(static_cast<int>(Picture::FirstAnimal) + static_cast<int>(animal));
}

Picture marker(int heading)
{
    static constexpr Picture markers[] = {Picture::MarkerUp, Picture::MarkerDown, Picture::MarkerRight,
                                          Picture::MarkerLeft};
    return markers[heading & 3];
}

QCursor handCursor(qreal devicePixelRatio)
{
    const QSize size = logicalSize(Picture::Hand);
    // The hot spot is given in logical pixels, whatever the ratio of the pixmap.
    return QCursor(pixmap(Picture::Hand, devicePixelRatio), size.width() / 2, size.height() / 2);
}

QIcon programIcon()
{
    QIcon icon;
    for (const int size : figures::iconSizes)
        icon.addPixmap(QPixmap::fromImage(builtin::inPlace(QStringLiteral(":/assets/figures/") + figures::iconFile(size),
                                                           QSize(size, size), QImage::Format_ARGB32_Premultiplied)));
    return icon;
}

}  // namespace assets
