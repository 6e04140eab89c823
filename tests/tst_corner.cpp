/*
 * Runs the real game against a recording desktop and a recording sound, and checks the corner that
 * takes the maze's place: how it is opened and left, how its pages fit, and what its voice page
 * and its saved choice do. A test that needs windows calls start() first and openCorner() after
 * it, because openCorner() uses the game start() made. While the corner is open the maze form is
 * hidden but kept, so a test can hold a reference to it and compare it once the corner has gone.
 * Windows are exposed and the corner deleted through Qt's event loop, hence the waits around those
 * steps. What was said or announced is read back from the lists the two recorders keep.
 */
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "mazedriver.h"
#include "app/application.h"
#include "app/game.h"
#include "levels/texts.h"
#include "platform/preferences.h"
#include "window/corner/corner.h"
#include "window/corner/mazeeditor.h"
#include "window/corner/mazespage.h"
#include "window/corner/cornergesture.h"
#include "window/corner/voicepage.h"
#include "window/form/mazeform.h"

using levels::Language;
using levels::TextId;
using window::Corner;
using window::MazeForm;

namespace {

// A point of Label3, the right side, on every level; two open corridors of the first maze.
const QPoint rightWall(370, 244);
const QPoint corridor(290, 420);
const QPoint corridorFurther(350, 300);

// The type is part of the search: a widget of the right name but another class is not found. A
// null root gives null as well, so a corner that failed to open ends in the caller's QVERIFY and
// not in a crash here.
template <typename T>
T *named(QWidget *root, const QString &name)
{
    return root ? root->findChild<T *>(name) : nullptr;
}

}  // namespace

// Each test function, and each row of a test with data, runs between init() and cleanup(), so no
// game or recorded message passes from one to the next. The saved preferences are not reset there,
// so a test that changes one has to put it back itself.
class CornerTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test: from here on QStandardPaths answers with its test
    // locations, so whatever is looked up through it stays apart from the user's own files. It has
    // to come before a game is made.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, then the test runs once for each row. Renaming one of the two means renaming the
    // other.
    void closingTheCornerGivesTheGameBackUntouched_data();
    void closingTheCornerGivesTheGameBackUntouched();
    void theGestureOpensTheCornerOnlyWhenHeld_data();
    void theGestureOpensTheCornerOnlyWhenHeld();
    void escGoesBackAPageThenToTheGame();
    void aClickGoesBackFromEveryPage();
    void everyPageFitsTheWindow();
    void thePhrasesAreTheRecordableOnes();
    void eachPhraseHasItsButtonsNamedWithIt_data();
    void eachPhraseHasItsButtonsNamedWithIt();
    void withoutAMicrophoneOneLineAndNoFile();
    void aHiddenPhraseListAnswersAStaleChildCount();
    void theFullVoiceChoiceIsSaved();

private:
    MazeForm &start();
    Corner *openCorner();

    // Declared before the game, and so destroyed after it: the game is built on both and must not
    // outlive them.
    RecordingDesktop desktop;
    RecordingSound sound;
    // Null until start(), and again after cleanup(). A test that only reads tables, such as the
    // one on the phrases, leaves it null throughout.
    std::unique_ptr<app::Game> game;
};

void CornerTest::init()
{
    // The expected titles, names and clips are mostly Italian, so the language is set here
    // whatever the previous test chose.
    levels::setLanguage(Language::Italian);
    sound.heard.clear();
}

void CornerTest::cleanup()
{
    // The game goes first, with its windows, while the desktop it was given is still in its old
    // state; only then is the desktop replaced by a fresh one with no messages.
    game.reset();
    desktop = RecordingDesktop();
    levels::setLanguage(Language::Italian);
}

// Opens level 1 and waits until its window is on screen. The form returned belongs to the game, so
// the reference is good only while the game keeps that form. A window that is not shown in time
// gives a warning and the test goes on.
MazeForm &CornerTest::start()
{
    game = std::make_unique<app::Game>(desktop, sound);
    game->open(1);
    MazeForm &form = *game->current();
    if (!QTest::qWaitForWindowExposed(form.window()))
        qWarning("the maze window was not shown");
    return form;
}

// Returns null when the game opened no corner, so callers check the result before using it. The
// corner belongs to the game and is deleted when it closes; a test that closes it watches it
// through a QPointer.
Corner *CornerTest::openCorner()
{
    game->openCorner();
    Corner *corner = game->corner();
    if (corner)
        (void)QTest::qWaitForWindowExposed(corner->window());
    return corner;
}

void CornerTest::closingTheCornerGivesTheGameBackUntouched_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("in the window") << false;
    QTest::newRow("full screen") << true;
}

void CornerTest::closingTheCornerGivesTheGameBackUntouched()
{
    QFETCH(bool, fullScreen);
    MazeForm &form = start();
    // A bump (the patience lower), then a trail left on the board with the hand set down on it;
    // then full screen, which takes the same maze in.
    maze::carry(form, {rightWall});
    // The bump has to give exactly one message. The same count is asked for again at the end,
    // which shows that opening and closing the corner added none.
    QCOMPARE(desktop.messages.size(), 1);
    maze::carry(form, {corridor, corridorFurther});
    if (fullScreen) {
        game->setFullScreen(true);
        QVERIFY(QTest::qWaitForWindowExposed(form.window()));
        // In full screen the same form object becomes a child of another widget, so the reference
        // taken from start() still holds and the corner is later expected under that same parent.
        QVERIFY(!form.isWindow());
    }
    // Phase, picture and geometry are taken after the switch to full screen and before the corner
    // opens, so that the comparison at the end covers the corner's visit and nothing else.
    const window::Phase phase = form.phase();
    const QImage before = form.grab().toImage();
    const QRect place = form.geometry();

    Corner *corner = openCorner();
    QVERIFY(corner);
    QVERIFY(form.isHidden());
    QVERIFY(corner->isVisible());
    if (fullScreen) {
        QCOMPARE(corner->parentWidget(), form.parentWidget());
        QCOMPARE(corner->geometry(), place);
    } else {
        QVERIFY(corner->isWindow());
        QCOMPARE(corner->size(), form.size());
    }
    QCOMPARE(corner->windowTitle(), QStringLiteral("Per i grandi"));
    QVERIFY(sound.heard.contains(QStringLiteral("say:per-i-grandi")));
    // The corner opens once.
    game->openCorner();
    // A second call while the corner is open must leave the same object in place, not stack
    // another or replace it.
    QCOMPARE(game->corner(), corner);

    QPointer<Corner> watched(corner);
    QPushButton *back = named<QPushButton>(corner, QStringLiteral("cmdTornaAlGioco"));
    QVERIFY(back);
    QCOMPARE(back->accessibleName(), QStringLiteral("Torna al gioco"));
    QTest::mouseClick(back, Qt::LeftButton);
    // The corner may be deleted only after the click has returned, so this keeps the event loop
    // running until the QPointer turns null. The form is looked at after that.
    QTRY_VERIFY(!watched);
    QVERIFY(form.isVisible());
    QCOMPARE(game->current(), &form);
    QCOMPARE(form.phase(), phase);
    QCOMPARE(form.geometry(), place);
    QCOMPARE(form.grab().toImage(), before);
    QCOMPARE(desktop.messages.size(), 1);
}

void CornerTest::theGestureOpensTheCornerOnlyWhenHeld_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Ctrl+G held three seconds") << "ctrl-g" << true;
    QTest::newRow("Ctrl+G, the keyboard repeating it unmarked") << "ctrl-g repeating" << true;
    QTest::newRow("Ctrl+G let go after two seconds") << "ctrl-g short" << false;
    QTest::newRow("G alone") << "g" << false;
    QTest::newRow("Ctrl+G, another key meanwhile") << "ctrl-g other" << false;
    QTest::newRow("the window's corner held three seconds") << "corner" << true;
    QTest::newRow("the corner let go after two seconds") << "corner short" << false;
    QTest::newRow("the corner pressed, the pointer gone away") << "corner away" << false;
    QTest::newRow("pressed beside the corner") << "beside" << false;
}

void CornerTest::theGestureOpensTheCornerOnlyWhenHeld()
{
    QFETCH(QString, how);
    QFETCH(bool, opens);
    MazeForm &form = start();
    QWidget *keys = form.focusWidget() ? form.focusWidget() : &form;
    QWindow *window = form.windowHandle();
    // The waits follow the gesture's own constant, with 300 ms to spare where it should fire. The
    // two shorter holds, 1000 and 2000 ms, are fixed numbers and must stay below it for their rows
    // to mean anything.
    constexpr int held = window::CornerGesture::holdMillis;
    if (how.startsWith(u"ctrl-g")) {
        QTest::keyPress(keys, Qt::Key_Control);
        QTest::keyPress(keys, Qt::Key_G, Qt::ControlModifier);
        if (how == u"ctrl-g repeating") {
            // Imitates a keyboard whose repeats look like fresh strokes: the last argument, false,
            // leaves the auto-repeat mark off. With a hold of 3000 ms the loop makes 83 rounds of
            // 40 ms, 3320 ms in all, and the releases in between must not start the count again.
            for (int waited = 0; waited < held + 300; waited += 40) {
                QTest::qWait(40);
                // Ctrl stays down: only G comes again, as a release and a press.
                QTest::simulateEvent(keys, false, Qt::Key_G, Qt::ControlModifier, QString(), false);
                QTest::simulateEvent(keys, true, Qt::Key_G, Qt::ControlModifier, QString(), false);
            }
        } else if (how == u"ctrl-g short") {
            QTest::qWait(2000);
            QTest::keyRelease(keys, Qt::Key_G, Qt::ControlModifier);
            // Waits a whole hold more after the release, so a count that the release failed to
            // stop would run out here and open the corner. The row with another key does the same
            // after its 1000 ms.
            QTest::qWait(held);
        } else if (how == u"ctrl-g other") {
            QTest::qWait(1000);
            QTest::keyPress(keys, Qt::Key_H, Qt::ControlModifier);
            QTest::qWait(held);
        } else {
            QTest::qWait(held + 300);
        }
    } else if (how == u"g") {
        QTest::keyPress(keys, Qt::Key_G);
        QTest::qWait(held + 300);
    } else {
        // Both points lie near the top left: (8, 8) has to count as the corner and (30, 10) must
        // not, so the sensitive area ends somewhere between them. The events go to the QWindow and
        // reach whichever widget lies there, as a real pointer's would.
        const QPoint at = how == u"beside" ? QPoint(30, 10) : QPoint(8, 8);
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        if (how == u"corner short") {
            QTest::qWait(2000);
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        } else if (how == u"corner away") {
            QTest::qWait(1000);
            QTest::mouseMove(window, QPoint(60, 60));
        }
        QTest::qWait(held + 300);
    }
    // One flag answers for both: where the gesture opens the corner the maze is hidden, and where
    // it does not there is no corner and the maze stays in view.
    QCOMPARE(game->corner() != nullptr, opens);
    QCOMPARE(form.isHidden(), opens);
}

void CornerTest::escGoesBackAPageThenToTheGame()
{
    MazeForm &form = start();
    Corner *corner = openCorner();
    QVERIFY(corner);
    QPointer<Corner> watched(corner);
    auto *voicePage = corner->findChild<window::VoicePage *>();
    QVERIFY(voicePage);
    QPushButton *pageButton = nullptr;
    // The button is looked for by its Italian text, so this relies on the language set in init().
    for (QPushButton *b : corner->findChildren<QPushButton *>())
        if (b->text() == u"La vostra voce")
            pageButton = b;
    QVERIFY(pageButton);
    QTest::mouseClick(pageButton, Qt::LeftButton);
    QCOMPARE(corner->pages()->currentWidget(), voicePage);
    // The key goes to the widget that has the focus, as a real one would, and from there up to the
    // corner if that widget does not use it. The first Esc must leave the corner alive, the second
    // must close it.
    QTest::keyClick(corner->focusWidget() ? corner->focusWidget() : corner, Qt::Key_Escape);
    QVERIFY(corner->pages()->currentWidget() != voicePage);
    QVERIFY(watched);
    QTest::keyClick(corner->focusWidget() ? corner->focusWidget() : corner, Qt::Key_Escape);
    QTRY_VERIFY(!watched);
    QVERIFY(form.isVisible());
}

// In the 690 x 527 window no page is squeezed below what its controls need, the floor mat's
// rows and columns shown.
void CornerTest::everyPageFitsTheWindow()
{
    start();
    Corner *corner = openCorner();
    QVERIFY(corner);
    QCOMPARE(corner->size(), QSize(690, 527));
    for (QPushButton *b : corner->findChildren<QPushButton *>())
        if (b->text() == u"Tappeto per il pavimento")
            b->click();
    for (int i = 0; i < corner->pages()->count(); ++i) {
        QWidget *page = corner->pages()->widget(i);
        corner->pages()->setCurrentWidget(page);
        // Lets the layouts settle after the change of page, so the heights below are those of the
        // page now shown.
        QApplication::processEvents();
        // A page of pages (the mazes' list and its editor) needs the room of the one it shows.
        const auto *inner = page->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
        // A stacked widget's own minimum is that of its largest page, hidden ones included. Asking
        // the inner page on view keeps a tall hidden editor from counting against the list.
        const QWidget *shown = inner ? inner->currentWidget() : page;
        // Only heights are compared. The limit is the height of the page stack, not the window's
        // 527, since the corner may need room around its pages.
        QVERIFY2(shown->minimumSizeHint().height() <= corner->pages()->height(),
                 qPrintable(QStringLiteral("%1: %2 > %3").arg(QString::fromLatin1(page->metaObject()->className()))
                                .arg(shown->minimumSizeHint().height()).arg(corner->pages()->height())));
    }
    // The maze editor, as tall as the board it draws, with its own way back.
    auto *mazes = corner->findChild<window::MazesPage *>();
    QVERIFY(mazes);
    corner->pages()->setCurrentWidget(mazes);
    mazes->edit();
    QApplication::processEvents();
    QVERIFY(!corner->findChild<QPushButton *>(QStringLiteral("cmdPerIGrandi"))->isVisible());
    QVERIFY2(mazes->editor()->minimumSizeHint().height() <= corner->pages()->height(),
             qPrintable(QStringLiteral("%1 > %2").arg(mazes->editor()->minimumSizeHint().height()).arg(corner->pages()->height())));
    mazes->showList();
    QVERIFY(corner->findChild<QPushButton *>(QStringLiteral("cmdPerIGrandi"))->isVisible());
}

// Every page, the corner's own and the others, has a way back to the list for a pointer or a finger.
void CornerTest::aClickGoesBackFromEveryPage()
{
    start();
    Corner *corner = openCorner();
    QVERIFY(corner);
    auto *toList = corner->findChild<QPushButton *>(QStringLiteral("cmdPerIGrandi"));
    QVERIFY(toList);
    const QWidget *list = corner->pages()->currentWidget();
    QVERIFY(!toList->isVisible());
    for (int i = 0; i < corner->pages()->count(); ++i) {
        QWidget *page = corner->pages()->widget(i);
        if (page == list)
            continue;
        // The page is changed on the stack itself, not through the list's buttons, so the way back
        // has to follow the stack's current page and not the click that led there.
        corner->pages()->setCurrentWidget(page);
        QVERIFY(toList->isVisible());
        QTest::mouseClick(toList, Qt::LeftButton);
        QCOMPARE(corner->pages()->currentWidget(), list);
        QVERIFY(!toList->isVisible());
    }
}

void CornerTest::thePhrasesAreTheRecordableOnes()
{
    const QList<TextId> phrases = window::VoicePage::phrases();
    QStringList clips;
    for (TextId id : phrases) {
        // Checked before the conversion, which would turn a null clip into an empty string and
        // hide it.
        QVERIFY(levels::clip(id));
        clips << QString::fromUtf8(levels::clip(id));
    }
    // removeDuplicates() returns how many entries it took out, so 0 means that no two phrases
    // share a clip: two with the same one would give 1. The clip also ends the names of a phrase's
    // buttons, as in cmdAscolta_bruciato, which must tell the phrases apart.
    QCOMPARE(clips.removeDuplicates(), 0);
    // The game's own phrases, as the README's table of recordings names them.
    for (const char *clip : {"bruciato", "fuori-lavagna", "ruotare", "rotazione-numero", "istruzioni-1", "guida-traccia"})
        QVERIFY2(clips.contains(QString::fromLatin1(clip)), clip);
    // "... rotazioni.", said after the number, is one too.
    QVERIFY(clips.contains(QStringLiteral("rotazioni")));
}

void CornerTest::eachPhraseHasItsButtonsNamedWithIt_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("gameVoice");
    // The text in the buttons' names and the text spoken differ on purpose: "BRRRR!" is what is
    // read, "Brruu!" what is said. A button that spoke its own label would fail the last check.
    QTest::newRow("Italian") << Language::Italian
                             << QStringList{"Ascolta: BRRRR! hai bruciato!", "Registra: BRRRR! hai bruciato!",
                                            "Ascolta la registrazione: BRRRR! hai bruciato!",
                                            "Cancella: BRRRR! hai bruciato!"}
                             << "say:=Brruu! Hai bruciato!";
    QTest::newRow("English") << Language::English
                             << QStringList{"Listen: BRRRR! you got burnt!", "Record: BRRRR! you got burnt!",
                                            "Listen to the recording: BRRRR! you got burnt!",
                                            "Delete: BRRRR! you got burnt!"}
                             << "say:=Ouch! You got burnt!";
}

void CornerTest::eachPhraseHasItsButtonsNamedWithIt()
{
    QFETCH(Language, language);
    QFETCH(QStringList, names);
    QFETCH(QString, gameVoice);
    start();
    // Set before the corner opens, so the corner is built in the row's language. cleanup() brings
    // Italian back.
    game->setLanguage(language);
    Corner *corner = openCorner();
    QVERIFY(corner);
    const QStringList objects{"cmdAscolta_bruciato", "cmdRegistra_bruciato", "cmdRiascolta_bruciato", "cmdCancella_bruciato"};
    for (int i = 0; i < objects.size(); ++i) {
        auto *button = named<QPushButton>(corner, objects[i]);
        QVERIFY2(button, qPrintable(objects[i]));
        QCOMPARE(button->accessibleName(), names[i]);
    }
    // No recording yet: nothing to hear or delete.
    QVERIFY(!named<QPushButton>(corner, "cmdRiascolta_bruciato")->isEnabled());
    QVERIFY(!named<QPushButton>(corner, "cmdCancella_bruciato")->isEnabled());
    // Drops what was said on the way here, such as the corner's own title, so the phrase found
    // below comes from the click.
    sound.heard.clear();
    QTest::mouseClick(named<QPushButton>(corner, "cmdAscolta_bruciato"), Qt::LeftButton);
    QVERIFY2(sound.heard.contains(gameVoice), qPrintable(sound.heard.join(u' ')));
}

void CornerTest::withoutAMicrophoneOneLineAndNoFile()
{
    // The tests' program has no sound module beside it: no microphone can be opened.
    start();
    Corner *corner = openCorner();
    QVERIFY(corner);
    auto *page = corner->findChild<window::VoicePage *>();
    QVERIFY(page);
    QTest::mouseClick(named<QPushButton>(corner, "cmdRegistra_bruciato"), Qt::LeftButton);
    QCOMPARE(page->line(), QStringLiteral("Non si può registrare: manca un microfono o il server del suono."));
    QVERIFY(!page->isRecording());
    // The refusal must come without leaving an empty recording behind. The file is named after the
    // clip, bruciato.
    QVERIFY(!QFile::exists(app::voiceFolder() + QStringLiteral("/bruciato.wav")));
}

void CornerTest::aHiddenPhraseListAnswersAStaleChildCount()
{
    start();
    Corner *corner = openCorner();
    QVERIFY(corner);
    auto *page = corner->findChild<window::VoicePage *>();
    corner->pages()->setCurrentWidget(page);
    auto *scroll = corner->findChild<QScrollArea *>(QStringLiteral("elencoFrasi"));
    QVERIFY(scroll);
    // The scroll bar must be on view, because it is one of the children counted below; the count
    // can only go stale if hiding the page takes some away.
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(scroll);
    QVERIFY(list);
    // The count a screen reader read while the page was shown, asked for once it is hidden.
    const int count = list->childCount();
    QVERIFY(count >= 2);
    corner->showList();
    QVERIFY(!scroll->isVisible());
    // Asks for one index past the old count: with a count of 2, for 0, 1 and 2. Null is a good
    // answer for a child that has gone, but one that is returned must be valid and belong to the
    // scroll area.
    for (int i = 0; i < count + 1; ++i)
        if (QAccessibleInterface *child = list->child(i))
            QVERIFY(child->isValid() && child->parent() && child->object()->parent() == scroll);
}

void CornerTest::theFullVoiceChoiceIsSaved()
{
    start();
    Corner *corner = openCorner();
    QVERIFY(corner);
    QCheckBox *choice = corner->fullVoiceChoice();
    QCOMPARE(choice->accessibleName(), QStringLiteral("Voce intera anche con il lettore di schermo"));
    const bool was = platform::fullVoicePreferred();
    QCOMPARE(choice->isChecked(), was);
    // Near the left edge, on the box itself: the widget may be wider than its text, and a click in
    // the empty part would not toggle it.
    const QPoint box(8, choice->height() / 2);
    QTest::mouseClick(choice, Qt::LeftButton, {}, box);
    QCOMPARE(platform::fullVoicePreferred(), !was);
    // Clicks back to the value found at the start, which checks the other direction and leaves the
    // saved preference as it was.
    QTest::mouseClick(choice, Qt::LeftButton, {}, box);
    QCOMPARE(platform::fullVoicePreferred(), was);
}

QTEST_MAIN(CornerTest)
#include "tst_corner.moc"
