// The printed page, read back through pdftoppm as a picture: the walls where the maze has them,
// the corridors between them clear, and no red anywhere (no route, nothing a child takes for one).

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/mazeprint.h"
#include "levels/board.h"
#include "levels/gridmaze.h"
#include "rules/mazegenerator.h"

namespace {

bool dark(QRgb c) { return qGray(c) < 96; }
bool red(QRgb c) { return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110; }

}  // namespace

class MazePrintTest : public QObject {
    Q_OBJECT
private slots:
    void pageShowsTheWallsAndNoRed_data();
    void pageShowsTheWallsAndNoRed();
};

void MazePrintTest::pageShowsTheWallsAndNoRed_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("first maze") << 1;
    QTest::newRow("4711") << 4711;
    QTest::newRow("44, hard") << 44;
}

void MazePrintTest::pageShowsTheWallsAndNoRed()
{
    QFETCH(int, number);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm is missing (Debian: poppler-utils)");
    const levels::LevelDefinition level =
        levels::hasLevel(number) ? levels::levelDefinition(number) : rules::generatedMaze(number).level;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
    QFile out(pdf);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(app::mazePage(level));
    out.close();
    QProcess convert;
    convert.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("pagina"))});
    QVERIFY(convert.waitForFinished(30000));
    QCOMPARE(convert.exitCode(), 0);
    const QImage page(dir.filePath(QStringLiteral("pagina.png")));
    QVERIFY(!page.isNull());
    // A4 at 100 dpi.
    QCOMPARE(page.size(), QSize(827, 1170));

    int redPixels = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            redPixels += red(page.pixel(x, y));
    QCOMPARE(redPixels, 0);

    // The frame's top wall is the highest dark run of the lower part; its corners give the scale.
    QRect frame;
    for (int y = page.height() / 6; y < page.height() && frame.isNull(); ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < page.width(); ++x)
            if (dark(page.pixel(x, y))) {
                right = x;
                left = left < 0 ? x : left;
            }
        if (right - left > page.width() / 2)
            frame = QRect(QPoint(left, y), QPoint(right, y));
    }
    QVERIFY(!frame.isNull());
    const double scale = frame.width() / (368 + 16.0 / 3 - 8);  // walls 1 to 3 run from 8 to 373 1/3
    const auto at = [&](double bx, double by) {
        return QPoint(qRound(frame.left() + (bx - 8) * scale), qRound(frame.top() + (by - 8) * scale));
    };
    for (const levels::Wall &wall : level.muri) {
        if (wall.width <= 0)
            continue;
        const QPoint c = at(wall.left + wall.width / 2, wall.top + wall.height / 2);
        QVERIFY2(dark(page.pixel(c)), qPrintable(QStringLiteral("wall %1").arg(wall.index)));
    }
    // Between the walls the paper is clear: every pen place above the animal, but the exit's face.
    if (!levels::hasLevel(number)) {
        for (int c = 0; c < levels::gridColumns; ++c)
            for (int r = 0; r < levels::keptFreeRow; ++r)
                QVERIFY2((c < levels::exitColumns && r >= levels::exitFirstRow) ||!dark(page.pixel(at(levels::cellX(c), levels::cellY(r)))),
                         qPrintable(QStringLiteral("cell %1, %2").arg(c).arg(r)));
    }
}

QTEST_MAIN(MazePrintTest)
#include "tst_mazeprint.moc"
