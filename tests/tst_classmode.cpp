// A class session on the game itself, offscreen, through the window's own buttons: each turn
// opens the child's maze in the child's language with the name on the board and in the voice,
// the maze's end adds the turn to that child's tally only, ESCI ends a turn without ending the
// game, the teacher's page shows the tally as a table, and ending the session forgets it all.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QProcess>
#include <QShortcut>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/classgame.h"
#include "app/game.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "levels/leveldefinition.h"
#include "mazedriver.h"
#include "turtlesearch.h"
#include "window/class/badge.h"
#include "window/class/classdesktop.h"
#include "window/class/classexport.h"
#include "window/class/classmode.h"
#include "window/class/classpage.h"
#include "window/class/nametag.h"
#include "window/class/tallytable.h"
#include "window/corner/corner.h"
#include "window/form/mazeform.h"
#include "window/form/text.h"

using levels::Language;

namespace {

// A turn played through the window: traced to the exit, then `extra` turns over the fewest
// (bumping the walls when fewer), or the turn left by ESCI before the turtle's end.
struct Play {
    // Added to the level's own target: with a target of 10 and 2 extra, playTurn looks for a route
    // of exactly 12 turns.
    int extra = 0;
    // When set, the turn stops after the tracing and `extra` is not used.
    bool leave = false;
};

// A CSV file read back as a spreadsheet reads it: fields split at commas outside quotes, a
// doubled quote inside quotes one quote, lines ended by CR LF.
QList<QStringList> readCsv(QString text)
{
    // A character-by-character reader with one state, inside or outside quotes. Fields gather in
    // `row`, and rows in `rows`.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Looks one character ahead to tell a doubled quote from a closing one, and steps over
            // the second. The text "Bea ""la Bella""" in its outer quotes is read as Bea "la
            // Bella".
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            // A row is added only here, so text after the last CR LF is dropped and an export
            // without a final line end would come out one row short. A lone CR or LF counts as
            // part of the field.
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

}  // namespace

// Each test gets a fresh game and class session from init(). addChild() fills the class, begin()
// starts the turns and playTurn() plays the one at the board through the window's controls.
class ClassModeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aWholeRoundKeepsEachTurnForItsChild();
    void eachTurnIsInTheChildsLanguage();
    void theNameTagCoversNothing_data();
    void theNameTagCoversNothing();
    void escEndsTheTurnNotTheGame();
    void theCornerIsTheTeachersWayToTheTurns_data();
    void theCornerIsTheTeachersWayToTheTurns();
    void absentChildrenAreOverAndAChildAddedLateComes();
    void theTeachersPageTypesNamesAndShowsTheTally();
    void endingForgetsTheClass();
    void aNameTypedInTheMazesWindowKeepsEveryKey();
    void theExportHoldsEveryTurn();
    void theExportIsRefusedThroughALink();

private:
    // Asks the game each time, since the form may be another one once the turn has changed. Call
    // it again after a turn ends instead of keeping the reference.
    window::MazeForm &form() { return *game->current(); }
    void playTurn(const Play &play);
    // A language of -1 gives the child none of its own; eachTurnIsInTheChildsLanguage expects
    // Italian for such a child after a Ukrainian one.
    void addChild(const char *name, int badge, int language = -1)
    {
        mode->session().add(rules::Child{name, badge, language, false});
    }

    // The desktop and the sound are declared before the objects that are handed them. Members are
    // destroyed in reverse order, so these two outlive their users.
    RecordingDesktop desktop;
    RecordingSound sound;
    std::unique_ptr<window::ClassDesktop> classDesktop;
    std::unique_ptr<app::Game> game;
    std::unique_ptr<window::ClassMode> mode;
};

void ClassModeTest::init()
{
    // The language is shared by the whole program and a child's turn changes it, so it is set
    // again before each test and after it.
    levels::setLanguage(Language::Italian);
    desktop = RecordingDesktop();
    sound.heard.clear();
    // cleanup() has already destroyed the mode and the game of the test before, so replacing the
    // old class desktop leaves neither of them pointing at it.
    classDesktop = std::make_unique<window::ClassDesktop>(desktop);
    game = std::make_unique<app::Game>(*classDesktop, sound);
    mode = std::make_unique<window::ClassMode>(sound);
    app::joinClass(*game, *mode, *classDesktop);
    game->open(1);
}

void ClassModeTest::cleanup()
{
    // The mode goes before the game it was joined to, and both go while the class desktop still
    // stands.
    mode.reset();
    game.reset();
    levels::setLanguage(Language::Italian);
}

// Plays the current turn up to its end. With `leave` ESCI also passes the turn on; a finished maze
// leaves that to the caller, through the name tag or endTurn(). A failed check in here returns
// from this function alone, and the calling test runs on.
void ClassModeTest::playTurn(const Play &play)
{
    window::MazeForm &f = form();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    maze::traceToExit(f);
    QCOMPARE(f.phase(), window::Phase::Replay);
    // The exit has been reached but the turtle has not moved, so the turn is left with its maze
    // unfinished.
    if (play.leave) {
        f.cmdFine->click();
        return;
    }
    const levels::LevelDefinition &level = f.level();
    const int turns = level.rotazioniObiettivo + play.extra;
    // A route that touches no wall is preferred, so that the bumps counted stay at 0. Bumps are
    // allowed only when no clean route has exactly this number of turns.
    auto route = search::routeWithRotations(level, turns, search::Bumps::Forbidden);
    if (!route)
        route = search::routeWithRotations(level, turns, search::Bumps::Allowed);
    QVERIFY(route);
    search::play(f, *route);
    QCOMPARE(f.phase(), window::Phase::Finished);
}

void ClassModeTest::aWholeRoundKeepsEachTurnForItsChild()
{
    addChild("Anna", 0);
    addChild("Bruno", 1);
    addChild("", 5);  // a badge alone
    QVERIFY(mode->begin());
    // The extra turns of each play in order: Anna 0 then 2, Bruno 2 then 0, the badge alone 0
    // twice.
    const Play plays[] = {{0, false}, {2, false}, {0, false}, {2, false}, {0, false}, {0, false}};
    // The three mazes, each child at its own count: 1 1 1 2 2 2, fewest 10 10 10 11 11 11.
    const int mazes[] = {1, 1, 1, 2, 2, 2};
    const int fewest[] = {10, 10, 10, 11, 11, 11};
    for (int i = 0; i < 6; ++i) {
        // Three children in a fixed round: plays 0 to 5 belong to children 0, 1, 2, 0, 1, 2.
        const int child = i % 3;
        QCOMPARE(mode->session().current(), std::optional<int>(child));
        QCOMPARE(form().level().numeroLivello, mazes[i]);
        auto *tag = form().findChild<window::NameTag *>(QStringLiteral("classNameTag"));
        QVERIFY(tag);
        // While the child plays, the tag only shows the name. It becomes a button at the maze's
        // end, so it cannot pass the turn on before.
        QVERIFY(!tag->isEnabled());
        // The third child has no name, so the expected texts use what childName gives in its
        // place.
        const QString name = window::childName(mode->session().children().at(std::size_t(child)));
        QCOMPARE(tag->accessibleName(), QStringLiteral("Tocca a te, %1!").arg(name));
        QVERIFY2(sound.heard.contains(QStringLiteral("say:=Tocca a te, %1!").arg(name)), qPrintable(sound.heard.join(u'|')));
        // Cleared on each turn: otherwise Anna's greeting from the first turn would satisfy the
        // check on her second.
        sound.heard.clear();
        playTurn(plays[i]);
        // The end gives the next child the button, with its name.
        QVERIFY(tag->isEnabled());
        // After the third child the round goes back to the first: (2 + 1) % 3 is 0.
        const QString next = window::childName(mode->session().children().at(std::size_t((child + 1) % 3)));
        QCOMPARE(tag->accessibleName(), QStringLiteral("Ora tocca a: %1").arg(next));
        // The click starts the next turn. The sixth one opens a seventh, which is not played and
        // so is not among the six results checked below.
        QTest::mouseClick(tag, Qt::LeftButton);
    }
    QCOMPARE(desktop.quits, 0);
    const std::vector<rules::TurnResult> &turns = mode->session().turns();
    QCOMPARE(turns.size(), std::size_t(6));
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(turns[std::size_t(i)].child, i % 3);
        // The result keeps the maze as text, so maze 1 is compared with "1".
        QCOMPARE(turns[std::size_t(i)].maze, std::to_string(mazes[i]));
        QVERIFY(turns[std::size_t(i)].finished);
        QCOMPARE(turns[std::size_t(i)].fewest, fewest[i]);
        // Bruno's first turn, for example, is 10 + 2 = 12 and gets no star, while his second is 11
        // + 0 = 11 and gets one.
        QCOMPARE(turns[std::size_t(i)].turns, fewest[i] + plays[i].extra);
        QCOMPARE(turns[std::size_t(i)].star, plays[i].extra == 0);
        QCOMPARE(turns[std::size_t(i)].bumps, 0);
    }
    // Anna 10 + 13, Bruno 12 + 11, the badge 10 + 11.
    QCOMPARE(mode->session().tally(0).turns, 23);
    QCOMPARE(mode->session().tally(0).stars, 1);
    QCOMPARE(mode->session().tally(1).turns, 23);
    // The fewest turns of Bruno's two mazes added up: 10 + 11.
    QCOMPARE(mode->session().tally(1).fewest, 21);
    QCOMPARE(mode->session().tally(1).stars, 1);
    QCOMPARE(mode->session().tally(2).stars, 2);
    QCOMPARE(mode->rowSaid(1), QStringLiteral("Bruno: labirinti 2, rotazioni 23, minimo 21, urti 0, stelle 1."));
}

void ClassModeTest::eachTurnIsInTheChildsLanguage()
{
    addChild("Olena", 0, int(Language::Ukrainian));
    addChild("Marco", 1);
    QVERIFY(mode->begin());
    QCOMPARE(levels::language(), Language::Ukrainian);
    QCOMPARE(form().cmdFine->text(), window::text(levels::TextId::Quit));
    // The check before this one would also pass if both texts had stayed Italian, so the button
    // must differ from the Italian word too.
    QVERIFY(form().cmdFine->text() != QStringLiteral("ESCI"));
    QVERIFY(mode->endTurn());
    // Marco has no language of his own, so Olena's Ukrainian must not stay on for his turn.
    QCOMPARE(levels::language(), Language::Italian);
    QCOMPARE(form().cmdFine->text(), QStringLiteral("ESCI"));
}

void ClassModeTest::theNameTagCoversNothing_data()
{
    // The language is passed as an int because that is how addChild takes it.
    QTest::addColumn<int>("language");
    QTest::newRow("it") << int(Language::Italian);
    // Right to left the strip's buttons and the site's link change sides.
    QTest::newRow("ar") << int(Language::Arabic);
}

void ClassModeTest::theNameTagCoversNothing()
{
    QFETCH(int, language);
    addChild("Anna", 0, language);
    QVERIFY(mode->begin());
    window::MazeForm &f = form();
    auto *tag = f.findChild<window::NameTag *>(QStringLiteral("classNameTag"));
    QVERIFY(tag);
    // The overlap checks alone would pass for a tag lying outside the form.
    QVERIFY(QRect(QPoint(0, 0), f.size()).contains(tag->geometry()));
    // In the tracing and in the turtle's part, whose rotation panel comes beside the buttons.
    for (int part = 0; part < 2; ++part) {
        if (part == 1)
            maze::traceToExit(f);
        // Direct children alone are compared: their geometry is in the form's coordinates, as the
        // tag's is, while a nested widget's is relative to its own parent.
        for (QWidget *other : f.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (other != tag && other->isVisibleTo(&f))
                QVERIFY2(!other->geometry().intersects(tag->geometry()), qPrintable(other->objectName()));
    }
}

void ClassModeTest::escEndsTheTurnNotTheGame()
{
    addChild("Anna", 0);
    addChild("Bruno", 1);
    QVERIFY(mode->begin());
    // A bump first: the hand carried into a wall.
    window::MazeForm &f = form();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const levels::Wall &wall = f.level().muri[4];
    maze::pickUpHand(f);
    // Carries the hand in one move to the middle of the wall, so a message must follow.
    maze::moveOnBoard(f, QPoint(int(wall.left + wall.width / 2), int(wall.top + wall.height / 2)));
    QCOMPARE(desktop.messages.size(), 1);
    // Traces from wherever the bump left the hand, then presses ESCI.
    playTurn({0, true});
    QCOMPARE(desktop.quits, 0);
    QCOMPARE(mode->session().current(), std::optional<int>(1));
    QCOMPARE(mode->session().turns().size(), std::size_t(1));
    // A turn that was left is still kept as a result, marked unfinished. In the tally it adds to
    // the turns taken and the bumps, but not to the mazes.
    QVERIFY(!mode->session().turns().front().finished);
    QCOMPARE(mode->session().tally(0).mazes, 0);
    QCOMPARE(mode->session().tally(0).turnsTaken, 1);
    QCOMPARE(mode->session().tally(0).bumps, 1);
    // Outside a session ESCI ends the game as always.
    mode->end();
    form().cmdFine->click();
    // The same button pressed during the session left this count at 0.
    QCOMPARE(desktop.quits, 1);
}

void ClassModeTest::theCornerIsTheTeachersWayToTheTurns_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("in the window") << false;
    QTest::newRow("full screen") << true;
}

void ClassModeTest::theCornerIsTheTeachersWayToTheTurns()
{
    QFETCH(bool, fullScreen);
    if (fullScreen) {
        game->setFullScreen(true);
        QVERIFY(QTest::qWaitForWindowExposed(form().window()));
        // In full screen the form is a child of another window, so the checks on exposure and on
        // the corner go through window() and parentWidget().
        QVERIFY(!form().isWindow());
    }
    // Looks the page up afresh at each call, because it goes with the corner. Null when the corner
    // is closed.
    const auto pageOf = [this]() -> window::ClassPage * {
        window::Corner *corner = game->corner();
        return corner ? corner->findChild<window::ClassPage *>() : nullptr;
    };
    // The corner lists the class page by its name; --classe opens the corner on it.
    game->openCorner();
    QVERIFY(game->corner());
    QPushButton *listed = nullptr;
    for (QPushButton *b : game->corner()->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Classe"))
            listed = b;
    QVERIFY(listed);
    QVERIFY(pageOf());
    // Opened this way, the corner holds the class page without showing it; openClassPage() below
    // opens on it directly.
    QVERIFY(!pageOf()->isVisible());
    game->corner()->leave();
    // leave() need not close the corner at once, so the test waits for it to go before opening it
    // again.
    QTRY_VERIFY(!game->corner());
    game->openClassPage();
    window::ClassPage *page = pageOf();
    QVERIFY(page);
    QCOMPARE(game->corner()->pages()->currentWidget(), page);
    // With the same parent as the maze, the corner takes its place inside the full-screen window
    // instead of opening one of its own.
    if (fullScreen)
        QCOMPARE(game->corner()->parentWidget(), form().parentWidget());
    QVERIFY(QTest::qWaitForWindowExposed(game->corner()->window()));
    QVERIFY(page->isVisible());
    // The maze is hidden behind the corner, not closed; the checks below expect it visible again
    // once the corner has gone.
    QVERIFY(form().isHidden());

    // Begun from the page: the corner closes and the board is the first child's.
    for (const char *name : {"Anna", "Bruno", "Carla"}) {
        // Goes through the page's own field and addChild, the teacher's way, not through the
        // test's addChild.
        page->nameField()->setText(QString::fromLatin1(name));
        page->addChild();
    }
    QPushButton *start = page->findChild<QPushButton *>(QStringLiteral("classStart"));
    QVERIFY(start);
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_VERIFY(!game->corner());
    QVERIFY(QTest::qWaitForWindowExposed(form().window()));
    QVERIFY(form().isVisible());
    QCOMPARE(mode->session().current(), std::optional<int>(0));
    QVERIFY(form().findChild<window::NameTag *>());
    if (fullScreen)
        QVERIFY(!form().isWindow());

    // No chord on the board brings a teacher's page: only the corner's held gesture does.
    for (QShortcut *shortcut : form().findChildren<QShortcut *>())
        QVERIFY(shortcut->key() != QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    // The loop before looks for a shortcut with this chord; the key press also covers a chord
    // handled in some other way.
    QTest::keyClick(&form(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!game->corner());
    const QWidgetList windows = QApplication::topLevelWidgets();
    // One visible top-level window means that no page has opened beside the maze.
    QCOMPARE(std::count_if(windows.begin(), windows.end(), [](const QWidget *w) { return w->isVisible(); }), 1);

    // The turn passed from the corner: the next child's maze, the corner closed.
    game->openCorner();
    page = pageOf();
    QVERIFY(page);
    QPushButton *pass = page->findChild<QPushButton *>(QStringLiteral("classPass"));
    QVERIFY(pass);
    QTest::mouseClick(pass, Qt::LeftButton);
    QTRY_VERIFY(!game->corner());
    QCOMPARE(mode->session().current(), std::optional<int>(1));
    // Anna's turn was passed on without being played, yet it is kept as one result.
    QCOMPARE(mode->session().turns().size(), std::size_t(1));
    QVERIFY(form().isVisible());

    // The session ended from the corner: the export is offered first, and the default.
    game->openCorner();
    page = pageOf();
    QVERIFY(page);
    QString offered;
    QString byDefault;
    // Set before the click, because the question is modal: the click does not return until it is
    // answered. The timer fires inside the dialog's own event loop, reads the buttons and answers.
    QTimer::singleShot(0, this, [&] {
        auto *ask = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // With no question on the screen nothing is read, and the check on `offered` after the
        // click fails.
        if (!ask)
            return;
        QStringList names;
        for (QAbstractButton *b : ask->buttons())
            names << b->text();
        offered = names.join(u'|');
        byDefault = ask->defaultButton() ? ask->defaultButton()->text() : QString();
        for (QAbstractButton *b : ask->buttons())
            if (ask->buttonRole(b) == QMessageBox::DestructiveRole)
                b->click();
    });
    QPushButton *end = page->findChild<QPushButton *>(QStringLiteral("classEnd"));
    QVERIFY(end);
    QTest::mouseClick(end, Qt::LeftButton);
    QVERIFY2(offered.contains(QStringLiteral("Esporta")), qPrintable(offered));
    QCOMPARE(byDefault, QStringLiteral("Esporta"));
    QTRY_VERIFY(!game->corner());
    QVERIFY(!mode->isRunning());
    QVERIFY(mode->session().children().empty());
    QCOMPARE(form().level().numeroLivello, 1);
    QVERIFY(form().isVisible());
    // With the session over, the maze is back at the first one and carries no child's name.
    QVERIFY(!form().findChild<window::NameTag *>());
}

void ClassModeTest::absentChildrenAreOverAndAChildAddedLateComes()
{
    addChild("Anna", 0);
    addChild("Bruno", 1);
    addChild("Carla", 2);
    // Bruno is marked before the session begins, so the first round goes from child 0 straight to
    // child 2.
    mode->setAbsent(1, true);
    QVERIFY(mode->begin());
    QCOMPARE(mode->session().current(), std::optional<int>(0));
    mode->endTurn();
    QCOMPARE(mode->session().current(), std::optional<int>(2));
    addChild("Dario", 3);
    mode->endTurn();
    // Dario, added during Carla's turn, comes next in this round, before Anna gets a second turn.
    QCOMPARE(mode->session().current(), std::optional<int>(3));
    // The child at the board marked absent: the turn goes on at once.
    mode->setAbsent(3, true);
    QCOMPARE(mode->session().current(), std::optional<int>(0));
    // Anna's and Carla's turns are kept. Dario was marked absent while at the board, and his turn
    // leaves no result.
    QCOMPARE(mode->session().turns().size(), std::size_t(2));
}

void ClassModeTest::theTeachersPageTypesNamesAndShowsTheTally()
{
    // A page made on its own, outside the corner, on the same session.
    window::ClassPage page(*mode);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.nameField()->setFocus();
    // Every printable key goes into the name, M and W too.
    QTest::keyClicks(page.nameField(), QStringLiteral("Mw, \"=1\""));
    QCOMPARE(page.nameField()->text(), QStringLiteral("Mw, \"=1\""));
    // Return adds the child and leaves the field empty: the next name typed comes out as "Bea" in
    // the table, not joined to the first.
    QTest::keyClick(page.nameField(), Qt::Key_Return);
    QTest::keyClicks(page.nameField(), QStringLiteral("Bea"));
    QTest::keyClick(page.nameField(), Qt::Key_Return);
    QCOMPARE(mode->session().children().size(), std::size_t(2));
    QCOMPARE(mode->session().children()[0].name, std::string("Mw, \"=1\""));
    QCOMPARE(mode->session().children()[1].badge, 1);  // the next badge, picked for the teacher
    // The name typed above holds an M, and typing it must not have switched the sound off.
    QVERIFY(sound.isEnabled());
    // Fetched once and read again after the turn without any refresh, so the table must follow the
    // session by itself.
    window::TallyTable *table = page.tally();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Bea"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("0"));
    page.startTurns();
    QVERIFY(mode->isRunning());
    playTurn({0, false});
    // Columns 1, 2, 3 and 5 hold mazes, turns, fewest turns and stars. A finished maze at the
    // target of 10 gives 1, 10, 10 and one star.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("10"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("10"));
    QCOMPARE(table->item(0, 5)->text(), QString(QChar(0x2605)));
    // The cell shows a star sign, while a screen reader is given the number.
    QCOMPARE(table->item(0, 5)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("1"));
    // Bea has not played, so the first child's turn must leave her row at zero.
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("0"));
}

void ClassModeTest::endingForgetsTheClass()
{
    addChild("Anna", 0);
    QVERIFY(mode->begin());
    // Plays one turn first, so that there is a result for end() to forget.
    playTurn({0, false});
    mode->end();
    QVERIFY(!mode->isRunning());
    QVERIFY(mode->session().children().empty());
    QVERIFY(mode->session().turns().empty());
    QCOMPARE(form().level().numeroLivello, 1);
    QVERIFY(!form().findChild<window::NameTag *>());
}

// The teacher's page may lie in the maze's own window (the grown-ups' corner takes the maze's
// place): the keymap leaves a text field its keys.
void ClassModeTest::aNameTypedInTheMazesWindowKeepsEveryKey()
{
    window::MazeForm &f = form();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *field = new QLineEdit(&f);
    field->setGeometry(420, 300, 200, 24);
    field->show();
    field->setFocus();
    // Without the focus the keys would test nothing, so this is made sure of first.
    QVERIFY(field->hasFocus());
    const bool soundOn = sound.isEnabled();
    const QPoint hand = f.Image1->pos();
    // Typed as "Mw", then Left puts the cursor between the two letters. Up changes nothing in a
    // one-line field, and "a" goes in at position 1: "Maw", with the cursor at 2.
    QTest::keyClicks(field, QStringLiteral("Mw"));
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClicks(field, QStringLiteral("a"));
    QCOMPARE(field->text(), QStringLiteral("Maw"));
    QCOMPARE(field->cursorPosition(), 2);  // the arrow moved the cursor, not the hand
    QCOMPARE(sound.isEnabled(), soundOn);
    // The arrows would otherwise act on the maze, so neither a drag nor a change in the hand's
    // place may follow.
    QVERIFY(!f.drag().isActive());
    QCOMPARE(f.Image1->pos(), hand);
}

void ClassModeTest::theExportHoldsEveryTurn()
{
    addChild("Rossi, Anna", 0);
    addChild("Bea \"la Bella\"", 1);
    // A spreadsheet would take a name beginning with an equals sign for a formula. The CSV puts an
    // apostrophe before it, and the message to the teacher carries a note about it.
    addChild("=HYPERLINK(\"http://x\")", 2);
    addChild("", 7);
    QVERIFY(mode->begin());
    const Play plays[] = {{0, false}, {2, false}, {0, true}, {0, false}};
    for (const Play &play : plays) {
        playTurn(play);
        // ESCI has already passed the turn on; ending it again would end the next child's turn
        // before it was played.
        if (!play.leave)
            mode->endTurn();
    }
    QTemporaryDir folder;
    // The date is fixed, so the file name and the heading of the page can be compared exactly.
    const window::ExportResult written = window::exportTally(mode->session(), folder.path(), QDate(2027, 1, 2));
    QVERIFY2(written.written, qPrintable(written.said));
    QCOMPARE(written.csv, folder.filePath(QStringLiteral("labirinti-classe-2027-01-02.csv")));
    QVERIFY(written.said.contains(window::text(levels::TextId::ClassFormulaNote)));

    QFile csv(written.csv);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The UTF-8 byte order mark comes first, by which spreadsheets know the encoding. Its three
    // bytes are cut off before the text is read, or they would stick to the first heading.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = readCsv(QString::fromUtf8(bytes.mid(3)));
    // The heading and the four turns. One more or fewer would mean a lost turn or a name that
    // broke its line.
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(0), (QStringList{"Turno n.", "Bambino", "Labirinto", "Finito", "Rotazioni", "Minimo", "Urti", "Stelle"}));
    QCOMPARE(rows.at(1), (QStringList{"1", "Rossi, Anna", "1", "sì", "10", "10", "0", "1"}));
    QCOMPARE(rows.at(2), (QStringList{"2", "Bea \"la Bella\"", "1", "sì", "12", "10", "0", "0"}));
    // The turn left by ESCI has an empty field for its turns, not 0, while the maze's fewest is
    // still given.
    QCOMPARE(rows.at(3), (QStringList{"3", "'=HYPERLINK(\"http://x\")", "1", "non ancora", "", "10", "0", "0"}));
    // The child without a name appears under the description of its badge.
    QCOMPARE(rows.at(4), (QStringList{"4", "Il coniglio con il fiocco giallo", "1", "sì", "10", "10", "0", "1"}));

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The CSV has been checked by now, so a machine without the tool skips only the part about the
    // PDF.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is missing (Debian: poppler-utils)");
    QProcess read;
    // The final dash sends the text to standard output, where it is read once the process has
    // ended.
    read.start(pdftotext, {QStringLiteral("-layout"), written.pdf, QStringLiteral("-")});
    QVERIFY(read.waitForFinished(20000));
    // pdftotext writes the font's ligatures as they are drawn.
    const QString page = QString::fromUtf8(read.readAllStandardOutput()).replace(QChar(0xFB01), QLatin1String("fi"));
    QVERIFY2(page.contains(QStringLiteral("Labirinti: la classe del sabato 2 gennaio 2027")), qPrintable(page));
    for (const QString &name : {QStringLiteral("Rossi, Anna"), QStringLiteral("Bea \"la Bella\""),
                                QStringLiteral("=HYPERLINK(\"http://x\")"), QStringLiteral("Il coniglio con il fiocco giallo")})
        QVERIFY2(page.contains(name), qPrintable(name));
    // Each turn has its own numbered line. The third shows that in the PDF the equals sign follows
    // the number directly, without the CSV's apostrophe.
    for (const QString &turn : {QStringLiteral("1. Rossi, Anna"), QStringLiteral("2. Bea"), QStringLiteral("3. =HYPERLINK"),
                                QStringLiteral("4. Il coniglio")})
        QVERIFY2(page.contains(turn), qPrintable(turn));
}

void ClassModeTest::theExportIsRefusedThroughALink()
{
    addChild("Anna", 0);
    QTemporaryDir folder;
    // The link stands under the very name that the PDF would get for this date.
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), folder.filePath(QStringLiteral("labirinti-classe-2027-01-02.pdf"))));
    const window::ExportResult refused = window::exportTally(mode->session(), folder.path(), QDate(2027, 1, 2));
    QVERIFY(!refused.written);
    QVERIFY2(refused.said.contains(window::text(levels::TextId::WriteLink)), qPrintable(refused.said));
    // The link is in the PDF's place alone, yet the CSV must not be there either: a refused export
    // leaves no half of the pair behind.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("labirinti-classe-2027-01-02.csv"))));
    const window::ExportResult nowhere = window::exportTally(mode->session(), QString(), QDate(2027, 1, 2));
    QVERIFY(!nowhere.written);
}

QTEST_MAIN(ClassModeTest)
#include "tst_classmode.moc"
