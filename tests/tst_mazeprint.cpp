// The printed page, read back through pdftoppm as a picture: the walls where the maze has them,
// the corridors between them clear, and no red anywhere (no route, nothing a child takes for one).
// A maze written out replaces the file only once it is whole, and a file it cannot write gets one
// line that says why.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/commandline.h"
#include "app/mazeoutput.h"
#include "window/print/classprint.h"
#include "stderrcapture.h"
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include "levels/board.h"
#include "levels/gridmaze.h"
#include "rules/mazegenerator.h"

namespace {

// Exercises the printing and exporting code from outside, by its exit status, its stderr text, the
// files it leaves and the pixels of the rendered page. Qt Test calls each _data slot first, then
// the slot of the same name once for each row. The writing tests go through app::writeMazeOut and
// share m_dir, so a file left by one row is there for the next. The page test instead takes its
// bytes straight from window::print::mazePage and works in a folder of its own.
bool dark(QRgb c) { return qGray(c) < 96; }
// Grey ink or paper cannot count: its three channels are equal, so one above 150 in red is above
// 110 in green and blue too.
bool red(QRgb c) { return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110; }

}  // namespace

Q_DECLARE_METATYPE(app::Options::Range)

class MazePrintTest : public QObject {
    Q_OBJECT
private slots:
    void pageShowsTheWallsAndNoRed_data();
    void pageShowsTheWallsAndNoRed();
    void fileThatCannotBeWrittenSaysWhy_data();
    void fileThatCannotBeWrittenSaysWhy();
    void writeCutShortLeavesTheFileAsItWas_data();
    void writeCutShortLeavesTheFileAsItWas();
    void matBeyondTheMazeIsRefused_data();
    void matBeyondTheMazeIsRefused();

private:
    // One folder for the whole run, removed with the test object. Names used in it must not clash
    // between tests.
    QTemporaryDir m_dir;
};

namespace {

// The program's one line and its status, writing maze 5 out to `output`.
std::pair<int, QString> writeOut(app::Options::Task task, const QString &output)
{
    app::Options options;
    options.task = task;
    options.level = 5;
    options.output = output;
    options.columns = app::Options::Range{1, 2};  // a mat of two pages: the whole maze takes 195
    // Neither 0 nor 1, so a status that was never set cannot pass for a real answer.
    int status = -1;
    const QString printed = stderrOf([&] { status = app::writeMazeOut(options, levels::Language::English); });
    return {status, printed};
}

}  // namespace

void MazePrintTest::fileThatCannotBeWrittenSaysWhy_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("why");
    const QString dir = m_dir.path();
    QFile target(dir + QStringLiteral("/target"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("keep");
    target.close();
    // The link points at the file holding "keep", so writing through it would show when that file
    // is read back.
    QVERIFY(QFile::link(dir + QStringLiteral("/target"), dir + QStringLiteral("/link.txt")));
    // Opening a fifo for writing normally waits for a reader. Code that opened it before looking
    // at its kind could hang here instead of failing.
    QCOMPARE(::mkfifo(QFile::encodeName(dir + QStringLiteral("/fifo.txt")).constData(), 0600), 0);
    QVERIFY(QDir(dir).mkdir(QStringLiteral("folder.txt")));
    QTest::newRow("empty name") << QString() << QStringLiteral("the file has no name");
    QTest::newRow("missing folder") << dir + QStringLiteral("/nowhere/m.txt") << QStringLiteral("its folder is not there");
    QTest::newRow("symbolic link") << dir + QStringLiteral("/link.txt") << QStringLiteral("a symbolic link stands in its place");
    QTest::newRow("fifo") << dir + QStringLiteral("/fifo.txt") << QStringLiteral("a fifo stands in its place");
    QTest::newRow("folder") << dir + QStringLiteral("/folder.txt") << QStringLiteral("a folder stands in its place");
    // Writes to this Linux device fail for want of space, yet the line expected names the device,
    // not a full disk.
    QTest::newRow("/dev/full") << QStringLiteral("/dev/full") << QStringLiteral("a device stands in its place");
    QTest::newRow("inside a file") << dir + QStringLiteral("/target/m.txt") << QStringLiteral("its folder is not there");
}

void MazePrintTest::fileThatCannotBeWrittenSaysWhy()
{
    QFETCH(QString, output);
    QFETCH(QString, why);
    for (const auto task : {app::Options::Task::Export, app::Options::Task::Print, app::Options::Task::PrintCards,
                            app::Options::Task::PrintMat}) {
        const auto [status, printed] = writeOut(task, output);
        QCOMPARE(status, 1);
        // The two-argument arg() fills both places in one pass, so a percent sign in the path is
        // not taken for a place mark.
        QCOMPARE(printed, QStringLiteral("labirinti: cannot write '%1': %2.\n").arg(output, why));
    }
    // Read again after each row, since two of them, the link and the path inside a file, lead to
    // this very file.
    QFile target(m_dir.filePath(QStringLiteral("target")));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("keep"));
    // Nothing half-made is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral(".*")}, QDir::Hidden | QDir::Files | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

void MazePrintTest::writeCutShortLeavesTheFileAsItWas_data()
{
    QTest::addColumn<app::Options::Task>("task");
    QTest::newRow("--esporta") << app::Options::Task::Export;
    QTest::newRow("--stampa") << app::Options::Task::Print;
    QTest::newRow("--stampa-carte") << app::Options::Task::PrintCards;
    QTest::newRow("--stampa-tappeto") << app::Options::Task::PrintMat;
}

void MazePrintTest::matBeyondTheMazeIsRefused_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<app::Options::Range>("columns");
    QTest::addColumn<app::Options::Range>("rows");
    QTest::addColumn<QString>("said");
    // A generated maze has 18 columns and 23 rows of places.
    QTest::newRow("column 19") << 5 << app::Options::Range{1, 19} << app::Options::Range{1, 2}
                               << "labirinti: '1-19' goes past the maze, which runs from 1 to 18.\n";
    QTest::newRow("row 24") << 5 << app::Options::Range{1, 2} << app::Options::Range{24, 24}
                            << "labirinti: '24' goes past the maze, which runs from 1 to 23.\n";
}

void MazePrintTest::matBeyondTheMazeIsRefused()
{
    QFETCH(int, number);
    QFETCH(app::Options::Range, columns);
    QFETCH(app::Options::Range, rows);
    QFETCH(QString, said);
    app::Options options;
    options.task = app::Options::Task::PrintMat;
    options.level = number;
    options.columns = columns;
    options.rows = rows;
    options.output = m_dir.filePath(QStringLiteral("tappeto.pdf"));
    int status = -1;
    // This comparison also makes the call, so it has to come before the look at the status.
    QCOMPARE(stderrOf([&] { status = app::writeMazeOut(options, levels::Language::English); }), said);
    QCOMPARE(status, 1);
    QVERIFY(!QFileInfo::exists(options.output));
}

// A disk that fills up half-way, as a limit on the size of the files this process may write.
void MazePrintTest::writeCutShortLeavesTheFileAsItWas()
{
    QFETCH(app::Options::Task, task);
    // The four tasks use the same path in turn. Truncating puts back the old bytes over the maze
    // the row before left there.
    const QString path = m_dir.filePath(QStringLiteral("kept.out"));
    const QByteArray before = QByteArray("the page printed yesterday\n").repeated(4);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write(before);
    old.close();
    rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that the program can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. With the hard one untouched, an ordinary process may raise
    // it again afterwards.
    rlimit small = saved;
    small.rlim_cur = 1024;  // room for the line said, not for the maze
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // No check stands between this call and the restoring of the limit: a failed QCOMPARE leaves
    // the function at once, and the tests after it would run with 1024 bytes to a file.
    const auto [status, printed] = writeOut(task, path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
    QCOMPARE(status, 1);
    QCOMPARE(printed, QStringLiteral("labirinti: cannot write '%1': the disk is full.\n").arg(path));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), before);
    old.close();
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral(".kept.out.*")}, QDir::Hidden | QDir::Files), QStringList());
    // With room again, the same call replaces it whole.
    QCOMPARE(writeOut(task, path), (std::pair<int, QString>{0, QString()}));
    // The old text is 27 bytes four times over, 108 in all, so a larger file cannot be the old
    // one.
    QVERIFY(QFileInfo(path).size() > qint64(before.size()));
}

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
    // Numbers without a level of their own are generated. Both ways give the same type, so the
    // checks on walls below serve for either.
    const levels::LevelDefinition level =
        levels::hasLevel(number) ? levels::levelDefinition(number) : rules::generatedMaze(number).level;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
    QFile out(pdf);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(window::print::mazePage(level));
    // Closed before the converter starts, so that the bytes still in QFile's buffer are on disk
    // when it reads them.
    out.close();
    QProcess convert;
    // With -singlefile no page number is added to the name, so the picture is exactly pagina.png.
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
    // Starts a sixth of the way down, at row 195 of 1170, to pass over what is printed at the head
    // of the page. The loop ends at the first row that sets the frame.
    for (int y = page.height() / 6; y < page.height() && frame.isNull(); ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < page.width(); ++x)
            if (dark(page.pixel(x, y))) {
                right = x;
                left = left < 0 ? x : left;
            }
        // The span runs from the first dark pixel to the last, gaps included, and must exceed 413
        // of the 827 pixels. The frame is then a strip one pixel high whose left end is the origin
        // for the mapping below.
        if (right - left > page.width() / 2)
            frame = QRect(QPoint(left, y), QPoint(right, y));
    }
    QVERIFY(!frame.isNull());
    // Pixels for each board unit: the frame's width over 365 1/3 units.
    const double scale = frame.width() / (368 + 16.0 / 3 - 8);  // walls 1 to 3 run from 8 to 373 1/3
    // Board point (8, 8) falls on the frame's top left pixel. At a scale of 2, (108, 58) would
    // fall 200 pixels right of it and 100 below. One scale serves both axes, so a stretched page
    // would miss its walls.
    const auto at = [&](double bx, double by) {
        return QPoint(qRound(frame.left() + (bx - 8) * scale), qRound(frame.top() + (by - 8) * scale));
    };
    for (const levels::Wall &wall : level.muri) {
        // A wall without width has no ink to look for.
        if (wall.width <= 0)
            continue;
        // Only the middle pixel is looked at, which shows that the wall is there but not how long
        // it is.
        const QPoint c = at(wall.left + wall.width / 2, wall.top + wall.height / 2);
        QVERIFY2(dark(page.pixel(c)), qPrintable(QStringLiteral("wall %1").arg(wall.index)));
    }
    // Between the walls the paper is clear: every pen place above the animal, but the exit's face.
    if (!levels::hasLevel(number)) {
        // Cells in the exit's block pass whatever their colour, as the first half of the condition
        // is already true for them. The others are sampled at one point each.
        for (int c = 0; c < levels::gridColumns; ++c)
            for (int r = 0; r < levels::keptFreeRow; ++r)
                QVERIFY2((c < levels::exitColumns && r >= levels::exitFirstRow) ||!dark(page.pixel(at(levels::cellX(c), levels::cellY(r)))),
                         qPrintable(QStringLiteral("cell %1, %2").arg(c).arg(r)));
    }
}

// Supplies main() and runs the private slots in the order they are declared.
QTEST_MAIN(MazePrintTest)
#include "tst_mazeprint.moc"
