// The classroom's pages read back as poppler reads them: the maze page's dots on the turtle's
// places, 20 board pixels apart; the floor mat's step measured on the PDF's own scale (the page's
// size in points against its pixels) at 150 mm; as many pages written as the corner shows; each
// page's words in the chosen language; the child's program as its cards, in order, in the
// classroom's colours; and a page the corner cannot save says why.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include "levels/board.h"
#include "levels/leveldefinition.h"
#include "levels/texts.h"
#include "rules/mazegenerator.h"
#include "window/corner/printpage.h"
#include "window/form/text.h"
#include "window/print/classprint.h"

using levels::Language;
using rules::Move;
using window::print::Span;

// QTest keeps each cell of a data table by its meta type, so these declarations let both types be
// columns that QFETCH reads back. The macro specialises a template, which must happen outside any
// namespace.
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Span)

namespace {

levels::LevelDefinition maze(int number)
{
    // A number that levels knows gives its stored maze; any other number, whatever it is, seeds
    // the generator, so the tests can ask for both kinds in one way.
    return levels::hasLevel(number) ? levels::levelDefinition(number) : rules::generatedMaze(number).level;
}

// An empty string means the program is not on the search path, which is what havePoppler() looks
// for.
QString tool(const char *name) { return QStandardPaths::findExecutable(QLatin1String(name)); }

// Tests that read pages back ask this first and skip without all three tools; checks on the
// corner's own text need none of them.
bool havePoppler() { return !tool("pdftoppm").isEmpty() && !tool("pdfinfo").isEmpty() && !tool("pdftotext").isEmpty(); }

// The file is closed, and so flushed, when `out` goes out of scope, before a caller hands the path
// to poppler. Tests that write several PDFs into one folder pass a name for each, or the later
// would replace the earlier.
QString writePdf(const QTemporaryDir &dir, const QByteArray &bytes, const QString &name = QStringLiteral("page.pdf"))
{
    const QString path = dir.filePath(name);
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    return path;
}

QString run(const QString &program, const QStringList &arguments)
{
    // A program that fails to start or prints nothing gives an empty string, which the callers
    // below turn into -1, so that a comparison fails instead of passing by chance.
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One page as poppler draws it.
QImage render(const QString &pdf, int page, int dpi)
{
    // With -singlefile pdftoppm adds only ".png" to the prefix, without a page number, so the
    // image's name is known beforehand. The page number in the prefix keeps images of different
    // pages apart.
    const QString prefix = pdf + QStringLiteral(".p") + QString::number(page);
    run(tool("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                           QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

int pageCount(const QString &pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(tool("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Page `page`'s width in millimetres, from its size in points as the PDF gives it.
double pageWidthMillimetres(const QString &pdf, int page)
{
    // Given -f and -l, pdfinfo writes "Page", the number and then "size:", which is the wording
    // the expression below matches; without them the number is left out.
    const QString info = run(tool("pdfinfo"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page\\s+%1 size:\\s+([0-9.]+) x ([0-9.]+) pts").arg(page)).match(info);
    // A point is 1/72 inch: an A4 page 595.28 points wide gives 595.28 * 25.4 / 72 = 210.0 mm.
    return m.hasMatch() ? m.captured(1).toDouble() * 25.4 / 72 : -1;
}

// The words of a PDF, each run of white space made one space.
QString wordsOf(const QString &pdf)
{
    // The last "-" sends the text to standard output, where run() reads it as UTF-8. The normal
    // form also makes full-width colons and commas plain ones and no-break spaces ordinary ones,
    // so expected strings must be written that way. A phrase broken over two lines still matches,
    // since the break becomes a space.
    return run(tool("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC)  // ligatures ("ﬁ") as their letters
        .simplified();
}

// The centres of the blobs of pixels for which `in` holds, each from `smallest` to `largest`
// pixels across both ways.
std::vector<QPointF> blobs(const QImage &image, const std::function<bool(QRgb)> &in, QRect area, int largest, int smallest = 1)
{
    std::vector<QPointF> found;
    // One flag per pixel, row by row. A pixel is marked when it is queued, not when it is taken
    // out, so it is queued once and belongs to one blob. The elements are char and not bool
    // because the loop below takes a reference to one.
    std::vector<char> seen(std::size_t(image.width()) * std::size_t(image.height()), 0);
    // Clipped first: a point outside the image would index beyond `seen` and has no pixel to read.
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[std::size_t(y) * std::size_t(image.width()) + std::size_t(x)] || !in(image.pixel(x, y)))
                continue;
            // An explicit stack in place of recursion, so that a large coloured area cannot
            // exhaust the call stack.
            std::vector<QPoint> todo{{x, y}};
            seen[std::size_t(y) * std::size_t(image.width()) + std::size_t(x)] = 1;
            QRect box(x, y, 1, 1);
            double sx = 0, sy = 0;
            int n = 0;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                sx += p.x();
                sy += p.y();
                ++n;
                box |= QRect(p, QSize(1, 1));
                // Neighbours share a side, so shapes that touch only at a corner count as two
                // blobs.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    // A blob that crosses the area's edge is cut there: its centre and size come
                    // from the part inside.
                    if (!area.contains(q))
                        continue;
                    char &s = seen[std::size_t(q.y()) * std::size_t(image.width()) + std::size_t(q.x())];
                    if (!s && in(image.pixel(q))) {
                        s = 1;
                        todo.push_back(q);
                    }
                }
            }
            // The limits apply to the blob's bounding box in both directions, which drops long
            // walls as well as large shapes. At least 3 pixels are asked for, so stray specks are
            // dropped even when `smallest` is 1.
            if (box.width() <= largest && box.height() <= largest && box.width() >= smallest && box.height() >= smallest && n >= 3)
                found.emplace_back(sx / n, sy / n);
        }
    return found;
}

// The gaps between neighbours along one way: centres that share a line (within `slack` across
// it), sorted along it.
std::vector<double> gaps(std::vector<QPointF> centres, bool across, double slack)
{
    // `along` is the coordinate the gap is measured on and `side` the one that tells lines apart;
    // `across` swaps them, so the rest serves rows and columns alike.
    const auto along = [&](QPointF p) { return across ? p.x() : p.y(); };
    const auto side = [&](QPointF p) { return across ? p.y() : p.x(); };
    std::sort(centres.begin(), centres.end(), [&](QPointF a, QPointF b) {
        return std::abs(side(a) - side(b)) > slack ? side(a) < side(b) : along(a) < along(b);
    });
    std::vector<double> out;
    // The step from the last centre of one line to the first of the next is not a gap. Where a
    // centre is missing, the gap spans two steps or more, and a line with one centre gives none.
    for (std::size_t i = 1; i < centres.size(); ++i)
        if (std::abs(side(centres[i]) - side(centres[i - 1])) <= slack)
            out.push_back(along(centres[i]) - along(centres[i - 1]));
    return out;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // With an even count this is the upper of the two middle values, and 0 for no values. Unlike a
    // mean, it is not pulled up by the double gaps that covered dots leave.
    return v.empty() ? 0 : v[v.size() / 2];
}

// The limit lies below the 110 at which the maze page's dots begin, so a pixel is never taken for
// both wall and dot.
bool dark(QRgb c) { return qGray(c) < 96; }

}  // namespace

// A slot ending in _data fills the table for the test of the same name, which then runs once for
// each row. The tests build their own pages and folders; what they share is the language, which is
// global.
class ClassPrintTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each row of its table. The Italian texts expected below depend on
    // it, since other tests leave a different language set.
    void init() { levels::setLanguage(Language::Italian); }
    void mazePageDotsAreTheTurtlesPlaces_data();
    void mazePageDotsAreTheTurtlesPlaces();
    void matStepIs150Millimetres_data();
    void matStepIs150Millimetres();
    void pagesShownArePagesWritten_data();
    void pagesShownArePagesWritten();
    void pagesAreInTheChosenLanguage_data();
    void pagesAreInTheChosenLanguage();
    void numbersAreWrittenInDigits_data();
    void numbersAreWrittenInDigits();
    void programPageShowsTheCardsInOrder();
    void programChoiceWaitsForAProgram();
    void pageThatCannotBeSavedSaysWhy_data();
    void pageThatCannotBeSavedSaysWhy();
};

void ClassPrintTest::mazePageDotsAreTheTurtlesPlaces_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QPoint>("start");  // the pen's start, where the markers start
    QTest::newRow("first maze") << 1 << QPoint(337, 449);
    // This start differs from the other one by 121 across and 193 down, neither a multiple of 20.
    // A page that laid the second maze's dots from the usual start would be out by 1 and 7 board
    // pixels, beyond the 0.6 allowed.
    QTest::newRow("second maze, its own start") << 2 << QPoint(216, 256);
    QTest::newRow("4711") << 4711 << QPoint(337, 449);
}

void ClassPrintTest::mazePageDotsAreTheTurtlesPlaces()
{
    QFETCH(int, number);
    QFETCH(QPoint, start);
    if (!havePoppler())
        QSKIP("poppler-utils is missing");
    QTemporaryDir dir;
    const QString pdf = writePdf(dir, window::print::mazePage(maze(number)));
    const int dpi = 150;
    const QImage page = render(pdf, 1, dpi);
    QVERIFY(std::abs(pageWidthMillimetres(pdf, 1) - 210) < 0.5);
    // Ties the image to the page's size in points: 210 mm at 150 dpi is 1240 pixels.
    QCOMPARE(page.width(), qRound(pageWidthMillimetres(pdf, 1) / 25.4 * dpi));
    // The frame's top wall (walls 1 to 3 run from 8 to 373 1/3) gives the board's place and scale.
    QRect frame;
    // Looks for the first row whose dark pixels reach over more than half the page. Only the
    // outermost two are compared, so a wide line of text would pass as well; the search therefore
    // begins a sixth of the way down.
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
    // Image pixels to one board pixel. The wall is 365 1/3 board pixels long, so one drawn 1096
    // pixels wide would give a scale of 3.
    const double scale = frame.width() / (368 + 16.0 / 3 - 8);
    // Light grey dots, in the board's upper half (the animal and the face are grey too, lower down).
    const auto dot = [](QRgb c) {
        // Near-equal channels mean grey; the brightness range leaves out the dark walls below it
        // and the white paper above.
        return qGray(c) > 110 && qGray(c) < 215 && std::abs(qRed(c) - qBlue(c)) < 10 && std::abs(qRed(c) - qGreen(c)) < 10;
    };
    // Begins 3 pixels under the row where the wall was found.
    const QRect upper(0, frame.top() + 3, page.width(), int(230 * scale));
    // Whole dots only, 2 board pixels across: one a wall's edge covers in part has its centre moved.
    const std::vector<QPointF> dots = blobs(page, dot, upper, int(3 * scale), int(1.5 * scale));
    // 18 columns by 11 rows of places lie there; walls cover some.
    QVERIFY2(dots.size() > 120, qPrintable(QString::number(dots.size())));
    for (const QPointF d : dots) {
        // None beyond the frame, where the turtle never goes.
        QVERIFY2(d.x() > frame.left() && d.x() < frame.right(), qPrintable(QStringLiteral("a dot at x %1").arg(d.x())));
        // Back from image to board: the frame's left and top lie at 8, and the 0.5 takes the
        // middle of a pixel, not its edge.
        const double bx = 8 + (d.x() - frame.left() + 0.5) / scale, by = 8 + (d.y() - frame.top() + 0.5) / scale;
        // The signed distance to the nearest place, so dots on either side of the start are
        // treated alike. A dot at 57.1 with the start at 337 is -279.9 away, and the nearest
        // multiple of 20 is -280, which leaves 0.1.
        const double ox = std::remainder(bx - start.x(), levels::gridStep), oy = std::remainder(by - start.y(), levels::gridStep);
        QVERIFY2(std::abs(ox) < 0.6 && std::abs(oy) < 0.6,
                 qPrintable(QStringLiteral("a dot at %1, %2 on the board").arg(bx).arg(by)));
    }
    const double step = 20 * scale, slack = scale;
    for (const bool across : {true, false}) {
        const std::vector<double> g = gaps(dots, across, slack);
        // Without enough gaps the checks below would say little, and with none the loop would pass
        // without checking anything.
        QVERIFY(g.size() > 50);
        const double m = median(g);
        qInfo("maze %d: dots %.2f mm apart %s", number, m * 25.4 / dpi, across ? "across" : "down");
        QVERIFY2(std::abs(m - step) < 0.5, qPrintable(QStringLiteral("%1 against %2").arg(m).arg(step)));
        // No neighbour nearer than a step: a gap is one step or a whole number of them.
        for (const double d : g)
            QVERIFY2(std::abs(d / step - std::round(d / step)) < 0.05 && d > step * 0.95, qPrintable(QString::number(d)));
    }
}

void ClassPrintTest::matStepIs150Millimetres_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<Span>("columns");
    QTest::addColumn<Span>("rows");
    QTest::addColumn<bool>("across");  // the way two places lie on the first page
    // Two places 150 mm apart fit along the 267 mm side of a tile, not both with their full
    // squares along the 180 mm side. So a page on its side is measured across and an upright one
    // down.
    QTest::newRow("three across, landscape") << 4711 << Span{1, 3} << Span{1, 1} << true;
    QTest::newRow("three down, portrait") << 4711 << Span{5, 5} << Span{2, 4} << false;
    QTest::newRow("the whole maze") << 4711 << Span{1, 18} << Span{1, 23} << false;
    QTest::newRow("second maze, its start") << 2 << Span{10, 12} << Span{12, 13} << true;
}

void ClassPrintTest::matStepIs150Millimetres()
{
    QFETCH(int, number);
    QFETCH(Span, columns);
    QFETCH(Span, rows);
    QFETCH(bool, across);
    if (!havePoppler())
        QSKIP("poppler-utils is missing");
    QTemporaryDir dir;
    const QString pdf = writePdf(dir, window::print::floorMat(maze(number), columns, rows));
    const QImage page = render(pdf, 1, 150);
    const double width = pageWidthMillimetres(pdf, 1);
    // Takes in both ways of laying A4, 210 and 297 mm wide, and rejects the -1 of a page whose
    // size was not found.
    QVERIFY(width > 200 && width < 300);
    // Taken from the page's size in the PDF and not from the dpi asked for, so the step is
    // measured on the scale a printer would use.
    const double millimetresPerPixel = width / page.width();
    // The places where the robot stands: blue dots, 8 mm across.
    const auto blue = [](QRgb c) { return qBlue(c) > qRed(c) + 60; };
    // 12 mm is about 70 pixels at 150 dpi: an 8 mm dot, about 47, passes, while larger blue shapes
    // are left out. The slack in the next line is 1 mm.
    const std::vector<QPointF> dots = blobs(page, blue, page.rect(), int(12 / millimetresPerPixel));
    const std::vector<double> g = gaps(dots, across, 1 / millimetresPerPixel);
    // No gap at all must fail here, since the loop below would then have nothing to check.
    QVERIFY2(!g.empty(), qPrintable(QStringLiteral("%1 dots").arg(dots.size())));
    for (const double d : g) {
        qInfo("step %.2f mm", d * millimetresPerPixel);
        // Unlike on the maze page, whole multiples are not accepted: a missing dot would give 300
        // mm and fail.
        QVERIFY2(std::abs(d * millimetresPerPixel - 150) <= 1, qPrintable(QString::number(d * millimetresPerPixel)));
    }
}

void ClassPrintTest::pagesShownArePagesWritten_data()
{
    QTest::addColumn<Span>("columns");
    QTest::addColumn<Span>("rows");
    QTest::addColumn<int>("pages");  // A4 less 15 mm a side: tiles of 180 by 267 mm, or 267 by 180
    QTest::addColumn<QString>("shown");
    QTest::newRow("one step") << Span{3, 3} << Span{3, 3} << 1 << "1 pagina A4";
    // On its side the paper needs 450 / 267, so 2 tiles by 1; upright it would need 3. The smaller
    // count is expected.
    QTest::newRow("three across: 450 by 150 mm") << Span{1, 3} << Span{1, 1} << 2 << "2 pagine A4";
    QTest::newRow("six by six: 900 by 900 mm") << Span{13, 18} << Span{18, 23} << 20 << "20 pagine A4";
    // Upright: 2700 / 180 = 15 tiles across and 3450 / 267 = 12.9, so 13 down, which makes 195. On
    // its side it would be 11 by 20, 220 pages.
    QTest::newRow("the whole maze: 2.7 by 3.45 m") << Span{1, 18} << Span{1, 23} << 195 << "195 pagine A4";
    // A span given from 6 to 1 means the same six columns as 1 to 6: 900 by 150 mm, 4 tiles on
    // their side.
    QTest::newRow("spin boxes the wrong way round") << Span{6, 1} << Span{1, 1} << 4 << "4 pagine A4";
}

void ClassPrintTest::pagesShownArePagesWritten()
{
    QFETCH(Span, columns);
    QFETCH(Span, rows);
    QFETCH(int, pages);
    QFETCH(QString, shown);
    window::PrintPage page(maze(4711), {});
    page.choose(window::PrintPage::Kind::Mat);
    page.setMatSpans(columns, rows);
    QCOMPARE(page.pagesShown(), shown);
    // The count must agree in three places: the page's own answer, the label, and the save
    // button's description for screen readers. These come before the skip, so they are checked
    // without poppler too.
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("printPages"))->text(), shown);
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("printSave"))->accessibleDescription().endsWith(shown));
    if (!havePoppler())
        QSKIP("poppler-utils is missing");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tappeto.pdf"));
    QVERIFY(page.saveTo(path));
    QCOMPARE(page.status(), QStringLiteral("Salvato in %1").arg(path));
    QCOMPARE(pageCount(path), pages);
    // Every page says which it is, of how many.
    const QString words = wordsOf(path);
    // The comma after the total closes the number, so a page that says "di 20," does not pass for
    // one of 2.
    for (int n = 1; n <= pages; ++n)
        QVERIFY2(words.contains(QStringLiteral("Tappeto: pagina %1 di %2,").arg(n).arg(pages)), qPrintable(QString::number(n)));
}

void ClassPrintTest::pagesAreInTheChosenLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("cards");    // the title and the three words
    QTest::addColumn<QString>("mat");          // the first page of a mat of two
    QTest::addColumn<QStringList>("program");  // the title and the maze's name
    QTest::addColumn<QString>("shown");        // the corner's count of two pages
    QTest::newRow("it") << Language::Italian << QStringList{"Carte da ritagliare", "Avanti", "Gira a sinistra", "Gira a destra"}
                        << "Tappeto: pagina 1 di 2, riga 1, colonna 1" << QStringList{"Il tuo programma", "Labirinto 4711"}
                        << "2 pagine A4";
    QTest::newRow("en") << Language::English << QStringList{"Cards to cut out", "Forward", "Turn left", "Turn right"}
                        << "Mat: page 1 of 2, row 1, column 1" << QStringList{"Your program", "Maze 4711"} << "2 A4 pages";
    QTest::newRow("es") << Language::Spanish << QStringList{"Cartas para recortar", "Adelante", "Gira a la izquierda", "Gira a la derecha"}
                        << "Tapete: página 1 de 2, fila 1, columna 1" << QStringList{"Tu programa", "Laberinto 4711"} << "2 páginas A4";
    QTest::newRow("fr") << Language::French << QStringList{"Cartes à découper", "Avance", "Tourne à gauche", "Tourne à droite"}
                        << "Tapis : page 1 sur 2, rangée 1, colonne 1" << QStringList{"Ton programme", "Labyrinthe 4711"} << "2 pages A4";
    QTest::newRow("de") << Language::German << QStringList{"Karten zum Ausschneiden", "Vorwärts", "Nach links drehen", "Nach rechts drehen"}
                        << "Matte: Seite 1 von 2, Reihe 1, Spalte 1" << QStringList{"Dein Programm", "Labyrinth 4711"} << "2 A4-Seiten";
    QTest::newRow("ro") << Language::Romanian << QStringList{"Cartonașe de decupat", "Înainte", "Rotește la stânga", "Rotește la dreapta"}
                        << "Covor: pagina 1 din 2, rândul 1, coloana 1" << QStringList{"Programul tău", "Labirintul 4711"} << "2 pagini A4";
    QTest::newRow("sq") << Language::Albanian << QStringList{"Karta për t'i prerë", "Përpara", "Kthehu majtas", "Kthehu djathtas"}
                        << "Qilimi: faqja 1 nga 2, rreshti 1, kolona 1" << QStringList{"Programi yt", "Labirinti 4711"} << "2 faqe A4";
    QTest::newRow("uk") << Language::Ukrainian << QStringList{"Картки для вирізання", "Вперед", "Поворот ліворуч", "Поворот праворуч"}
                        << "Килимок: сторінка 1 з 2, ряд 1, стовпець 1" << QStringList{"Твоя програма", "Лабіринт 4711"} << "2 сторінки A4";
    // This row asks for words without their numbers, so it does not depend on the order in which
    // pdftotext gives digits within right-to-left text.
    QTest::newRow("ar") << Language::Arabic << QStringList{"بطاقات للقص", "إلى الأمام", "استدر يسا", "استدر يمين"}
                        << "البساط" << QStringList{"برنامجك", "المتاهة"} << "صفحتان A4";
    // The colon and commas are plain ones because wordsOf() turns full-width ones into these.
    QTest::newRow("zh") << Language::Chinese << QStringList{"要剪下来的卡片", "向前", "向左转", "向右转"}
                        << "地垫:第1页,共2页,第1排,第1列" << QStringList{"你的程序", "第4711号迷宫"} << "2张A4纸";
}

void ClassPrintTest::pagesAreInTheChosenLanguage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, cards);
    QFETCH(QString, mat);
    QFETCH(QStringList, program);
    QFETCH(QString, shown);
    // Set before the page is built, so that texts made in its constructor are in this language as
    // well.
    levels::setLanguage(language);
    window::PrintPage page(maze(4711), {Move::Forward});
    page.choose(window::PrintPage::Kind::Mat);
    // Three columns by one row fill two sheets, a count that shows plural forms, such as Arabic's
    // dual, that one page would not.
    page.setMatSpans({1, 3}, {1, 1});
    QCOMPARE(page.pagesShown(), shown);
    if (!havePoppler())
        QSKIP("poppler-utils is missing");
    QTemporaryDir dir;
    const QString sheet = wordsOf(writePdf(dir, window::print::cardSheet(), QStringLiteral("carte.pdf")));
    for (const QString &words : cards)
        QVERIFY2(sheet.contains(words), qPrintable(words + QStringLiteral(" in: ") + sheet));
    // The mat comes through the corner's own page.pdf(), with the choice and spans set above; the
    // cards and the program come straight from the print functions.
    const QString matWords = wordsOf(writePdf(dir, page.pdf(), QStringLiteral("tappeto.pdf")));
    QVERIFY2(matWords.contains(mat), qPrintable(mat + QStringLiteral(" in: ") + matWords));
    const QString programWords =
        wordsOf(writePdf(dir, window::print::programPage(maze(4711), {Move::Forward}), QStringLiteral("programma.pdf")));
    for (const QString &words : program)
        QVERIFY2(programWords.contains(words), qPrintable(words));
}

// The mat's size and the tally's date in the digits 0 to 9 in every language, as its counts are:
// Arabic as Moroccan schools write it, not in the Eastern Arabic digits of Qt's plain "ar".
void ClassPrintTest::numbersAreWrittenInDigits_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("size");  // a mat of three columns and one row
    QTest::addColumn<QString>("day");   // 2 January 2027, written out
    // Three columns of 150 mm are 0.45 m and one row 0.15 m. The decimal sign still follows the
    // language: a comma here and in Arabic, a point in Chinese.
    QTest::newRow("it") << Language::Italian << "Il tappeto misura 0,45 m per 0,15 m." << "sabato 2 gennaio 2027";
    QTest::newRow("ar") << Language::Arabic << "مقاس البساط 0,45 م في 0,15 م." << "السبت، 2 يناير 2027";
    QTest::newRow("zh") << Language::Chinese << "地垫是0.45米×0.15米。" << "2027年1月2日星期六";
}

void ClassPrintTest::numbersAreWrittenInDigits()
{
    QFETCH(Language, language);
    QFETCH(QString, size);
    QFETCH(QString, day);
    levels::setLanguage(language);
    window::PrintPage page(maze(4711), {});
    page.choose(window::PrintPage::Kind::Mat);
    page.setMatSpans({1, 3}, {1, 1});
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("printSize"))->text(), size);
    // Checked on the locale itself, with a fixed date, so the result does not depend on the day
    // the test runs.
    QCOMPARE(window::textLocale().toString(QDate(2027, 1, 2), QLocale::LongFormat), day);
}

void ClassPrintTest::programPageShowsTheCardsInOrder()
{
    if (!havePoppler())
        QSKIP("poppler-utils is missing");
    // Three steps are one card, "x3"; then a turn right, a step and a turn left.
    const std::vector<Move> program{Move::Forward, Move::Forward, Move::Forward, Move::Clockwise, Move::Forward,
                                    Move::CounterClockwise};
    QTemporaryDir dir;
    const QString pdf = writePdf(dir, window::print::programPage(maze(1), program));
    QCOMPARE(pageCount(pdf), 1);
    QVERIFY(wordsOf(pdf).contains(QStringLiteral("x3")));
    // 50 dpi is enough, as only the cards' areas of colour are looked for.
    const QImage page = render(pdf, 1, 50);
    // The classroom's colours: forward green, turn left yellow, turn right red.
    const auto near = [](QRgb c, int r, int g, int b) {
        return std::abs(qRed(c) - r) < 20 && std::abs(qGreen(c) - g) < 20 && std::abs(qBlue(c) - b) < 20;
    };
    struct Found {
        QPointF at;
        char colour;
    };
    std::vector<Found> found;
    // Only the right half of the page is searched, which keeps the board's own colours out of the
    // count.
    const QRect beside(page.width() / 2, 0, page.width() / 2, page.height());
    for (const auto &[colour, test] : std::vector<std::pair<char, std::function<bool(QRgb)>>>{
             {'G', [&](QRgb c) { return near(c, 170, 240, 170); }},
             {'Y', [&](QRgb c) { return near(c, 255, 236, 120); }},
             {'R', [&](QRgb c) { return near(c, 245, 120, 110); }}})
        for (const QPointF c : blobs(page, test, beside, page.width()))
            found.push_back({c, colour});
    // In reading order: the rows wrap within the room beside the board.
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        // Centres within 10 pixels of each other in height, about 5 mm at 50 dpi, count as one row
        // and are read from left to right.
        return std::abs(a.at.y() - b.at.y()) > 10 ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    QString order;
    for (const Found &f : found)
        order += QLatin1Char(f.colour);
    // Six moves make four cards; without the folding of the three steps into one, the order would
    // be GGGRGY.
    QCOMPARE(order, QStringLiteral("GRGY"));
}

void ClassPrintTest::programChoiceWaitsForAProgram()
{
    window::PrintPage none(maze(1), {});
    auto *choice = none.findChild<QPushButton *>(QStringLiteral("printProgram"));
    QVERIFY(choice);
    QVERIFY(!choice->isEnabled());
    // Choosing the program in code is refused just as the disabled button refuses a click, and the
    // choice stays on the maze, where a new page begins.
    none.choose(window::PrintPage::Kind::Program);
    QCOMPARE(none.chosen(), window::PrintPage::Kind::Maze);
    window::PrintPage some(maze(1), {Move::Forward});
    QVERIFY(some.findChild<QPushButton *>(QStringLiteral("printProgram"))->isEnabled());
    some.choose(window::PrintPage::Kind::Program);
    QCOMPARE(some.chosen(), window::PrintPage::Kind::Program);
    QCOMPARE(some.pagesShown(), QStringLiteral("1 pagina A4"));
}

void ClassPrintTest::pageThatCannotBeSavedSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    // Each name is met by something the test sets up in its folder, except "nowhere", which is
    // deliberately never made.
    QTest::newRow("missing folder") << "nowhere/p.pdf" << "la sua cartella non c'è";
    QTest::newRow("symbolic link") << "link.pdf" << "al suo posto c'è un collegamento simbolico";
    QTest::newRow("fifo") << "fifo.pdf" << "al suo posto c'è una fifo";
    QTest::newRow("folder") << "folder.pdf" << "al suo posto c'è una cartella";
    // As root every folder is open: only another user meets a closed one.
    if (::geteuid() != 0)
        QTest::newRow("folder closed to the user") << "closed/p.pdf" << "non si può scrivere lì";
}

void ClassPrintTest::pageThatCannotBeSavedSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QFile target(dir.filePath(QStringLiteral("target")));
    QVERIFY(target.open(QIODevice::WriteOnly));
    // The link below points at this file. Its content is read again at the end, to show that the
    // save did not write through the link.
    target.write("keep");
    target.close();
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("target")), dir.filePath(QStringLiteral("link.pdf"))));
    // Opening a fifo for writing waits until someone reads it, and nobody does here: a save that
    // opened it in the plain way would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.pdf"))).constData(), 0600), 0);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("closed")));
    // Read and enter but not write: the folder can be listed, while no file can be made in it.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("closed")), QFile::ReadOwner | QFile::ExeOwner));
    window::PrintPage page(maze(4711), {});
    page.choose(window::PrintPage::Kind::Cards);
    const QString path = dir.filePath(name);
    QVERIFY(!page.saveTo(path));
    // Both texts go in with one arg() call, so a percent sign followed by a digit in the path is
    // not taken for a place to fill.
    QCOMPARE(page.status(), QStringLiteral("Non salvato in %1: %2.").arg(path, why));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("keep"));
    // Hidden entries are listed too, so a temporary file left behind by the failed save would
    // show.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("closed"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    // The owner's right to write is given back before `dir` goes out of scope and removes the
    // folder with all it holds.
    QFile::setPermissions(dir.filePath(QStringLiteral("closed")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// PrintPage is made of widgets, which need an application object; this macro makes it before the
// tests run. The include after it brings in the code that Q_OBJECT needs for a class declared in a
// .cpp file.
QTEST_MAIN(ClassPrintTest)
#include "tst_classprint.moc"
