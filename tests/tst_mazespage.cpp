// The grown-ups' page of mazes in a window: every file of the teachers' folder listed with the
// fewest turns it takes or why the game refuses it, in the teacher's words and in the language
// chosen; the editor driven by real pointer events through the window and by its keys, one undo
// step for each press or drag, what the cursor stands on told to assistive technology, and a maze
// saved that the list then shows and the editor reads back the same.

#include <QAccessible>
#include <QFile>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <utility>

#include "levels/edgegrid.h"
#include "levels/texts.h"
#include "rules/mazeedit.h"
#include "window/corner/edgeboard.h"
#include "window/corner/mazeeditor.h"
#include "window/corner/mazespage.h"

namespace {

QByteArray example()
{
    QFile f(QStringLiteral(LABIRINTI_SOURCE_DIR "/docs/labirinto-esempio.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The example with the start's corner shut off from the rest: line 20 closed from column 12 on,
// and the vertical line 12 beside rows 20 to 22. The drawing begins on line 6 of the file.
QByteArray shutIn()
{
    QList<QByteArray> lines = example().split('\n');
    QByteArray &above = lines[5 + 2 * 20];
    for (int c = 12; c < 18; ++c)
        above[2 * c + 1] = '-';
    for (int r = 20; r < 23; ++r)
        lines[5 + 2 * r + 1][24] = '|';
    return lines.join('\n');
}

// The board's point in the window's pixels.
QPoint inWindow(window::MazesPage &page, QPoint boardPoint)
{
    return page.editor()->board()->mapTo(&page, boardPoint);
}

QString status(const window::MazesPage &page)
{
    return page.editor()->findChild<QLabel *>(QStringLiteral("editorStatus"))->text();
}

QString accessibleDescription(QWidget *w)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Description) : QString();
}

// The first and last columns where a label draws its letters, in the pixels of `in`.
std::pair<int, int> drawnColumns(QLabel *label, QWidget *in)
{
    const QImage picture = label->grab().toImage();
    const QColor paper = picture.pixelColor(0, 0);
    int first = picture.width(), last = -1;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixelColor(x, y) != paper) {
                first = std::min(first, x);
                last = x;
                break;
            }
    if (last < 0)
        return {-1, -1};
    return {label->mapTo(in, QPoint(first, 0)).x(), label->mapTo(in, QPoint(last, 0)).x()};
}

}  // namespace

class MazesPageTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        levels::setLanguage(levels::Language::Italian);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    void everyFileSaysWhatTheGameMakesOfIt_data();
    void everyFileSaysWhatTheGameMakesOfIt();
    void theListSpeaksTheLanguageChosen();
    void aFolderOfThousandsIsCut();
    void aFileNameStandsAtTheLeadingEdge_data();
    void aFileNameStandsAtTheLeadingEdge();
    void anArabicRefusalReadsFromTheRight();
    void aDragIsOneStepForUndo();
    void theKeysMoveTheCursorAndSayWhereItIs();
    void aSavedMazeIsListedAndReadsBackTheSame();
    void withoutAFolderNothingIsWrittenHere();
};

void MazesPageTest::everyFileSaysWhatTheGameMakesOfIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  // "fifo" and "folder" make those instead
    QTest::addColumn<QString>("said");
    QTest::newRow("the example") << "esempio.txt" << example() << "Si esce con 4 rotazioni.";
    QTest::newRow("from Notepad") << "blocco.txt" << QByteArray("\xEF\xBB\xBF") + example()
                                  << "Si esce con 4 rotazioni.";
    QTest::newRow("a word for the turns")
        << "parola.txt" << QByteArray("rotazioni: tre\n")
        << "Il gioco non lo apre: riga 1, colonna 1: dopo «rotazioni:» ci vuole un numero, per esempio «rotazioni: 12».";
    QTest::newRow("the turns miscounted")
        << "conto.txt" << QByteArray(example()).replace("rotazioni: 4", "rotazioni: 7")
        << "Il gioco non lo apre: riga 5, colonna 1: la riga dice 7 rotazioni, ma il percorso più corto ne ha 4.";
    // The start's T on the drawing's line 44 (the file's 49), column 34.
    QTest::newRow("no way out") << "chiuso.txt" << shutIn()
                                << "Il gioco non lo apre: riga 49, colonna 34: la tartaruga non può arrivare dalla "
                                   "partenza all'uscita.";
    QTest::newRow("a letter in a cell")
        << "lettera.txt" << QByteArray(example()).replace("|                                   |\n+", "|  x                                |\n+")
        << "Il gioco non lo apre: riga 7, colonna 4: carattere non valido in una casella: usa uno spazio, oppure T per "
           "la partenza.";
    QTest::newRow("too big") << "grande.txt" << QByteArray(65 * 1024, '#')
                             << "Il gioco non lo apre: il file è troppo grande: al massimo 64 KB.";
    QTest::newRow("a fifo") << "tubo.txt" << QByteArray("fifo")
                            << "Il gioco non lo apre: non è un file di testo, ma una cartella, una fifo o un dispositivo.";
    QTest::newRow("a folder") << "cartella.txt" << QByteArray("folder")
                              << "Il gioco non lo apre: non è un file di testo, ma una cartella, una fifo o un dispositivo.";
}

void MazesPageTest::everyFileSaysWhatTheGameMakesOfIt()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (content == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (content == "folder")
        QVERIFY(QDir().mkdir(path));
    else
        write(path, content);
    // A file of another kind beside it is not the game's, and not listed.
    write(folder.filePath(QStringLiteral("appunti.md")), "# not a maze\n");
    window::MazesPage page(folder.path());
    QCOMPARE(page.rows(), QStringList{name + u'\n' + said});
}

void MazesPageTest::theListSpeaksTheLanguageChosen()
{
    QTemporaryDir folder;
    write(folder.filePath(QStringLiteral("word.txt")), "rotazioni: three\n");
    write(folder.filePath(QStringLiteral("good.txt")), example());
    levels::setLanguage(levels::Language::English);
    window::MazesPage page(folder.path());
    QCOMPARE(page.rows(), (QStringList{
                              QStringLiteral("good.txt\nThe way out takes 4 turns."),
                              QStringLiteral("word.txt\nThe game does not open it: line 1, column 1: after "
                                             "“rotazioni:” there must be a number, for example “rotazioni: 12”."),
                          }));
}

void MazesPageTest::aFolderOfThousandsIsCut()
{
    QTemporaryDir folder;
    for (int i = 0; i <= window::MazesPage::listed; ++i)
        write(folder.filePath(QStringLiteral("m%1.txt").arg(i, 4, 10, QLatin1Char('0'))), "rotazioni: x\n");
    window::MazesPage page(folder.path());
    const QStringList rows = page.rows();
    QCOMPARE(rows.size(), window::MazesPage::listed + 1);
    QVERIFY(rows.at(window::MazesPage::listed - 1).startsWith(QStringLiteral("m0199.txt\n")));
    QCOMPARE(rows.constLast(), QStringLiteral("e un altro file, non elencato"));
}

void MazesPageTest::aFileNameStandsAtTheLeadingEdge_data()
{
    QTest::addColumn<levels::Language>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("Italian, from the left") << levels::Language::Italian << Qt::LeftToRight;
    QTest::newRow("Arabic, from the right") << levels::Language::Arabic << Qt::RightToLeft;
}

// A Latin file name in an Arabic page starts at the row's right edge, not in its middle.
void MazesPageTest::aFileNameStandsAtTheLeadingEdge()
{
    QFETCH(levels::Language, language);
    QFETCH(Qt::LayoutDirection, direction);
    QTemporaryDir folder;
    write(folder.filePath(QStringLiteral("esempio.txt")), example());
    levels::setLanguage(language);
    QGuiApplication::setLayoutDirection(direction);
    window::MazesPage page(folder.path());
    page.resize(690, 527);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QWidget *row = page.findChild<QWidget *>(QStringLiteral("mazesRow0"));
    QVERIFY(row);
    QLabel *name = nullptr;
    for (QLabel *label : row->findChildren<QLabel *>())
        if (label->text() == QLatin1String("esempio.txt"))
            name = label;
    QVERIFY(name);
    const auto [from, to] = drawnColumns(name, row);
    QVERIFY(to >= 0);
    const int slack = 8;
    if (direction == Qt::RightToLeft)
        QVERIFY2(to >= row->width() - slack, qPrintable(QStringLiteral("drawn from %1 to %2 of %3").arg(from).arg(to).arg(row->width())));
    else
        QVERIFY2(from < slack, qPrintable(QStringLiteral("drawn from %1 to %2 of %3").arg(from).arg(to).arg(row->width())));
}

// The editor's answer to a file it cannot open begins with the file's Latin name, yet in Arabic
// the line is right to left: one short line ends at the label's right edge.
void MazesPageTest::anArabicRefusalReadsFromTheRight()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grande.txt"));
    write(path, QByteArray(65 * 1024, '#'));
    levels::setLanguage(levels::Language::Arabic);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    window::MazesPage page(folder.path());
    page.resize(690, 527);
    page.edit();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(!page.editor()->openFile(path));
    auto *saved = page.editor()->findChild<QLabel *>(QStringLiteral("editorSaved"));
    QVERIFY(saved);
    QVERIFY(saved->text().contains(QStringLiteral("grande.txt")));
    const auto [from, to] = drawnColumns(saved, saved);
    QVERIFY(to >= 0);
    const QString drawn = QStringLiteral("drawn from %1 to %2 of %3").arg(from).arg(to).arg(saved->width());
    QVERIFY2(from >= 8 && to >= saved->width() - 8, qPrintable(drawn));
}

void MazesPageTest::aDragIsOneStepForUndo()
{
    QTemporaryDir folder;
    window::MazesPage page(folder.path());
    page.edit();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Empty: up a cell, a quarter turn, and along row 20 into the exit.
    QCOMPARE(status(page), QStringLiteral("Si esce con 1 rotazione."));
    // A wall dragged down vertical line 2 (x 47) from row 15 to the bottom: the exit is reached
    // from above now, with a second turn.
    QWindow *w = page.windowHandle();
    QTest::mousePress(w, Qt::LeftButton, {}, inWindow(page, {47, 29 + 20 * 15}));
    for (int y = 29 + 20 * 15; y <= 29 + 20 * 22; y += 4)
        QTest::mouseMove(w, inWindow(page, {48, y}));
    QTest::mouseRelease(w, Qt::LeftButton, {}, inWindow(page, {48, 29 + 20 * 22}));
    for (int r = 15; r < 23; ++r)
        QVERIFY2(page.editor()->grid().closed({false, 2, r}), qPrintable(QString::number(r)));
    QCOMPARE(page.editor()->grid().wallCount(), 1);
    QCOMPARE(status(page), QStringLiteral("Si esce con 2 rotazioni."));
    // A click on a wall takes that edge out; a press beside every line does nothing.
    QTest::mouseClick(w, Qt::LeftButton, {}, inWindow(page, {46, 29 + 20 * 15}));
    QVERIFY(!page.editor()->grid().closed({false, 2, 15}));
    QTest::mouseClick(w, Qt::LeftButton, {}, inWindow(page, {57, 29 + 20 * 10}));
    QCOMPARE(page.editor()->grid().wallCount(), 1);
    // Ctrl+Z: the click undone, then the whole drag.
    QTest::keyClick(page.editor()->board(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(page.editor()->grid().closed({false, 2, 15}));
    QTest::keyClick(page.editor()->board(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(page.editor()->grid(), levels::EdgeGrid{});
    QCOMPARE(status(page), QStringLiteral("Si esce con 1 rotazione."));
    // The button undoes too: maze 1 copied, then back to the empty grid.
    QTest::mouseClick(page.editor()->findChild<QPushButton *>(QStringLiteral("editorLevel1")), Qt::LeftButton);
    QCOMPARE(page.editor()->grid(), rules::gridCopyOf(levels::levelDefinition(1)).grid);
    QTest::mouseClick(page.editor()->findChild<QPushButton *>(QStringLiteral("editorUndo")), Qt::LeftButton);
    QCOMPARE(page.editor()->grid(), levels::EdgeGrid{});
}

void MazesPageTest::theKeysMoveTheCursorAndSayWhereItIs()
{
    QTemporaryDir folder;
    window::MazesPage page(folder.path());
    page.edit();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    window::EdgeBoard *board = page.editor()->board();
    QVERIFY(board->hasFocus());
    QCOMPARE(accessibleDescription(board), QStringLiteral("fra la riga 11 e la riga 12, colonna 9: libero"));
    QTest::keyClick(board, Qt::Key_Right);
    QTest::keyClick(board, Qt::Key_Down);
    QCOMPARE(accessibleDescription(board), QStringLiteral("fra la riga 12 e la riga 13, colonna 10: libero"));
    QTest::keyClick(board, Qt::Key_Space);
    QCOMPARE(accessibleDescription(board), QStringLiteral("fra la riga 12 e la riga 13, colonna 10: muro"));
    QVERIFY(page.editor()->grid().closed({true, 12, 9}));
    // Turned: the line across the edge's right end, and back.
    QTest::keyClick(board, Qt::Key_R);
    QCOMPARE(accessibleDescription(board), QStringLiteral("fra la colonna 10 e la colonna 11, riga 12: libero"));
    QTest::keyClick(board, Qt::Key_R);
    QCOMPARE(board->cursor(), (levels::Edge{true, 12, 9}));
    // Into the animal's corner: no wall goes there, and the cursor says so.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(board, Qt::Key_Down);
    QCOMPARE(board->cursor(), (levels::Edge{true, 21, 9}));
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(board, Qt::Key_Right);
    QCOMPARE(board->cursor(), (levels::Edge{true, 21, 17}));
    QTest::keyClick(board, Qt::Key_Space);
    QVERIFY(!page.editor()->grid().closed({true, 21, 17}));
    QCOMPARE(accessibleDescription(board),
             QStringLiteral("fra la riga 21 e la riga 22, colonna 18: qui non può stare un muro: è il posto "
                            "dell'animale, della manina o dell'uscita."));
    // The status is read out as the name of its label.
    QLabel *said = page.editor()->findChild<QLabel *>(QStringLiteral("editorStatus"));
    QCOMPARE(QAccessible::queryAccessibleInterface(said)->text(QAccessible::Name), said->text());
}

void MazesPageTest::aSavedMazeIsListedAndReadsBackTheSame()
{
    QTemporaryDir top;
    // The folder is made by the first save.
    const QString folder = top.filePath(QStringLiteral("labirinti"));
    window::MazesPage page(folder);
    window::MazeEditor *editor = page.editor();
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("editorOpenNumber")), Qt::LeftButton);
    const levels::EdgeGrid maze = rules::gridOfNumber(4711);
    QCOMPARE(editor->grid(), maze);
    QCOMPARE(editor->status(), QStringLiteral("Si esce con 4 rotazioni."));
    auto *name = editor->findChild<QLineEdit *>(QStringLiteral("editorName"));
    name->setText(QStringLiteral("  ../.castello "));
    QVERIFY(editor->save());
    // No folder in the name and not hidden: the game lists it.
    const QString saved = folder + QStringLiteral("/-.castello.txt");
    QVERIFY(QFile::exists(saved));
    QCOMPARE(page.rows(), QStringList{QStringLiteral("-.castello.txt\nSi esce con 4 rotazioni.")});
    editor->open({});
    QVERIFY(editor->openFile(saved));
    QCOMPARE(editor->grid(), maze);
    QCOMPARE(name->text(), QStringLiteral("-.castello.txt"));
    // A maze that cannot be left is not saved, and says why.
    QVERIFY(editor->openFile(saved));
    levels::EdgeGrid shut;
    for (int c = 12; c < 18; ++c)
        shut.set({true, 20, c}, true);
    for (int r = 20; r < 23; ++r)
        shut.set({false, 12, r}, true);
    editor->open(shut, QStringLiteral("chiuso.txt"));
    QCOMPARE(editor->status(), QStringLiteral("Non si esce: la tartaruga non può arrivare dalla partenza all'uscita."));
    QVERIFY(!editor->findChild<QPushButton *>(QStringLiteral("editorSave"))->isEnabled());
    QVERIFY(!editor->save());
    QVERIFY(!QFile::exists(folder + QStringLiteral("/chiuso.txt")));
}

void MazesPageTest::withoutAFolderNothingIsWrittenHere()
{
    QTemporaryDir here;
    const QString before = QDir::currentPath();
    QDir::setCurrent(here.path());
    window::MazesPage page{QString()};
    QCOMPARE(page.rows(), QStringList{});
    page.editor()->open(rules::gridOfNumber(4711));
    page.editor()->findChild<QLineEdit *>(QStringLiteral("editorName"))->setText(QStringLiteral("qui"));
    QVERIFY(!page.editor()->save());
    QDir::setCurrent(before);
    QCOMPARE(QDir(here.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    QCOMPARE(page.editor()->findChild<QLabel *>(QStringLiteral("editorSaved"))->text(),
             QStringLiteral("Non riesco a salvare qui.txt: la sua cartella non c'è."));
}

QTEST_MAIN(MazesPageTest)
#include "tst_mazespage.moc"
