// The table of the window's controls: a window built from it with one strip button more has that
// button at the strip's right edge, the others moved one place left, its tooltip, accessible name
// and description, its place on Tab's way, and it says what it does when pointed at, with no
// other change than its row and its own small class.

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "formdriver.h"
#include "levels/leveldefinition.h"
#include "rules/mazegenerator.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "window/form/controltable.h"
#include "window/form/mazeform.h"
#include "window/form/soundswitch.h"
#include "window/form/stripbutton.h"
#include "window/mazewindow.h"

using levels::TextId;
using window::ControlFacts;

namespace {

// A strip button of the test's own: a square.
class SquareButton final : public window::StripButton {
public:
    using StripButton::StripButton;

protected:
    void paintSymbol(QPainter &p) override { p.drawRect(9, 9, 10, 10); }
};

QWidget *makeSquare(QWidget *parent) { return new SquareButton(parent); }

// The game's table and one row more: a fifth strip button, on Tab's way after the sound switch.
const std::vector<ControlFacts> &withSquare()
{
    static const std::vector<ControlFacts> table = [] {
        std::vector<ControlFacts> rows(window::windowControls().begin(), window::windowControls().end());
        rows.push_back({"cmdQuadrato", window::ControlKind::StripButton, window::ControlPlace::Strip, 4,
                        TextId::WatchName, TextId::StarName, TextId::ProgramDescription, TextId::SaysWatch, {}, 95,
                        window::LevelButton::None, &makeSquare});
        return rows;
    }();
    return table;
}

struct Built {
    RecordingDesktop desktop;
    RecordingSound sound;
    std::unique_ptr<window::MazeForm> form;

    explicit Built(std::span<const ControlFacts> table)
    {
        // Maze 4711: a new maze, whose name stands before the strip.
        static const levels::LevelDefinition level = rules::generatedMaze(4711).level;
        form.reset(window::MazeWindow::build(level, desktop, sound, nullptr, table).form);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the maze window is not shown");
    }
    QWidget *named(const QString &name) const { return form->findChild<QWidget *>(name); }
};

}  // namespace

class ControlTableTest : public QObject {
    Q_OBJECT
private slots:
    void theStripLiesFromTheRightEdge_data();
    void theStripLiesFromTheRightEdge();
    void aRowMoreIsAWholeStripButton();
};

void ControlTableTest::theStripLiesFromTheRightEdge_data()
{
    QTest::addColumn<bool>("square");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<int>("nameRight");  // the maze's name ends 4 pixels before the strip
    const QStringList game{"cmdNextMaze", "cmdLanguage", "cmdFullScreen", "cmdSound"};
    QTest::newRow("the game's strip") << false << game << QList<int>{562, 594, 626, 658} << 558;
    QTest::newRow("one button more") << true << (QStringList(game) << "cmdQuadrato")
                                     << QList<int>{530, 562, 594, 626, 658} << 526;
}

void ControlTableTest::theStripLiesFromTheRightEdge()
{
    QFETCH(bool, square);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, lefts);
    QFETCH(int, nameRight);
    const Built w(square ? std::span<const ControlFacts>(withSquare()) : window::windowControls());
    for (qsizetype i = 0; i < names.size(); ++i) {
        QWidget *button = w.named(names[i]);
        QVERIFY2(button, qPrintable(names[i]));
        QCOMPARE(button->geometry(), QRect(lefts[i], 2, 28, 28));
    }
    QCOMPARE(w.form->lblMazeName->geometry().right() + 1, nameRight);
    QCOMPARE(w.form->lblMazeName->x(), 388);
}

void ControlTableTest::aRowMoreIsAWholeStripButton()
{
    Built w(withSquare());
    QWidget *square = w.named(QStringLiteral("cmdQuadrato"));
    QVERIFY(square);
    QCOMPARE(square->toolTip(), QStringLiteral("Guarda"));
    QCOMPARE(square->accessibleName(), QStringLiteral("Stella"));
    QCOMPARE(square->accessibleDescription(), QStringLiteral("Cliccalo per sentirlo"));
    // Tab: the sound switch, the new button, then the rotation panel's first option.
    QCOMPARE(w.form->cmdSound->nextInFocusChain(), square);
    QCOMPARE(square->nextInFocusChain(), static_cast<QWidget *>(w.form->optOrario));
    QVERIFY(square->focusPolicy() & Qt::TabFocus);

    // Pointed at, it says what it does, as every control does.
    QVERIFY(QTest::qWaitFor([&] { return !w.sound.heard.isEmpty(); }));  // the instructions
    w.sound.finishSpeaking();
    drive::move(w.form.get(), drive::centre(w.form->lblTitolo));
    w.sound.heard.clear();
    drive::move(w.form.get(), drive::centre(square));
    QCOMPARE(w.sound.heard, QStringList{QStringLiteral("say:dice-guarda")});
}

QTEST_MAIN(ControlTableTest)
#include "tst_controltable.moc"
