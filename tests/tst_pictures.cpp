/*
 * Checks the pictures that assets hands out by looking at their pixels: sizes, colours,
 * transparency, texture, reuse, and the program icon and hand cursor made from them. Most tests
 * come in pairs: a slot ending in _data fills a table, and Qt Test runs the slot of the same name
 * once per row, which reads its values back with QFETCH. The pixel checks go through
 * straightImage, so colours are compared in one plain format. The limits that tell a textured
 * background from a dull fill sit in textured, which is itself tried on made-up images that must
 * fail it.
 */
#include <QTest>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <array>
#include <cmath>

#include "assets/pictures.h"

using assets::Picture;

// Lets a Picture travel in a QVariant, which the addColumn and QFETCH calls need. The macro
// specialises a Qt template, so it has to stand outside the namespaces.
Q_DECLARE_METATYPE(assets::Picture)

namespace {

// The size of the result is in device pixels. The conversion undoes any premultiplied alpha:
// pixel() returns the stored word as it is, so a premultiplied half-transparent red would
// otherwise read as a dark red.
QImage straightImage(Picture picture, qreal ratio)
{
    return assets::pixmap(picture, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The weights add up to 1, so a grey of value v has luminance v and adding n to all three channels
// adds n. Alpha is left out.
double luminance(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

// Standard deviation, gathered one value at a time.
struct Spread {
    double n = 0, sum = 0, squares = 0;
    void add(double v) { n += 1, sum += v, squares += v * v; }
    // The mean of the squares less the square of the mean: for 1 and 3 that is 10 / 2 - 2 * 2 = 1,
    // so the deviation is 1. Rounding can push the difference just below zero, where sqrt would
    // give NaN, hence the max. With nothing added 0 / 0 is NaN, and max returns its first
    // argument, so the result is 0; swapping the arguments would lose that.
    double deviation() const { return std::sqrt(std::max(0.0, squares / n - (sum / n) * (sum / n))); }
};

// Two measures of texture on luminance: how much 8 x 8 block means vary (fails a flat fill or
// pure pixel noise) and how much neighbouring pixels differ (fails a smooth gradient).
struct Texture {
    double blocks = 0, neighbours = 0;
};

// The two loops see different scales: the first averages pixel noise away inside a block, the
// second sees nothing but the step from a pixel to its right-hand neighbour.
Texture texture(const QImage &image)
{
    constexpr int block = 8;
    Spread means, steps;
    // Only whole blocks count. A board of 377 x 489 gives 47 x 61 blocks, and its last column and
    // row fall outside them.
    for (int by = 0; by + block <= image.height(); by += block)
        for (int bx = 0; bx + block <= image.width(); bx += block) {
            double sum = 0;
            for (int y = by; y < by + block; ++y)
                for (int x = bx; x < bx + block; ++x)
                    sum += luminance(image.pixel(x, y));
            means.add(sum / (block * block));
        }
    // The steps keep their sign and are judged by their deviation, so a steady ramp such as 10,
    // 11, 12 has equal steps and scores 0.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x)
            steps.add(luminance(image.pixel(x + 1, y)) - luminance(image.pixel(x, y)));
    return {means.deviation(), steps.deviation()};
}

// Mean red, green, blue and luminance over the rows [from, to) of the image.
std::array<double, 4> meanColour(const QImage &image, int from, int to)
{
    std::array<double, 4> sum{};
    for (int y = from; y < to; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c), sum[3] += luminance(c);
        }
    // Divides by the number of pixels summed, so the range must hold at least one row; from equal
    // to to would give 0 / 0.
    for (double &v : sum)
        v /= double(image.width()) * (to - from);
    return sum;
}

// Both limits must be passed, since a smooth gradient can pass the first alone and fine noise the
// second alone.
bool textured(const QImage &image)
{
    const Texture t = texture(image);
    return t.blocks > 2.0 && t.neighbours > 1.5;
}

}  // namespace

// Qt Test calls the private slots in the order declared here, and takes a slot ending in _data as
// the table of its namesake, not as a test. A pair whose names drift apart loses its rows.
class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureHasItsLogicalSizeAtEveryRatio_data();
    void everyPictureHasItsLogicalSizeAtEveryRatio();
    void markersAreTheirExactPatterns_data();
    void markersAreTheirExactPatterns();
    void figuresAreTransparentAroundASolidFigure_data();
    void figuresAreTransparentAroundASolidFigure();
    void arrowsAreRedToPalePinkOnly_data();
    void arrowsAreRedToPalePinkOnly();
    void textureMeasureRejectsFlatAndGradientFills();
    void backgroundsAreOpaqueTexturedAndInTheirColours_data();
    void backgroundsAreOpaqueTexturedAndInTheirColours();
    void doubleRatioBackgroundIsNotABlockyUpscale();
    void samePictureAndRatioIsMadeOnce();
    void backgroundAboveTheFinestScaleIsTheFinestAsBuilt_data();
    void backgroundAboveTheFinestScaleIsTheFinestAsBuilt();
    void preparedBackgroundIsTheOneMadeOnDemand_data();
    void preparedBackgroundIsTheOneMadeOnDemand();
    void programIconComesInEveryWindowIconSize_data();
    void programIconComesInEveryWindowIconSize();
    void cursorHotSpotIsTheHandsCentre_data();
    void cursorHotSpotIsTheHandsCentre();
};

void PicturesTest::everyPictureHasItsLogicalSizeAtEveryRatio_data()
{
    // Column names and types must match the QFETCH lines of the test, because they are looked up
    // by name while it runs.
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    // Sizes in logical pixels, those of the pictures at ratio 1.
    const QSize board(377, 489), face(32, 32), marker(10, 10), arrow(30, 30);
    QTest::newRow("meadow") << Picture::Meadow << board;
    QTest::newRow("sand") << Picture::Sand << board;
    QTest::newRow("parchment") << Picture::Parchment << board;
    QTest::newRow("dog") << assets::animal(levels::Animal::Dog) << QSize(33, 33);
    QTest::newRow("rabbit") << assets::animal(levels::Animal::Rabbit) << QSize(29, 46);
    QTest::newRow("turtle") << assets::animal(levels::Animal::Turtle) << QSize(36, 24);
    QTest::newRow("hand") << Picture::Hand << face;
    QTest::newRow("smile") << Picture::Smile << face;
    QTest::newRow("sad") << Picture::Sad << face;
    QTest::newRow("marker up") << Picture::MarkerUp << marker;
    QTest::newRow("marker down") << Picture::MarkerDown << marker;
    QTest::newRow("marker right") << Picture::MarkerRight << marker;
    QTest::newRow("marker left") << Picture::MarkerLeft << marker;
    QTest::newRow("clockwise") << Picture::ArrowClockwise << arrow;
    QTest::newRow("counter-clockwise") << Picture::ArrowCounter << arrow;
}

void PicturesTest::everyPictureHasItsLogicalSizeAtEveryRatio()
{
    QFETCH(Picture, picture);
    QFETCH(QSize, size);
    QCOMPARE(assets::logicalSize(picture), size);
    // The screens' usual ratios and full screen's, z times the screen's ratio, up to 4.
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 2.05, 2.78, 3.0, 3.5, 4.0}) {
        const QPixmap p = assets::pixmap(picture, ratio);
        QCOMPARE(p.devicePixelRatio(), ratio);
        // Width and height are rounded separately, halves upwards: the rabbit, 29 x 46, at 1.5 is
        // 43.5 x 69 and so 44 x 69.
        QCOMPARE(p.size(), QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)));
        // The rounding above must not show in the layout: 44 / 1.5 is 29.33, which toSize() rounds
        // back to 29.
        QCOMPARE(p.deviceIndependentSize().toSize(), size);
    }
}

void PicturesTest::markersAreTheirExactPatterns_data()
{
    // The number handed to assets::marker, from 0 to 3; the rows below fix which way each one
    // points.
    QTest::addColumn<int>("heading");
    // One string per pixel row, with # for pure opaque red and a dot for a transparent pixel.
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("up") << 0
                        << QStringList{"....#.....", "...###....", "...###....", "...####...", "..#####...",
                                       "..######..", ".#######..", ".########.", "#########.", "##########"};
    QTest::newRow("down, up turned upside down")
        << 1
        << QStringList{"##########", "#########.", ".########.", ".#######..", "..######..",
                       "..#####...", "...####...", "...###....", "...###....", "....#....."};
    QTest::newRow("right") << 2
                           << QStringList{"#.........", "###.......", "#####.....", "#######...", "#########.",
                                          "##########", "#########.", "######....", "####......", "##........"};
    QTest::newRow("left, right mirrored")
        << 3
        << QStringList{".........#", ".......###", ".....#####", "...#######", ".#########",
                       "##########", ".#########", "....######", "......####", "........##"};
}

void PicturesTest::markersAreTheirExactPatterns()
{
    QFETCH(int, heading);
    QFETCH(QStringList, rows);
    const QImage one = straightImage(assets::marker(heading), 1);
    int red = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool filled = rows[y][x] == QLatin1Char('#');
            red += filled;
            const QRgb actual = one.pixel(x, y);
            // A fully transparent pixel may carry any colour, so it is folded to 0 before the
            // comparison. A filled one must match exactly, so a half-transparent or blended edge
            // fails.
            QCOMPARE(qAlpha(actual) == 0 ? 0u : actual, filled ? qRgba(255, 0, 0, 255) : 0u);
        }
    // Counts the pattern, not the image, and so guards the table above against a slip: the rows of
    // the first one hold 1 + 3 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 = 56, and the other headings must
    // hold as many.
    QCOMPARE(red, 56);
    // At a whole ratio n every pattern pixel becomes an n x n block of the same pixel, nothing between.
    for (const int n : {2, 3, 4}) {
        const QImage grown = straightImage(assets::marker(heading), n);
        QCOMPARE(grown.size(), QSize(10 * n, 10 * n));
        for (int y = 0; y < 10 * n; ++y)
            for (int x = 0; x < 10 * n; ++x) {
                // Whole-number division leads back to the pattern: at n = 3 the columns 6, 7 and 8
                // all read pattern column 2.
                const QRgb expected = rows[y / n][x / n] == QLatin1Char('#') ? qRgba(255, 0, 0, 255) : 0u;
                const QRgb actual = grown.pixel(x, y);
                QCOMPARE(qAlpha(actual) == 0 ? 0u : actual, expected);
            }
    }
}

void PicturesTest::figuresAreTransparentAroundASolidFigure_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<double>("opaqueShare");  // at least this share of the pixels fully opaque
    const std::pair<const char *, Picture> figures[] = {
        {"dog", assets::animal(levels::Animal::Dog)},     {"rabbit", assets::animal(levels::Animal::Rabbit)}, {"turtle", assets::animal(levels::Animal::Turtle)},
        {"hand", Picture::Hand},   {"smile", Picture::Smile},   {"sad", Picture::Sad},
        {"clockwise", Picture::ArrowClockwise}, {"counter-clockwise", Picture::ArrowCounter}};
    for (const auto &[name, picture] : figures)
        for (const qreal ratio : {1.0, 2.0, 2.78, 4.0}) {
            // An arrow covers little of its square, so it gets a lower limit: 0.025 of 30 x 30 is
            // 22.5, at least 23 opaque pixels at ratio 1, where a face of 32 x 32 at 0.2 needs
            // 205.
            const bool thinArrow = picture == Picture::ArrowClockwise || picture == Picture::ArrowCounter;
            QTest::addRow("%s at %gx", name, ratio) << picture << ratio << (thinArrow ? 0.025 : 0.2);
        }
}

void PicturesTest::figuresAreTransparentAroundASolidFigure()
{
    QFETCH(Picture, picture);
    QFETCH(qreal, ratio);
    QFETCH(double, opaqueShare);
    const QImage image = straightImage(picture, ratio);
    const int right = image.width() - 1, bottom = image.height() - 1;
    // The corners are the pixels a figure is least likely to reach, so any colour there means that
    // a background was left in.
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // The figure is drawn, not lost: a good share of the pixels are fully opaque.
    int opaque = 0;
    for (int y = 0; y <= bottom; ++y)
        for (int x = 0; x <= right; ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    QVERIFY2(opaque > opaqueShare * image.width() * image.height(), qPrintable(QString::number(opaque)));
}

void PicturesTest::arrowsAreRedToPalePinkOnly_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 2.0, 2.78, 4.0}) {
        QTest::addRow("clockwise at %gx", ratio) << Picture::ArrowClockwise << ratio;
        QTest::addRow("counter-clockwise at %gx", ratio) << Picture::ArrowCounter << ratio;
    }
}

void PicturesTest::arrowsAreRedToPalePinkOnly()
{
    QFETCH(Picture, picture);
    QFETCH(qreal, ratio);
    const QImage image = straightImage(picture, ratio);
    // The checks in the loop set only limits, which a picture of one single red would pass too.
    // These flags show that both ends of the range are really reached.
    bool pureRed = false, palePink = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) == 0)
                continue;
            // Un-premultiplying a faint edge pixel loses precision, so those get some slack.
            const int slack = qAlpha(c) == 255 ? 0 : 512 / qAlpha(c);
            // The slack grows as alpha falls: 512 / 128 is 4, 512 / 10 is 51. From alpha 2 down it
            // is at least 256, so the three checks below cannot fail there.
            const QString where = QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(c, 8, 16);
            // For an opaque pixel the slack is 0: red is full, green and blue agree to within 1,
            // and green stays at or below 216. That leaves the line from red to pale pink.
            QVERIFY2(qRed(c) >= 255 - slack, qPrintable(where));
            QVERIFY2(std::abs(qGreen(c) - qBlue(c)) <= 1 + slack, qPrintable(where));
            QVERIFY2(qGreen(c) <= 216 + slack, qPrintable(where));
            // Only opaque pixels count as proof of the two ends, since a faint pixel's colour is
            // too imprecise.
            if (qAlpha(c) == 255) {
                pureRed = pureRed || qGreen(c) == 0;
                palePink = palePink || qGreen(c) >= 160;
            }
        }
    QVERIFY(pureRed);
    QVERIFY(palePink);
}

void PicturesTest::textureMeasureRejectsFlatAndGradientFills()
{
    QImage flat(377, 489, QImage::Format_RGB32);
    flat.fill(QColor(90, 130, 60));
    // The copies share their pixels with flat until the first setPixel, which gives each its own,
    // so flat stays one colour.
    QImage gradient = flat;
    QImage noisy = flat;
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x) {
            // Varies strongly down the image, so the block means spread widely, but along a row
            // only blue changes, by 1 every 8 pixels. That is a luminance step of 0.114, far too
            // small for the neighbour limit. The channels end at 202, 212 and 87, inside the range
            // of a byte.
            gradient.setPixel(x, y, qRgb(40 + y / 3, 90 + y / 4, 40 + x / 8));
            // Gives -6 to 6; the cast comes before the subtraction because an unsigned value could
            // not go below zero. As 7919 leaves 2 when divided by 13, a step to the right adds 2
            // or drops 11, a deviation of about 4.7. The neighbour limit is therefore passed, and
            // it is the block means that must reject this image.
            const int n = static_cast<int>((x * 7919u + y * 104729u) % 13u) - 6;
            noisy.setPixel(x, y, qRgb(90 + n, 130 + n, 60 + n));
        }
    QVERIFY(!textured(flat));
    QVERIFY(!textured(gradient));
    QVERIFY(!textured(noisy));
}

void PicturesTest::backgroundsAreOpaqueTexturedAndInTheirColours_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 2.0, 3.0, 4.0}) {
        QTest::addRow("meadow at %gx", ratio) << Picture::Meadow << ratio;
        QTest::addRow("sand at %gx", ratio) << Picture::Sand << ratio;
        QTest::addRow("parchment at %gx", ratio) << Picture::Parchment << ratio;
    }
}

void PicturesTest::backgroundsAreOpaqueTexturedAndInTheirColours()
{
    QFETCH(Picture, picture);
    QFETCH(qreal, ratio);
    const QImage image = straightImage(picture, ratio);
    int seeThrough = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seeThrough += qAlpha(image.pixel(x, y)) != 255;
    QCOMPARE(seeThrough, 0);
    // The texture measure's limits hold at 1 and 2 device pixels per board pixel; at a finer
    // ratio neighbours differ less by nature, so it is sampled down to 2 (no smoothing) first.
    const QSize measured(754, 978);
    // Smoothing would average neighbours and lower the very contrast that is measured. Sampling
    // from ratio 4 instead keeps one untouched pixel out of every 2 x 2.
    const QImage sample = ratio > 2 ? image.scaled(measured, Qt::IgnoreAspectRatio, Qt::FastTransformation) : image;
    const Texture t = texture(sample);
    QVERIFY2(textured(sample), qPrintable(QStringLiteral("%1 %2").arg(t.blocks).arg(t.neighbours)));
    const int h = image.height();
    // Taken from the full image, not from the sample; light is the mean luminance.
    const auto [r, g, b, light] = meanColour(image, 0, h);
    switch (picture) {
    case Picture::Meadow:  // green, and darker at the bottom
        QVERIFY(g > r + 20 && g > b + 40 && g < 200);
        // Compares the last quarter of the rows with the first: at ratio 1 rows 366 to 488 against
        // 0 to 121. If the top averages 100, the bottom must stay below 85.
        QVERIFY(meanColour(image, h * 3 / 4, h)[3] < meanColour(image, 0, h / 4)[3] * 0.85);
        break;
    case Picture::Sand:  // warm: red over green over blue
        QVERIFY(r > g + 15 && g > b + 25);
        break;
    default:  // ivory, nearly white
        QVERIFY(light > 225 && b > 195 && b < r);
        // Together with the lower limit in textured this keeps the spread of the block means
        // between 2 and 8: a texture, but a faint one.
        QVERIFY(t.blocks < 8);
        break;
    }
}

void PicturesTest::doubleRatioBackgroundIsNotABlockyUpscale()
{
    for (const Picture picture : {Picture::Meadow, Picture::Sand, Picture::Parchment}) {
        const QImage image = straightImage(picture, 2);
        double within = 0;
        // Visits one pair in each 2 x 2 block, its two upper pixels. In a picture merely doubled
        // from ratio 1 those are equal and the sum is 0. Starting at an odd column would compare
        // across blocks and miss that. The width is 754, so x + 1 stays inside.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                within += std::abs(luminance(image.pixel(x + 1, y)) - luminance(image.pixel(x, y)));
        // The divisor is the number of pairs, 377 x 489 = 184353.
        QVERIFY(within / (image.width() / 2 * image.height() / 2) > 1.0);
    }
}

void PicturesTest::samePictureAndRatioIsMadeOnce()
{
    // Copies of a pixmap share a cache key, while one built anew gets another even with the same
    // pixels, so equal keys mean that the second call reused the first result.
    QCOMPARE(assets::pixmap(Picture::Sand, 2).cacheKey(), assets::pixmap(Picture::Sand, 2).cacheKey());
    QVERIFY(assets::pixmap(Picture::Sand, 1).cacheKey() != assets::pixmap(Picture::Sand, 2).cacheKey());
}

void PicturesTest::backgroundAboveTheFinestScaleIsTheFinestAsBuilt_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    // The board, 377 x 489, is built at 4 device pixels a board pixel at most.
    QTest::addRow("4K full screen, 4.10") << 2160.0 / 527 << QSize(1508, 1956);
    QTest::addRow("5") << 5.0 << QSize(1508, 1956);
    QTest::addRow("the finest itself") << 4.0 << QSize(1508, 1956);
    QTest::addRow("a built scale below it") << 3.0 << QSize(1131, 1467);
}

void PicturesTest::backgroundAboveTheFinestScaleIsTheFinestAsBuilt()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    const QPixmap board = assets::pixmap(Picture::Parchment, ratio);
    QCOMPARE(board.size(), pixels);
    // The size on the window must hold although the pixels stop at 4 a board pixel. So the pixmap
    // has to carry ratio 4, not the one asked for: 1508 / 4 is 377, while 1508 / 4.10 would be
    // about 368.
    QCOMPARE(board.deviceIndependentSize(), QSizeF(377, 489));
}

void PicturesTest::preparedBackgroundIsTheOneMadeOnDemand_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Picture>("other");
    // Full screen at 3840 x 2160: 2160 / 527 device pixels a window pixel, above the finest built.
    QTest::addRow("meadow, 4K") << Picture::Meadow << 2160.0 / 527 << Picture::Sand;
    QTest::addRow("sand, between built ratios") << Picture::Sand << 2.78 << Picture::Parchment;
    QTest::addRow("parchment, a built ratio") << Picture::Parchment << 3.0 << Picture::Meadow;
}

void PicturesTest::preparedBackgroundIsTheOneMadeOnDemand()
{
    QFETCH(Picture, picture);
    QFETCH(qreal, ratio);
    QFETCH(Picture, other);
    // Kept as an image of its own, so it outlives whatever the calls below do to the kept pixmap.
    const QImage onDemand = straightImage(picture, ratio);
    // Only one fine background is kept: asking for another lets this one go.
    (void)assets::pixmap(other, ratio);
    // Must come after the request for the other picture; otherwise the pixmap made on demand could
    // still be there and would be compared with itself.
    assets::prepare(picture, ratio);
    const QPixmap prepared = assets::pixmap(picture, ratio);
    QCOMPARE(prepared.size(), onDemand.size());
    QCOMPARE(prepared.deviceIndependentSize().toSize(), assets::logicalSize(picture));
    QCOMPARE(prepared.toImage().convertToFormat(QImage::Format_ARGB32), onDemand);
}

void PicturesTest::programIconComesInEveryWindowIconSize_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64})
        QTest::addRow("%d", size) << size;
}

void PicturesTest::programIconComesInEveryWindowIconSize()
{
    QFETCH(int, size);
    const QIcon icon = assets::programIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    // QIcon shrinks its pixmaps but does not enlarge them, so an icon made of pixmaps passes at 64
    // only if it holds one at least that large.
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);  // a rounded tile
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            colours.insert(image.pixel(x, y));
    // Rejects a tile of one or two flat colours; the transparent corner counts as a colour here as
    // well.
    QVERIFY(colours.size() > 8);
}

void PicturesTest::cursorHotSpotIsTheHandsCentre_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 2.0, 2.78, 4.0})
        QTest::addRow("%gx", ratio) << ratio;
}

void PicturesTest::cursorHotSpotIsTheHandsCentre()
{
    QFETCH(qreal, ratio);
    const QCursor cursor = assets::handCursor(ratio);
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    // The hot spot is in logical pixels, half of the hand's 32 x 32, and so is the same at every
    // ratio in the table.
    QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
    QCOMPARE(cursor.pixmap().devicePixelRatio(), ratio);
    QCOMPARE(cursor.pixmap().toImage(), assets::pixmap(Picture::Hand, ratio).toImage());
}

// Pixmaps and cursors need a running GUI application, which this main creates before it runs the
// slots. The include after it brings in the meta-object code of a Q_OBJECT class defined in a
// .cpp.
QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
