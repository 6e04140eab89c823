// The voice tells the keys once, after the instructions, to a child whose first input is a key.

#include <QPushButton>
#include <QTest>

#include "app/game.h"
#include "formdriver.h"
#include "keydriver.h"
#include "mazedriver.h"
#include "platform/drawingboard.h"
#include "window/form/mazeform.h"
#include "windowfixture.h"

using window::MazeForm;

class KeyHintTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void init()
    {
        forgetDesktop();
        sound.heard.clear();
    }
    void cleanup() { closeWindow(); }

    void aKeyAsFirstInputTellsTheKeysAfterTheInstructions_data();
    void aKeyAsFirstInputTellsTheKeysAfterTheInstructions();
    void theKeysAreToldOnceAcrossMazes();
    void thePlanModeTellsItsOwnKeys();
};

void KeyHintTest::aKeyAsFirstInputTellsTheKeysAfterTheInstructions_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("first maze, a key first") << 1 << "key" << QStringList{"say:istruzioni-1", "say:tasti"};
    QTest::newRow("second maze, a key first") << 2 << "key" << QStringList{"say:istruzioni-2", "say:tasti"};
    QTest::newRow("third maze, a key first") << 3 << "key" << QStringList{"say:istruzioni-3", "say:tasti"};
    // A key pressed before the instructions are out: they come, then the keys.
    QTest::newRow("a key before the instructions") << 1 << "early" << QStringList{"say:istruzioni-1", "say:tasti"};
    // A key that started the game is let go once the window is there.
    QTest::newRow("the release of a key held as it opened") << 1 << "release"
                                                            << QStringList{"say:istruzioni-1", "say:tasti"};
    QTest::newRow("the pointer first") << 1 << "pointer" << QStringList{};
}

void KeyHintTest::aKeyAsFirstInputTellsTheKeysAfterTheInstructions()
{
    QFETCH(int, level);
    QFETCH(QString, first);
    QFETCH(QStringList, told);
    MazeForm &f = open(level);
    if (first == "early") {
        keys::press(f, Qt::Key_A);
        QTRY_COMPARE(sound.heard, told);
        return;
    }
    // The instructions, once the first frame is out.
    QTRY_VERIFY(!sound.heard.isEmpty());
    sound.heard.clear();
    if (first == "pointer")
        drive::click(f.Picture1);  // the board takes no click
    else if (first == "release")
        qt_handleKeyEvent(f.windowHandle(), QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    else
        keys::press(f, Qt::Key_A);  // any key: here one that does nothing else
    QCOMPARE(sound.heard, told);
    keys::press(f, Qt::Key_A);
    QCOMPARE(sound.heard, told);
}

void KeyHintTest::theKeysAreToldOnceAcrossMazes()
{
    app::Game game(desktop, sound);
    game.open(1);
    MazeForm *first = game.current();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QVERIFY(QTest::qWaitForWindowActive(first));
    QTRY_VERIFY(!sound.heard.isEmpty());
    first->Command3->setFocus();
    keys::press(*first, Qt::Key_Space);  // the first input, and it opens another maze
    QCOMPARE(sound.heard.count(QStringLiteral("say:tasti")), 1);
    MazeForm *second = game.current();
    QVERIFY(second != first);
    QVERIFY(QTest::qWaitForWindowExposed(second));
    keys::press(*second, Qt::Key_Right);
    QCOMPARE(sound.heard.count(QStringLiteral("say:tasti")), 1);
}

// The plan mode's keys lay cards: it tells those, once in the mode, whatever the game told before.
void KeyHintTest::thePlanModeTellsItsOwnKeys()
{
    app::Game game(desktop, sound);
    game.open(1);
    QVERIFY(QTest::qWaitForWindowExposed(game.current()));
    QTRY_VERIFY(!sound.heard.isEmpty());
    keys::press(*game.current(), Qt::Key_A);
    QCOMPARE(sound.heard.count(QStringLiteral("say:tasti")), 1);
    game.setPlanMode(true);
    MazeForm *planned = game.current();
    QVERIFY(QTest::qWaitForWindowExposed(planned));
    QTRY_VERIFY(sound.heard.contains(QStringLiteral("say:programma-istruzioni")));
    sound.heard.clear();
    keys::press(*planned, Qt::Key_A);
    QCOMPARE(sound.heard, (QStringList{"say:programma-istruzioni", "say:tasti-programma"}));
    // Once: not again in the next maze of the mode.
    game.open(2);
    QVERIFY(QTest::qWaitForWindowExposed(game.current()));
    QTRY_VERIFY(sound.heard.count(QStringLiteral("say:programma-istruzioni")) == 2);
    keys::press(*game.current(), Qt::Key_A);
    QCOMPARE(sound.heard.count(QStringLiteral("say:tasti-programma")), 1);
    QCOMPARE(sound.heard.count(QStringLiteral("say:tasti")), 0);
}

QTEST_MAIN(KeyHintTest)
#include "tst_keyhint.moc"
