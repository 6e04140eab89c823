/*
 * Builds the game's window for a level and compares it, control by control and in places pixel by
 * pixel, with a layout written out here. A row gives the level number, which picks both the entry
 * in layouts and the definition handed to window::makeMazeWindow; the form that comes back is then
 * read through its public controls and by name. Geometry, colours, variables and stacking are
 * checked as the form stands after building, while the panel and word tests also move it on to its
 * later phases. The recording desktop and sound are shared by the tests, and the language is
 * global, so a test that changes it must put it back.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include "levels/leveldefinition.h"
#include "rules/mazegenerator.h"
#include "platform/drawingboard.h"
#include "platform/style.h"
#include "mazedriver.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "window/form/controls.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "levels/product.h"
#include "levels/board.h"
#include "window/form/text.h"

using window::MazeForm;

namespace {

// What the window of each level looks like, written out from the game's layout tables.
struct Layout {
    // The caption without the " - di Brumilla e i suoi amici" that the window title adds. The
    // entries of layouts are filled in by position, so a field moved or added here shifts the
    // values of all three.
    QString caption;
    QString command3, command2;
    // column is the x of the four buttons Command3, Command2, cmdGomma and cmdFine; boardLeft is
    // the x of Picture1. Their y values are the same on each level and stand in the test.
    int column, boardLeft;
    QRect title;
    // Top left corners only; the sizes do not change with the level and are written in the
    // expected table.
    QPoint patience, counterCaption, counter, label26, site, imgNo;
    // Font size of cmdGomma and cmdFine: 11 pixels on levels 1 and 2, 13 on level 3.
    int gommaFinePx;
    // The area of Shape2 in the form's coordinates.
    QRectF bar;
    // Line1, Line2 and Line3 in turn: the left side, the right side and the bottom of a frame open
    // at the top. The order matters, as the meter test takes the first two for upright and the
    // last for level.
    QLineF frame[3];
    // From here on, positions are in the board's own pixels, counted from the corner of Picture1
    // and not of the window.
    QPoint hand, animal;
    QSize animalSize;
    // The face is Image2; the pen is the one corner that img0 to img3 share before any of them is
    // shown.
    QPoint face, pen;
    // The rectangle of the lblEsci widget in whole pixels, as opposed to zonaUscita in the level
    // definition, whose edges are floats.
    QRect exit;
};

// Read as layouts[level - 1], so the entries must stay in the order of the levels, and a level
// passed to these tests must be 1, 2 or 3.
const Layout layouts[] = {
    {"Primo labirinto di GIROSFERA", "Secondo labirinto", "Terzo labirinto", 416, 24, {416, 192, 265, 102},
     {512, 392}, {432, 296}, {624, 296}, {40, 8}, {216, 8}, {440, 464}, 11, {424, 392, 73, 113},
     {{424, 384, 424, 504}, {496, 384, 496, 504}, {424, 504, 496, 504}}, {312, 448}, {272, 448}, {33, 33},
     {16, 400}, {337, 449}, {0, 400, 57, 41}},
    {"Secondo labirinto di GIROSFERA", "Primo labirinto", "Terzo labirinto", 416, 24, {408, 200, 273, 102},
     {512, 384}, {416, 320}, {616, 320}, {40, 8}, {216, 8}, {440, 464}, 11, {424, 392, 73, 113},
     {{424, 384, 424, 504}, {496, 384, 496, 504}, {424, 504, 496, 504}}, {208, 232}, {176, 224}, {29, 46},
     {8, 392}, {216, 256}, {0, 384, 41, 57}},
    {"Terzo labirinto di GIROSFERA", "Primo labirinto", "Secondo labirinto", 408, 16, {408, 208, 273, 94},
     {504, 384}, {432, 312}, {624, 312}, {24, 8}, {200, 8}, {440, 472}, 13, {416, 384, 73, 137},
     {{416, 376, 416, 520}, {488, 376, 488, 520}, {416, 520, 488, 520}}, {328, 440}, {280, 440}, {36, 24},
     {8, 400}, {337, 449}, {0, 384, 41, 57}},
};

// A row may stop after the text: the defaults then switch the remaining checks off, NoRole for the
// colour and 0 for the font size and weight.
struct Expect {
    Expect(const char *n, QRect g, bool s, QString t, QPalette::ColorRole r = QPalette::NoRole, QColor c = {},
           int p = 0, bool b = false)
        : name(n), geometry(g), shown(s), text(std::move(t)), role(r), colour(c), px(p), bold(b)
    {
    }
    const char *name;
    QRect geometry;
    // Whether the control itself is marked as shown, not whether it can be seen: optOrario counts
    // as shown although Frame1 around it starts hidden.
    bool shown;
    QString text;  // null: the control has no text to check
    QPalette::ColorRole role;
    QColor colour;
    int px;  // 0: the font is not the game's to choose
    bool bold;
};

// Push buttons and radio buttons are both covered by QAbstractButton. Any other widget gives a
// null string, which is not the same as the empty text of a label.
QString textOf(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return {};
}

// The left and top edges belong to the area, the right and bottom ones do not. A wall from y 64
// with a height of 5 1/3 ends at 69.33, so it holds rows 64 to 69, six of them, and 70 is outside.
// The sums are made in float, like the edges they stand for.
bool inside(float x, float y, float left, float top, float width, float height)
{
    return x >= left && x < left + width && y >= top && y < top + height;
}

const QColor red(255, 0, 0), yellow(255, 255, 0), green(0, 255, 0), blue(0, 0, 255);

}  // namespace

// Lets the enum be used as a column of test data; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(levels::Language)

class MazeFormTest : public QObject {
    Q_OBJECT
private slots:
    void levels_data();
    // Qt Test finds rows by name alone, so a test that runs per level needs a _data slot of its
    // own, here passing on the common one.
    void everyControlIsBuiltAsDesigned_data() { levels_data(); }
    void everyControlIsBuiltAsDesigned();
    void everyWordComesFromTheTextTable_data();
    void everyWordComesFromTheTextTable();
    void meterIsDrawnAtItsDesignGeometry_data() { levels_data(); }
    void meterIsDrawnAtItsDesignGeometry();
    void windowIsFixedWithItsCaption_data() { levels_data(); }
    void windowIsFixedWithItsCaption();
    void loadSetsTheFormVariables_data() { levels_data(); }
    void loadSetsTheFormVariables();
    void wallsArePaintedInTheLevelColour_data() { levels_data(); }
    void wallsArePaintedInTheLevelColour();
    void eachBoardPixelBelongsToTheTopmostControl_data() { levels_data(); }
    void eachBoardPixelBelongsToTheTopmostControl();
    void upperControlTakesThePointer_data();
    void upperControlTakesThePointer();
    void buttonsFrameAndBoardLieAboveTheRest();
    void rotationPanelIsExactlyYellow();

private:
    // Handed to each form by reference and declared as members so that they outlive it. One test
    // object runs all the slots and nothing here empties the recorders, so their contents carry
    // over from test to test.
    RecordingDesktop desktop;
    RecordingSound sound;
};

// The rows come from the shared driver and must supply the int column "level" that the tests
// fetch.
void MazeFormTest::levels_data()
{
    maze::levelRows();
}

void MazeFormTest::everyControlIsBuiltAsDesigned()
{
    QFETCH(int, level);
    const Layout &l = layouts[level - 1];
    // The form lives as long as formOwner, so the owner is kept in a variable of its own and the
    // reference taken from it is used only within the test.
    const auto formOwner = window::makeMazeWindow(levels::levelDefinition(level), desktop, sound);
    window::MazeForm &form = *formOwner;
    const int c = l.column;
    // Left null on purpose, which skips the text check. The "" given for lblEsci is empty but not
    // null, so that label's text is checked and has to be empty.
    const QString none;
    // Geometry is relative to the parent. The rows from optOrario to cmdRuota are therefore placed
    // within Frame1, which is why their coordinates are small, and the last group within Picture1.
    const Expect expected[] = {
        {"Command3", {c, 32, 113, 25}, true, l.command3, QPalette::Button, red, 11},
        {"Command2", {c, 64, 113, 25}, true, l.command2, QPalette::Button, red, 11},
        {"cmdGomma", {c, 96, 113, 25}, true, "AGGIORNA", QPalette::Button, yellow, l.gommaFinePx},
        {"cmdFine", {c, 128, 113, 25}, true, "ESCI", QPalette::Button, yellow, l.gommaFinePx},
        {"Command1", {536, 160, 145, 17}, false, "AVANZA", QPalette::Button, green, 11},
        {"Frame1", {536, 32, 145, 121}, false, "Scegli il verso di rotazione", QPalette::Window, yellow},
        {"optOrario", {16, 16, 73, 17}, true, " - (orario)", QPalette::Window, yellow},
        {"optAntiorario", {16, 40, 89, 17}, true, "+ (antiorario)", QPalette::Window, yellow},
        {"imgOrario", {96, 16, 30, 30}, true, none},
        {"imgAnti", {96, 16, 30, 30}, false, none},
        {"Label25", {16, 64, 129, 17}, true, "Poi premi il pulsante"},
        {"cmdRuota", {16, 88, 105, 17}, true, "RUOTA", QPalette::Button, yellow},
        {"Picture1", {l.boardLeft, 32, 377, 489}, true, none},
        {"lblTitolo", l.title, true, window::text(levels::levelDefinition(level).titoloIniziale),
         QPalette::WindowText, blue, 12},
        {"lblPazienza", {l.patience, QSize(169, 113)}, true, "PAZIENZA DI BRUMILLA", QPalette::WindowText, green, 21,
         true},
        {"imgNo", {l.imgNo, QSize(32, 32)}, false, none},
        {"lblNumero", {l.counterCaption, QSize(193, 17)}, false, "Sei alla rotazione numero", QPalette::WindowText,
         red, 13, true},
        {"lblConta", {l.counter, QSize(25, 17)}, false, "0", QPalette::WindowText, red, 13, true},
        {"Label26", {l.label26, QSize(169, 17)}, true, "Tutte le informazioni sul sito", QPalette::NoRole, {}, 11},
        {"lblSito", {l.site, QSize(153, 17)}, true, QString::fromUtf8(levels::indirizzoSito), QPalette::WindowText,
         QColor(0, 0, 192), 11},
        // Children of the board, in board pixels.
        {"Image1", {l.hand, QSize(32, 32)}, true, none},
        {"imgTarta", {l.animal, l.animalSize}, true, none},
        {"Image2", {l.face, QSize(32, 32)}, false, none},
        {"img0", {l.pen, QSize(10, 10)}, false, none},
        {"img1", {l.pen, QSize(10, 10)}, false, none},
        {"img2", {l.pen, QSize(10, 10)}, false, none},
        {"img3", {l.pen, QSize(10, 10)}, false, none},
        {"lblEsci", l.exit, true, ""},
    };
    for (const Expect &e : expected) {
        const QString name = QString::fromLatin1(e.name);
        // The search goes through all levels of nesting, so one hit proves both that the control
        // exists and that no second one bears its name.
        const QList<QWidget *> found = form.findChildren<QWidget *>(name);
        QVERIFY2(found.size() == 1, e.name);
        const QWidget *w = found.first();
        QVERIFY2(w->geometry() == e.geometry, qPrintable(name + QStringLiteral(" at %1,%2 %3x%4").arg(w->x()).arg(w->y())
                                                          .arg(w->width()).arg(w->height())));
        // The form has not been shown yet, so isVisible() would be false for every control.
        // isHidden() tells the control's own state, whatever its parents are doing.
        QVERIFY2(w->isHidden() != e.shown, e.name);
        QVERIFY2(w->isEnabled(), e.name);
        if (!e.text.isNull())
            QCOMPARE(textOf(w), e.text);
        if (e.role != QPalette::NoRole)
            QVERIFY2(w->palette().color(e.role) == e.colour, e.name);
        // The weight is checked only together with a size. pixelSize() is -1 for a font sized in
        // points, so a control listed with a size must have been given it in pixels.
        if (e.px != 0) {
            QVERIFY2(w->font().pixelSize() == e.px, qPrintable(name + QString::number(w->font().pixelSize())));
            QVERIFY2(w->font().bold() == e.bold, e.name);
        }
    }
    // The panel starts on clockwise, in step with the pictures above: imgOrario is shown and
    // imgAnti, at the same place, is hidden.
    QVERIFY(form.optOrario->isChecked());
    QVERIFY(!form.optAntiorario->isChecked());
    QCOMPARE(form.Picture1->drawWidth(), 2);
    // Neither label paints a background, so the white of the window shows through behind the
    // words.
    QVERIFY(!form.lblSito->autoFillBackground());
    QVERIFY(!form.lblTitolo->autoFillBackground());
    QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
}

void MazeFormTest::meterIsDrawnAtItsDesignGeometry()
{
    QFETCH(int, level);
    const Layout &l = layouts[level - 1];
    const auto formOwner = window::makeMazeWindow(levels::levelDefinition(level), desktop, sound);
    window::MazeForm &form = *formOwner;
    // area() keeps the design's figures while geometry() is the widget's whole-pixel rectangle;
    // the two are checked separately, since one can be right without the other.
    const levels::RectF bar = form.Shape2->area();
    QCOMPARE(QRectF(bar.left, bar.top, bar.width, bar.height), l.bar);
    QVERIFY(!form.Shape2->isHidden());
    QCOMPARE(form.Shape2->geometry(), l.bar.toRect());
    // The middle of a bar of 73 by 113 pixels, 73/2 and 113/2 rounded down. grab() paints the
    // control into a picture, so the window need not be on the screen.
    QCOMPARE(form.Shape2->grab().toImage().pixelColor(36, 56), green);
    for (int i = 0; i < 3; ++i) {
        window::LineControl *line = form.lines[std::size_t(i)];
        QCOMPARE(line->objectName(), QStringLiteral("Line%1").arg(i + 1));
        const levels::Segment s = line->segment();
        QCOMPARE(QLineF(s.from.x, s.from.y, s.to.x, s.to.y), l.frame[i]);
        QVERIFY(!line->isHidden());
        // Two pixels wide, dark green, through the segment's midpoint.
        const QImage picture = line->grab().toImage();
        // The midpoint is in the form's coordinates, for level 1's first line (424, 444). Taking
        // off the control's position turns it into a pixel of the grabbed picture.
        const QPoint mid = l.frame[i].center().toPoint() - line->pos();
        QCOMPARE(picture.pixelColor(mid), QColor(0, 128, 0));
        // The first two lines stand upright, so their thickness is the width; the third lies flat
        // and its thickness is the height.
        QCOMPARE(i < 2 ? line->width() : line->height(), 2);
    }
}

// Equal minimum and maximum sizes are what fix the window, at the same 690 by 527 as
// levels::windowWidth and windowHeight.
void MazeFormTest::windowIsFixedWithItsCaption()
{
    QFETCH(int, level);
    const auto formOwner = window::makeMazeWindow(levels::levelDefinition(level), desktop, sound);
    window::MazeForm &form = *formOwner;
    QCOMPARE(form.windowTitle(), layouts[level - 1].caption + QStringLiteral(" - di Brumilla e i suoi amici"));
    QCOMPARE(form.minimumSize(), QSize(690, 527));
    QCOMPARE(form.maximumSize(), QSize(690, 527));
    // The flags are tested bit by bit, so other window flags may change without breaking this
    // test.
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
}

void MazeFormTest::loadSetsTheFormVariables()
{
    QFETCH(int, level);
    const auto formOwner = window::makeMazeWindow(levels::levelDefinition(level), desktop, sound);
    window::MazeForm &form = *formOwner;
    // The step and the two limits repeat gridStep and gridLimit from the board's numbers: 360 is
    // 18 steps of 20 and 480 is 24.
    QCOMPARE(form.passo, 20);
    QCOMPARE(form.limiteX, 360);
    QCOMPARE(form.limiteY, 480);
    QCOMPARE(form.urto, 0);
    QCOMPARE(QPoint(form.xPenna, form.yPenna), layouts[level - 1].pen);
    // The two sequences are one cycle read both ways from the 2: forwards 2, 1, 3, 0 and backwards
    // 2, 0, 3, 1. Changing one means changing the other.
    QCOMPARE(form.sequenzaOraria, QStringLiteral("2130"));
    QCOMPARE(form.sequenzaAntioraria, QStringLiteral("2031"));
    // Building the window must not bring up a message. The recorder is shared, so one left by an
    // earlier test would show here as well.
    QVERIFY(desktop.messages.isEmpty());
}

void MazeFormTest::wallsArePaintedInTheLevelColour()
{
    QFETCH(int, level);
    const levels::LevelDefinition &def = levels::levelDefinition(level);
    const auto formOwner = window::makeMazeWindow(def, desktop, sound);
    window::MazeForm &form = *formOwner;
    const QColor colour(def.coloreMuri.r, def.coloreMuri.g, def.coloreMuri.b);
    for (int k = 1; k <= 24; ++k) {
        // Found by name under Picture1 and then compared with the array, so that Label1 is muri[0]
        // and Label24 is muri[23], and each is a child of the board.
        auto *wall = form.Picture1->findChild<QLabel *>(QStringLiteral("Label%1").arg(k));
        QVERIFY(wall);
        QCOMPARE(wall, form.muri[std::size_t(k - 1)]);
        QVERIFY(!wall->isHidden());
        QVERIFY(wall->text().isEmpty());
        // The centre pixel keeps clear of the edges, and with the text known to be empty nothing
        // but the fill can be there.
        QCOMPARE(wall->grab().toImage().pixelColor(wall->width() / 2, wall->height() / 2), colour);
    }
}

// A whole-pixel pointer position lies on a control when left <= x < left + width (and so for y),
// the edges in single precision; of several controls the upper one takes it.
void MazeFormTest::eachBoardPixelBelongsToTheTopmostControl()
{
    QFETCH(int, level);
    const levels::LevelDefinition &def = levels::levelDefinition(level);
    const Layout &l = layouts[level - 1];
    const auto formOwner = window::makeMazeWindow(def, desktop, sound);
    window::MazeForm &form = *formOwner;
    // Keeps the edges as floats from the level definition instead of asking the widgets for their
    // geometry, which would test the form against itself.
    struct Area {
        QWidget *control;
        float left, top, width, height;
    };
    // Ordered from the top down, since the first area that holds the pixel wins: animal, exit,
    // walls, hand. The face and the pen markers are missing because they start hidden and
    // childAt() passes over hidden widgets.
    std::vector<Area> topDown{{form.imgTarta, float(l.animal.x()), float(l.animal.y()), float(l.animalSize.width()),
                               float(l.animalSize.height())},
                              {form.lblEsci, def.zonaUscita.left, def.zonaUscita.top, def.zonaUscita.width,
                               def.zonaUscita.height}};
    // Counts down because a wall with a higher number lies above one with a lower. The index has
    // to be signed for the loop to end after 0.
    for (int k = 23; k >= 0; --k) {
        const levels::Wall &w = def.muri[std::size_t(k)];
        topDown.push_back({form.muri[std::size_t(k)], w.left, w.top, w.width, w.height});
    }
    // The hand comes last: where a wall covers part of it, the wall takes the pointer.
    topDown.push_back({form.Image1, float(l.hand.x()), float(l.hand.y()), 32, 32});
    // Goes through all 377 by 489 board pixels, 184,353 of them, and stops at the first mismatch,
    // so the failure names one pixel with both controls.
    for (int y = 0; y < levels::boardHeight; ++y) {
        for (int x = 0; x < levels::boardWidth; ++x) {
            QWidget *expected = form.Picture1;
            for (const Area &a : topDown) {
                if (inside(float(x), float(y), a.left, a.top, a.width, a.height)) {
                    expected = a.control;
                    break;
                }
            }
            // childAt() gives null where no child lies, which here means that the board itself
            // takes the pointer.
            QWidget *got = form.Picture1->childAt(x, y);
            if (!got)
                got = form.Picture1;
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) goes to %3, not %4")
                                     .arg(x).arg(y).arg(got->objectName(), expected->objectName())));
        }
    }
}

// The points sit on the last pixel inside an area or the first outside it. On level 1 the exit
// runs from y 400 for 41 pixels, so 440 is its last row and 441 belongs to Label23; on level 3 it
// is 41 wide, so x 41 is the first column of Label15.
void MazeFormTest::upperControlTakesThePointer_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("shown");  // moved to the exit's corner and shown first
    QTest::addColumn<QPoint>("board");
    QTest::addColumn<QString>("upper");
    QTest::newRow("level 1 exit over Label23") << 1 << QStringList{} << QPoint(30, 440) << "lblEsci";
    QTest::newRow("level 1 exit over Label24") << 1 << QStringList{} << QPoint(10, 440) << "lblEsci";
    QTest::newRow("level 1 Label23 below the exit") << 1 << QStringList{} << QPoint(30, 441) << "Label23";
    QTest::newRow("level 2 exit over Label2") << 2 << QStringList{} << QPoint(10, 384) << "lblEsci";
    QTest::newRow("level 2 exit over Label23") << 2 << QStringList{} << QPoint(30, 440) << "lblEsci";
    QTest::newRow("level 3 exit over Label15") << 3 << QStringList{} << QPoint(30, 386) << "lblEsci";
    QTest::newRow("level 3 Label15 right of the exit") << 3 << QStringList{} << QPoint(41, 386) << "Label15";
    QTest::newRow("level 3 exit over Label24") << 3 << QStringList{} << QPoint(10, 440) << "lblEsci";
    // A marker moved to (1, 404) covers x 1 to 10 and y 404 to 413, so (5, 413) is in its bottom
    // row and inside the exit as well: the two really compete for it.
    for (const char *marker : {"img0", "img1", "img2", "img3"})
        QTest::newRow(qPrintable(QStringLiteral("%1 over the exit").arg(marker)))
            << 1 << QStringList{marker} << QPoint(5, 413) << marker;
    QTest::newRow("face over the exit") << 1 << QStringList{"Image2"} << QPoint(5, 413) << "Image2";
    QTest::newRow("animal over the exit") << 1 << QStringList{"imgTarta"} << QPoint(5, 413) << "imgTarta";
    // Together with the rows around it this fixes the stacking, from the top: animal, img3, img0,
    // face, exit.
    QTest::newRow("marker over the face") << 1 << QStringList{"Image2", "img0"} << QPoint(5, 413) << "img0";
    QTest::newRow("img3 over img0") << 1 << QStringList{"img0", "img3"} << QPoint(5, 413) << "img3";
    QTest::newRow("animal over every marker")
        << 1 << QStringList{"img3", "img2", "img1", "img0", "imgTarta"} << QPoint(5, 413) << "imgTarta";
}

void MazeFormTest::upperControlTakesThePointer()
{
    QFETCH(int, level);
    QFETCH(QStringList, shown);
    QFETCH(QPoint, board);
    QFETCH(QString, upper);
    const auto formOwner = window::makeMazeWindow(levels::levelDefinition(level), desktop, sound);
    window::MazeForm &form = *formOwner;
    // Neither move() nor show() raises a child, so the order of the names does not decide who is
    // on top; the stacking made when the form was built does.
    for (const QString &name : shown) {
        auto *control = form.Picture1->findChild<QWidget *>(name);
        QVERIFY(control);
        control->move(1, 404);
        control->show();
    }
    // The point is in board coordinates, hence the call on Picture1 and not on the form.
    const QWidget *got = form.Picture1->childAt(board);
    QVERIFY(got);
    QCOMPARE(got->objectName(), upper);
}

void MazeFormTest::buttonsFrameAndBoardLieAboveTheRest()
{
    const auto formOwner = window::makeMazeWindow(levels::levelDefinition(1), desktop, sound);
    window::MazeForm &form = *formOwner;
    // Qt keeps sibling widgets in stacking order in this list, so a control's index serves as its
    // height in the pile. An index of -1 would mean that the control is no direct child of the
    // form.
    const QObjectList &order = form.children();  // lowest first
    auto rank = [&](const QWidget *w) { return order.indexOf(const_cast<QWidget *>(w)); };
    qsizetype highestBelow = -1;
    // It is enough to find the topmost of the lower group and then to ask that each control of the
    // upper group lies above it.
    for (const QWidget *w : std::initializer_list<const QWidget *>{
             form.lblTitolo, form.lblPazienza, form.lblNumero, form.lblConta, form.Label26, form.lblSito,
             form.Shape2, form.lines[0], form.lines[1], form.lines[2], form.imgNo})
        highestBelow = std::max(highestBelow, rank(w));
    for (const QWidget *w : std::initializer_list<const QWidget *>{
             form.Command3, form.Command2, form.cmdGomma, form.cmdFine, form.Command1, form.Frame1, form.Picture1})
        QVERIFY2(rank(w) > highestBelow, qPrintable(w->objectName()));
    // Within the lower group one order matters too: imgNo lies over the meter and its three lines.
    for (const QWidget *w : std::initializer_list<const QWidget *>{form.Shape2, form.lines[0], form.lines[1], form.lines[2]})
        QVERIFY2(rank(form.imgNo) > rank(w), qPrintable(w->objectName()));
}

void MazeFormTest::rotationPanelIsExactlyYellow()
{
    // Acts on the whole application and is not undone. It has to come before the window is built,
    // and as this is the last slot declared, no other test runs after it.
    platform::applyStyle(*qApp);  // the style the game paints with
    const auto formOwner = window::makeMazeWindow(levels::levelDefinition(1), desktop, sound);
    window::MazeForm &form = *formOwner;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Frame1 is hidden when the form is built, and this is the phase that brings it up.
    form.showReplayPhase();
    const QImage panel = form.Frame1->grab().toImage();
    // Inside the frame's outline, away from the caption and the children: the fill itself.
    const QColor yellow(255, 255, 0);
    // On a panel of 145 by 121 these points miss the children: to the right of cmdRuota, left of
    // the radio buttons, just above Label25 and below cmdRuota.
    for (QPoint p : {QPoint(134, 100), QPoint(6, 60), QPoint(134, 60), QPoint(70, 114)})
        QCOMPARE(panel.pixelColor(p), yellow);
    // Below the caption, nowhere outside its children is it the tinted yellow of Fusion's frame.
    QRegion children;
    // The geometry of a child is relative to the frame, the same coordinates as the pixels of the
    // grabbed panel, so the two can be compared directly.
    for (const QWidget *child : form.Frame1->findChildren<QWidget *>())
        children += child->geometry();
    int offYellow = 0;
    // Begins at the first radio button, y 16, which leaves out the caption's strip. The comparison
    // adds 1 for each off-colour pixel, so a failure reports how many there are.
    for (int y = form.optOrario->y(); y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x)
            offYellow += !children.contains({x, y}) && panel.pixelColor(x, y) == QColor(252, 252, 0);
    QCOMPARE(offYellow, 0);
}

void MazeFormTest::everyWordComesFromTheTextTable_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<levels::Language>("language");
    QList<int> mazes;
    for (const levels::LevelDefinition *level : levels::allLevels())
        mazes << level->numeroLivello;
    // Stands for the mazes that have no entry in the level table and are generated from their
    // number, so that their texts are covered as well.
    mazes << 4711;  // a new maze
    for (int maze : mazes)
        for (std::size_t i = 0; i < levels::languageCount; ++i) {
            // Goes through the languages by index, which needs the enum's values to run from 0
            // without gaps up to languageCount.
            const auto language = static_cast<levels::Language>(i);
            QTest::addRow("maze %d, %s", maze, levels::info(language).code) << maze << language;
        }
}

// Every caption, tooltip, accessible name and description that the window holds, in each phase, is
// a text of the table in the language chosen (a row with %1 standing for a number or a name), the
// counter's number and the site's address aside: none is written anywhere else, none is left in
// another language.
void MazeFormTest::everyWordComesFromTheTextTable()
{
    QFETCH(int, level);
    QFETCH(levels::Language, language);
    // Comes before the window is built, so that its controls take their words in this language.
    levels::setLanguage(language);
    // The language is global and a failed check leaves the test at once. The guard puts Italian
    // back on either way out; without it, later tests would meet words in the wrong language.
    const auto italianAgain = qScopeGuard([] { levels::setLanguage(levels::Language::Italian); });
    QList<QRegularExpression> table;
    for (const levels::Text &t : levels::allTexts()) {
        // The wording of a counted text may depend on its number, so a wildcard would be too
        // loose. The forms for 0 to 200 are spelled out one by one, and a higher number on the
        // window would not be found.
        if (levels::isCounted(t.id)) {
            for (int n = 0; n <= 200; ++n)
                table << QRegularExpression(QStringLiteral("\\A%1\\z").arg(QRegularExpression::escape(
                    QString::fromStdString(levels::shownCountedIn(language, t.id, n)))));
            continue;
        }
        // Escaping first makes the marks in a text literal; only then is the placeholder opened
        // up. "solo %1 rotazioni" so matches "solo 10 rotazioni" but not the same words with
        // nothing between them, as .+ wants at least one character.
        QString pattern = QRegularExpression::escape(QString::fromUtf8(levels::shownIn(language, t.id)));
        pattern.replace(QStringLiteral("\\%1"), QStringLiteral(".+"));  // escape() escapes the %
        table << QRegularExpression(QStringLiteral("\\A(?:%1)\\z").arg(pattern));
    }
    // \A and \z in the patterns demand the whole string, so a table text with something added to
    // it does not pass.
    const auto inTable = [&](const QString &words) {
        return std::any_of(table.begin(), table.end(), [&](const QRegularExpression &r) { return r.match(words).hasMatch(); });
    };
    // A copy in either case, as the generated maze is a temporary. It is declared before the
    // window and so outlives it.
    const levels::LevelDefinition def =
        levels::hasLevel(level) ? levels::levelDefinition(level) : rules::generatedMaze(level).level;
    const auto owner = window::makeMazeWindow(def, desktop, sound);
    window::MazeForm &form = *owner;
    // The checks sit in a lambda, so a failed one ends that walk and marks the test as failed,
    // while the phases after it are still gone through.
    const auto walk = [&] {
        // The title is put together from several texts and matches no single row, so the common
        // ending is cut off and the caption alone is looked up.
        QStringList words{form.windowTitle().remove(window::text(levels::TextId::CaptionBy) +
                                                    window::text(levels::TextId::AuthorsCredit))};
        // Hidden controls are found too, so words that wait for a later phase are checked from the
        // first walk on. The form is not among its own children and is added by hand.
        QList<QWidget *> all = form.findChildren<QWidget *>();
        all << &form;
        for (QWidget *w : all) {
            words << w->toolTip() << w->accessibleName() << w->accessibleDescription();
            if (auto *label = qobject_cast<QLabel *>(w); label && label != form.lblConta && label != form.lblSito)
                words << label->text();
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                words << button->text();
            if (auto *box = qobject_cast<QGroupBox *>(w))
                words << box->title();
        }
        for (const QString &w : std::as_const(words))
            if (!w.isEmpty())
                QVERIFY2(inTable(w), qPrintable(w));
    };
    walk();
    // The walk is repeated because a phase may change words as well as show controls; the calls
    // follow the game from building through the replay to the end.
    form.showReplayPhase();
    walk();
    form.showFinishedPhase(levels::TextId::ResultTryFewer);
    walk();
}

// Widgets need a QApplication, which this main creates; the form of main without an application
// would not do here.
QTEST_MAIN(MazeFormTest)
#include "tst_mazeform.moc"
