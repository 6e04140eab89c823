// A teacher's own maze file: the example of the README plays with its fewest turns, a maze written
// out reads back the same, and every bad file gets its one line for the teacher, file, line and
// column first. A fifo, a device or a directory is refused without blocking.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "levels/teacherfile.h"
#include "rules/mazegenerator.h"
#include "rules/teachermaze.h"
#include "rules/turtlesearch.h"

namespace {

// Feeds maze files to the teacher-file reader and checks that it answers with a maze or with the
// exact message for the teacher. The helpers build texts by changing one spot in the README's
// example or in an empty frame; a test writes the text into the shared temporary folder, and
// problemOf turns the reader's answer into a message, empty when the maze plays. The round trip of
// generated mazes stays in memory and uses no file. Positions are counted from 1, as in the
// messages, and initTestCase must succeed first because the rows are built from the example.
QByteArray example()
{
    // LABIRINTI_SOURCE_DIR has to be defined by the build as a string literal, since it is joined
    // to the rest of the path at compile time.
    QFile f(QStringLiteral(LABIRINTI_SOURCE_DIR "/docs/labirinto-esempio.txt"));
    // A file that cannot be opened gives an empty array, which initTestCase turns into a failure.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The example's first drawing line is line 6 of the file.
constexpr int drawingStart = 6;

// The frame alone, with the start and the exit, from line 1.
QByteArray blank()
{
    QByteArray text;
    const QByteArray edge = QByteArray("+-").repeated(18) + "+\n";
    text += edge;
    for (int r = 0; r < 23; ++r) {
        QByteArray row = (r >= 18 && r <= 20 ? "U" : "|") + QByteArray(35, ' ') + "|\n";
        if (r == 21)
            row[33] = 'T';
        text += row;
        text += r < 22 ? "+" + QByteArray(35, ' ') + "+\n" : edge;
    }
    return text;
}

// The line number counts from 1 and must exist in the text. Splitting and joining on the newline
// keeps a final newline, as an empty last piece.
QByteArray withLine(QByteArray text, int line, const QByteArray &replacement)
{
    QList<QByteArray> lines = text.split('\n');
    lines[line - 1] = replacement;
    return lines.join('\n');
}

QByteArray withCharacter(QByteArray text, int line, int column, char ch)
{
    QList<QByteArray> lines = text.split('\n');
    QByteArray &l = lines[line - 1];
    // A line shorter than the wanted column is filled with spaces first, so a character can also
    // be put beyond the frame, as the row with a wall off the grid does at column 38.
    while (l.size() < column)
        l.append(' ');
    l[column - 1] = ch;
    return lines.join('\n');
}

// An empty result means the file was read as a maze. The animal and the name are only there to
// complete the call; no message is expected to mention them.
QString problemOf(const QString &path)
{
    // Kept in a variable because constData points into it and must stay valid during the call.
    const QByteArray name = QFile::encodeName(path);
    auto made = rules::teacherMaze(name.constData(), levels::Animal::Dog, "prova");
    if (auto *problem = std::get_if<levels::FileProblem>(&made))
        return QString::fromStdString(levels::describe(path.toStdString(), *problem));
    return {};
}

}  // namespace

class TeacherFileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exampleIsAMazeWithItsFewestTurns();
    void writtenMazeReadsBackTheSame_data();
    void writtenMazeReadsBackTheSame();
    void badFileGetsItsLine_data();
    void badFileGetsItsLine();
    void fifoDeviceAndDirectoryAreRefusedAtOnce_data();
    void fifoDeviceAndDirectoryAreRefusedAtOnce();

private:
    // Shared by all cases and removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Runs before any row is built. If it fails, QTest runs none of the cases, which would otherwise
// edit lines of an empty text.
void TeacherFileTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(!example().isEmpty());
}

void TeacherFileTest::exampleIsAMazeWithItsFewestTurns()
{
    const QString path = m_dir.filePath(QStringLiteral("esempio.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(example());
    // Closed before reading, so that the buffered text is on disk when the reader opens the file
    // by its path.
    f.close();
    auto made = rules::teacherMaze(QFile::encodeName(path).constData(), levels::Animal::Rabbit, "esempio");
    QVERIFY(std::holds_alternative<rules::GridMaze>(made));
    const rules::GridMaze &maze = std::get<rules::GridMaze>(made);
    QCOMPARE(maze.level.rotazioniObiettivo, 4);
    // The turtle search, run on the finished level, must find the same number that the level
    // carries as its target.
    QCOMPARE(rules::fewestRotations(maze.level)->rotations, 4);
    // Ten strokes, of which two end to end on one line: one wall.
    QCOMPARE(maze.walls.size(), std::size_t{9});
    QCOMPARE(QByteArray(maze.level.mazeLabel.data()), QByteArray("esempio"));
    QCOMPARE(maze.level.immagineAnimale, levels::Animal::Rabbit);
    // Its first wall, the first stretch of the drawing's lines read top to bottom.
    QCOMPARE(maze.walls.front(), (levels::GridWall{true, 9, 9, 14}));
}

void TeacherFileTest::writtenMazeReadsBackTheSame_data()
{
    QTest::addColumn<int>("number");
    for (int n : {4, 30, 50, 4711, 999999})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

// Goes from a generated maze to text, to a maze and to text again. The two texts are compared
// rather than the lists of walls, whose pieces may be divided differently.
void TeacherFileTest::writtenMazeReadsBackTheSame()
{
    QFETCH(int, number);
    const rules::GridMaze generated = rules::generatedMaze(number);
    const std::string text = levels::teacherDrawing(generated.walls, generated.fewestRotations);
    auto made = rules::teacherMazeFromText(text, generated.level.immagineAnimale, std::to_string(number));
    QVERIFY(std::holds_alternative<rules::GridMaze>(made));
    const rules::GridMaze &back = std::get<rules::GridMaze>(made);
    QCOMPARE(back.fewestRotations, generated.fewestRotations);
    // The same edges closed, though walls that meet in a line are read back as one: the drawing
    // of what was read is the drawing written.
    QCOMPARE(levels::teacherDrawing(back.walls, back.fewestRotations), text);
}

// A row changes the example or the blank frame and gives the message expected after the path; an
// empty message means that the file must play. Line k of the example's drawing is line
// drawingStart + k - 1 of the file.
void TeacherFileTest::badFileGetsItsLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");  // after "FILE:"
    const QByteArray good = example();
    const int t = drawingStart + 43;  // the start's line
    QTest::newRow("no exit") << withCharacter(good, drawingStart + 39, 1, '|')
                             << QString("%1:1: manca l'uscita: scrivi U al posto del bordo sinistro nelle righe 38, 40 e 42 "
                                        "del disegno.").arg(drawingStart + 39);
    QTest::newRow("no start") << withCharacter(good, t, 34, ' ')
                              << QString("%1:34: manca la partenza: scrivi T nella casella in basso a destra, riga 44 e "
                                         "colonna 34 del disegno.").arg(t);
    // The real start is blanked before the other T is written, so the file has one start, in the
    // wrong cell.
    QTest::newRow("start elsewhere") << withCharacter(withCharacter(good, t, 34, ' '), t, 30, 'T')
                                     << QString("%1:30: la partenza T va nella casella in basso a destra, riga 44 e "
                                                "colonna 34 del disegno.").arg(t);
    QTest::newRow("wall off the grid") << withCharacter(good, drawingStart + 10, 38, '-')
                                       << QString("%1:38: un muro fuori dalla griglia: il disegno ha al massimo 37 "
                                                  "colonne.").arg(drawingStart + 10);
    // A box around the start: its top on line 20, its left on line 12.
    QByteArray boxed = good;
    for (int x = 26; x <= 36; x += 2)
        boxed = withCharacter(boxed, drawingStart + 40, x, '-');
    for (int line = drawingStart + 41; line <= drawingStart + 45; line += 2)
        boxed = withCharacter(boxed, line, 25, '|');
    QTest::newRow("unsolvable") << boxed
                                << QString("%1:34: la tartaruga non pu\u00f2 arrivare dalla partenza all'uscita.").arg(t);
    QTest::newRow("praise disagrees") << withLine(good, 5, "rotazioni: 7")
                                      << QString("5:1: la riga dice 7 rotazioni, ma il percorso pi\u00f9 corto ne ha 4.");
    QTest::newRow("praise word with a capital") << withLine(good, 5, "Rotazioni: 7")
                                                << QString("5:1: la riga dice 7 rotazioni, ma il percorso pi\u00f9 corto ne ha 4.");
    // The word is accepted in capitals and the number agrees with the shortest path, so nothing is
    // reported.
    QTest::newRow("praise word in capitals plays") << withLine(good, 5, "ROTAZIONI: 4") << QString();
    // Windows' Notepad saves its "UTF-8" with a byte-order mark before the first line.
    QTest::newRow("byte-order mark plays") << QByteArray("\xEF\xBB\xBF") + good << QString();
    // Without title lines the mark stands directly before the frame's first character, and the
    // drawing must still be recognised.
    QTest::newRow("byte-order mark before a drawing") << QByteArray("\xEF\xBB\xBF") + blank() << QString();
    QTest::newRow("praise not a number") << withLine(good, 5, "rotazioni: tante")
                                         << QString("5:1: dopo \u00abrotazioni:\u00bb ci vuole un numero, per esempio "
                                                    "\u00abrotazioni: 12\u00bb.");
    QTest::newRow("letter in a cell") << withCharacter(good, drawingStart + 11, 12, 'X')
                                      << QString("%1:12: carattere non valido in una casella: usa uno spazio, oppure T "
                                                 "per la partenza.").arg(drawingStart + 11);
    QTest::newRow("wall by the animal") << withCharacter(good, t, 31, '|')
                                        << QString("%1:31: qui non pu\u00f2 stare un muro: \u00e8 il posto "
                                                   "dell'animale, della manina o dell'uscita.").arg(t);
    QTest::newRow("drawing cut short") << good.left(good.indexOf("\n+", good.size() - 80))
                                       << QString("%1:1: il disegno \u00e8 incompleto: servono 47 righe, dalla cornice "
                                                  "in alto a quella in basso.").arg(drawingStart + 46);
    QTest::newRow("words after the drawing") << good + "fine\n"
                                             << QString("%1:1: dopo il disegno, di 47 righe, possono venire solo "
                                                        "righe vuote o commenti con #.").arg(drawingStart + 47);
    // Four strokes apart on each of lines 1, 3, 5 ...: the twentieth is the fourth of line 9.
    QByteArray crowded = blank();
    // Eight lines with four strokes each give 32 separate walls, above the limit of 19. The
    // twentieth is the fourth on the fifth line used, 3 + 4 * 4 = 19, at column 28, hence 19:28.
    for (int line = 3; line <= 31; line += 4)
        for (int x = 4; x <= 28; x += 8)
            crowded = withCharacter(crowded, line, x, '-');
    QTest::newRow("blank frame plays") << blank() << QString();
    QTest::newRow("too many walls") << crowded
                                    << QString("19:28: troppi muri: al massimo 19 tratti diritti dentro la cornice.");
    // The size is refused for the file as a whole, so this message has no line and column.
    QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, ' ') << QString("il file \u00e8 troppo grande: al massimo 64 KB.");
}

void TeacherFileTest::badFileGetsItsLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    // The file is named after the row, so row names must be usable as file names; a slash in one
    // would break the path.
    const QString path = m_dir.filePath(QStringLiteral("%1.txt").arg(QTest::currentDataTag()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    if (message.isEmpty()) {
        QCOMPARE(problemOf(path), QString());
        return;
    }
    // A message that starts with a position follows the path's colon directly, as in "19:28:"; one
    // about the whole file has a space after the colon. The empty message has already returned,
    // since front needs at least one character.
    const QString separator = message.front().isDigit() ? QStringLiteral(":") : QStringLiteral(": ");
    QCOMPARE(problemOf(path), path + separator + message);
}

// The names end in .txt, except the device, so the refusal has to come from the kind of file.
// Opening a fifo for reading normally waits for a writer, and /dev/zero never reaches an end.
void TeacherFileTest::fifoDeviceAndDirectoryAreRefusedAtOnce_data()
{
    QTest::addColumn<QString>("path");
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = m_dir.filePath(QStringLiteral("cartella.txt"));
    QVERIFY(QDir().mkpath(folder));
    QTest::newRow("fifo without a writer") << fifo;
    QTest::newRow("directory") << folder;
    QTest::newRow("device") << QStringLiteral("/dev/zero");
}

// The three kinds share one message without a position, and the time limit of one second covers
// the whole call.
void TeacherFileTest::fifoDeviceAndDirectoryAreRefusedAtOnce()
{
    QFETCH(QString, path);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(problemOf(path),
             path + QStringLiteral(": non \u00e8 un file di testo, ma una cartella, una fifo o un dispositivo."));
    QVERIFY(clock.elapsed() < 1000);
}

QTEST_GUILESS_MAIN(TeacherFileTest)
#include "tst_teacherfile.moc"
