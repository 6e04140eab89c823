/*
 * Checks how the pictures are stored in the program's resources and that what assets serves agrees
 * with it. Some tests open a resource by its path and look at its compression, size and bytes;
 * others only ask assets for pixmaps and compare their sharpness or cache keys. At ratio 1 a
 * picture must be its raw stored pixels, while finer ones must be compressed and hold real detail,
 * not a stretched copy. The last test relies on the order of its requests, because assets keeps
 * finer backgrounds from one call to the next.
 */
#include <QTest>

#include <QImage>
#include <QPixmap>
#include <QResource>

#include "assets/pictures.h"

using assets::Picture;

Q_DECLARE_METATYPE(assets::Picture)

namespace {

// In this format a fully transparent pixel is 0 in all four channels, so colours hidden under it
// cannot count as edges.
QImage premultiplied(const QPixmap &pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// Mean squared difference of neighbouring pixels over the four premultiplied channels. A step
// spread over k pixels by stretching counts k times less than the same step kept sharp, so a
// picture stretched up from a coarser painting scores well below one painted finely enough.
double edgeEnergy(const QImage &image)
{
    // Squaring is what punishes stretching: a step of 100 between two pixels adds 10000, while the
    // same step spread over four adds 4 * 25 * 25 = 2500.
    double sum = 0;
    const auto channels = [](QRgb c) { return std::array<int, 4>{qRed(c), qGreen(c), qBlue(c), qAlpha(c)}; };
    // The last row and column serve only as neighbours, so no read leaves the image.
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x) {
            const auto here = channels(image.pixel(x, y)), right = channels(image.pixel(x + 1, y)),
                       below = channels(image.pixel(x, y + 1));
            for (int k = 0; k < 4; ++k)
                sum += double(right[k] - here[k]) * (right[k] - here[k]) + double(below[k] - here[k]) * (below[k] - here[k]);
        }
    // Divides by the number of pixels visited, which needs an image of at least 2 x 2.
    return sum / (double(image.width() - 1) * (image.height() - 1));
}

}  // namespace

class PictureStorageTest : public QObject {
    Q_OBJECT
private slots:
    void finerRatiosAreNotStretchedFromACoarserPainting_data();
    void finerRatiosAreNotStretchedFromACoarserPainting();
    void ratioOnePicturesAreRawAndShownInPlace_data();
    void ratioOnePicturesAreRawAndShownInPlace();
    void finerPicturesAreStoredCompressed_data();
    void finerPicturesAreStoredCompressed();
    void onlyTheLatestFinerBackgroundIsKept();
};

void PictureStorageTest::finerRatiosAreNotStretchedFromACoarserPainting_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<qreal>("ratio");
    const std::pair<const char *, Picture> pictures[] = {
        {"meadow", Picture::Meadow}, {"sand", Picture::Sand},     {"parchment", Picture::Parchment},
        {"dog", assets::animal(levels::Animal::Dog)},       {"rabbit", assets::animal(levels::Animal::Rabbit)}, {"turtle", assets::animal(levels::Animal::Turtle)},
        {"hand", Picture::Hand},     {"smile", Picture::Smile},   {"sad", Picture::Sad},
        {"clockwise", Picture::ArrowClockwise}, {"counter-clockwise", Picture::ArrowCounter}};
    // Eleven pictures at five ratios make 55 rows.
    for (const auto &[name, picture] : pictures)
        for (const qreal ratio : {1.5, 2.05, 2.78, 3.5, 4.0})
            QTest::addRow("%s at %gx", name, ratio) << picture << ratio;
}

void PictureStorageTest::finerRatiosAreNotStretchedFromACoarserPainting()
{
    QFETCH(Picture, picture);
    QFETCH(qreal, ratio);
    const QImage served = premultiplied(assets::pixmap(picture, ratio));
    // The reference: what the window would get if the picture at ratio 1 were smoothly stretched
    // to the same number of pixels.
    const QImage stretched = premultiplied(assets::pixmap(picture, 1)).scaled(served.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double sharp = edgeEnergy(served), blurred = edgeEnergy(stretched);
    // A served picture that was itself stretched from ratio 1 would score about the same as the
    // reference, so sharp has to lead by a fifth. Both scores come from images of one size and can
    // be compared directly.
    QVERIFY2(sharp > 1.2 * blurred, qPrintable(QStringLiteral("%1 against %2").arg(sharp).arg(blurred)));
}

void PictureStorageTest::ratioOnePicturesAreRawAndShownInPlace_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    const QSize board(377, 489);
    QTest::newRow("meadow") << ":/assets/backgrounds/meadow.rgb" << Picture::Meadow << board;
    QTest::newRow("sand") << ":/assets/backgrounds/sand.rgb" << Picture::Sand << board;
    QTest::newRow("parchment") << ":/assets/backgrounds/parchment.rgb" << Picture::Parchment << board;
    QTest::newRow("dog") << ":/assets/figures/dog@1x.argb" << assets::animal(levels::Animal::Dog) << QSize(33, 33);
    QTest::newRow("rabbit") << ":/assets/figures/rabbit@1x.argb" << assets::animal(levels::Animal::Rabbit) << QSize(29, 46);
    QTest::newRow("hand") << ":/assets/figures/hand@1x.argb" << Picture::Hand << QSize(32, 32);
    QTest::newRow("clockwise") << ":/assets/figures/clockwise@1x.argb" << Picture::ArrowClockwise << QSize(30, 30);
}

void PictureStorageTest::ratioOnePicturesAreRawAndShownInPlace()
{
    QFETCH(QString, path);
    QFETCH(Picture, picture);
    QFETCH(QSize, size);
    const QResource resource(path);
    QVERIFY(resource.isValid());
    // Without compression data() points at the pixels themselves, which the raw image below
    // depends on.
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    // Four bytes a pixel and nothing else, no header or row padding: 377 * 489 * 4 = 737412 for a
    // board.
    QCOMPARE(resource.size(), qint64{size.width()} * size.height() * 4);
    // What the window shows at scale 1 is those bytes, unchanged.
    const QImage::Format format = picture == Picture::Meadow || picture == Picture::Sand || picture == Picture::Parchment
                                      ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    // Wraps the resource's bytes without copying them, so resource must outlive raw; it does,
    // being declared first. The row length is given because the rows follow each other without
    // gaps.
    const QImage raw(resource.data(), size.width(), size.height(), size.width() * 4, format);
    // Converts to the stored format, not the other way round, because undoing premultiplied alpha
    // would round the colours.
    QCOMPARE(assets::pixmap(picture, 1).toImage().convertToFormat(format), raw);
}

void PictureStorageTest::finerPicturesAreStoredCompressed_data()
{
    QTest::addColumn<QString>("path");
    // The bytes the picture takes as plain pixels, four each. The sides are rounded as the served
    // ones are: the dog's 33 * 1.25 = 41.25 gives 41.
    QTest::addColumn<qint64>("rawSize");
    QTest::addColumn<bool>("jpeg");
    QTest::newRow("meadow 2x") << ":/assets/backgrounds/meadow@2x.rgb" << qint64{754 * 978 * 4} << false;
    QTest::newRow("sand 3x") << ":/assets/backgrounds/sand@3x.rgb" << qint64{1131 * 1467 * 4} << false;
    QTest::newRow("parchment 3x") << ":/assets/backgrounds/parchment@3x.rgb" << qint64{1131 * 1467 * 4} << false;
    QTest::newRow("meadow 4x") << ":/assets/backgrounds/meadow@4x.jpg" << qint64{1508 * 1956 * 4} << true;
    QTest::newRow("sand 4x") << ":/assets/backgrounds/sand@4x.jpg" << qint64{1508 * 1956 * 4} << true;
    QTest::newRow("dog 1.25x") << ":/assets/figures/dog@1.25x.argb" << qint64{41 * 41 * 4} << false;
    QTest::newRow("turtle 2.5x") << ":/assets/figures/turtle@2.5x.argb" << qint64{90 * 60 * 4} << false;
    QTest::newRow("hand 4x") << ":/assets/figures/hand@4x.argb" << qint64{128 * 128 * 4} << false;
    QTest::newRow("counter-clockwise 3x") << ":/assets/figures/counterclockwise@3x.argb" << qint64{90 * 90 * 4} << false;
}

void PictureStorageTest::finerPicturesAreStoredCompressed()
{
    QFETCH(QString, path);
    QFETCH(qint64, rawSize);
    QFETCH(bool, jpeg);
    const QResource resource(path);
    QVERIFY(resource.isValid());
    if (jpeg) {
        // Compressed already: stored as it is, a JPEG (it starts with the SOI marker).
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        // For a 4x board the limit is 11798592 / 8 = 1474824 bytes.
        QVERIFY2(resource.size() < rawSize / 8, qPrintable(QString::number(resource.size())));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(resource.data()), 2), QByteArray("\xff\xd8"));
    } else {
        QCOMPARE(resource.compressionAlgorithm(), QResource::ZstdCompression);
        // Shows that compressing pays: the dog at 1.25x, 6724 bytes raw, must take less than 4482.
        QVERIFY2(resource.size() < rawSize * 2 / 3, qPrintable(QString::number(resource.size())));
        // Unpacked it must be exactly the raw pixels, so a picture built at another size fails
        // here.
        QCOMPARE(resource.uncompressedSize(), rawSize);
    }
}

void PictureStorageTest::onlyTheLatestFinerBackgroundIsKept()
{
    // Whatever earlier tests left behind, this request makes the sand the latest finer background.
    // Only its key is noted.
    const qint64 sand = assets::pixmap(Picture::Sand, 3).cacheKey();
    QCOMPARE(assets::pixmap(Picture::Sand, 3).cacheKey(), sand);
    // A level switch asks for another background: the first is let go, and made afresh when asked again.
    assets::pixmap(Picture::Meadow, 3);
    // A pixmap built again gets a new key even if its pixels are the same, so a changed key proves
    // that the first was let go.
    QVERIFY(assets::pixmap(Picture::Sand, 3).cacheKey() != sand);
    // At ratio 1 they are all kept: they cost nothing.
    const qint64 meadow = assets::pixmap(Picture::Meadow, 1).cacheKey();
    // The same switch as above, but at ratio 1, where it must not push the meadow out.
    assets::pixmap(Picture::Sand, 1);
    QCOMPARE(assets::pixmap(Picture::Meadow, 1).cacheKey(), meadow);
}

// Supplies the GUI application that QPixmap needs.
QTEST_MAIN(PictureStorageTest)
#include "tst_picturestorage.moc"
