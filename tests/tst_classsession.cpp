// A class at one board, kept in memory: the turn goes round the children present, each turn's
// result adds to that child's tally only, the sequence names each turn's maze, and a CSV field
// stays one field and never a formula.

#include <QTest>
#include <string>
#include <vector>

#include "rules/classsession.h"

using rules::Child;
using rules::ClassSession;
using rules::Sequence;
using rules::TurnResult;

// QTest keeps each cell of a data table in a QVariant, so the standard library types used as
// columns are made known to Qt's meta-type system here, at global scope and ahead of the first
// table.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// Children are numbered from 0 in the order they are added, and the tests use those numbers as
// indexes in setAbsent(), tally() and the expected orders. No turn has begun yet, so a test calls
// passOn() before it records anything.
ClassSession classOf(int count)
{
    ClassSession session;
    for (int i = 0; i < count; ++i)
        session.add(Child{"child " + std::to_string(i), i % 3, -1, false});
    return session;
}

// The child in the result is 0 whoever is playing: record() has to put in the child whose turn it
// is, which eachTurnAddsToItsOwnChildOnly() checks through turns().
TurnResult finished(int turns, int fewest, int bumps, bool star)
{
    return TurnResult{0, "1", true, turns, fewest, bumps, star};
}

}  // namespace

// QTest runs the private slots as tests; one whose name ends in _data fills the table for the slot
// of the same name, which then runs once for each row.
class ClassSessionTest : public QObject {
    Q_OBJECT
private slots:
    void theTurnGoesRoundThoseWhoArePresent_data();
    void theTurnGoesRoundThoseWhoArePresent();
    void noOneHasATurnWhenEveryoneIsAbsent();
    void aChildAddedMidwayComesInTheLine();
    void eachTurnAddsToItsOwnChildOnly();
    void anUnfinishedTurnCountsItsBumpsButNoMaze();
    void noTurnIsRecordedBeforeTheFirst();
    void theSequenceNamesEachTurnsMaze_data();
    void theSequenceNamesEachTurnsMaze();
    void clearingForgetsEverything();
    void csvFieldStaysOneFieldAndNoFormula_data();
    void csvFieldStaysOneFieldAndNoFormula();
};

void ClassSessionTest::theTurnGoesRoundThoseWhoArePresent_data()
{
    QTest::addColumn<int>("children");
    QTest::addColumn<std::vector<int>>("absent");
    QTest::addColumn<std::vector<int>>("order");  // the first eight turns
    QTest::newRow("all there") << 3 << std::vector<int>{} << std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1};
    // Child 1 is passed over in every round, so the line runs 0, 2 and then back to 0.
    QTest::newRow("the second away") << 3 << std::vector<int>{1} << std::vector<int>{0, 2, 0, 2, 0, 2, 0, 2};
    QTest::newRow("the first away") << 4 << std::vector<int>{0} << std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2};
    // With one child present the search for the next has to come round to the same child rather
    // than give up.
    QTest::newRow("one left") << 3 << std::vector<int>{0, 2} << std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1};
}

void ClassSessionTest::theTurnGoesRoundThoseWhoArePresent()
{
    QFETCH(int, children);
    QFETCH(std::vector<int>, absent);
    QFETCH(std::vector<int>, order);
    ClassSession session = classOf(children);
    for (int child : absent)
        session.setAbsent(child, true);
    std::vector<int> seen;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // following() looks ahead without moving the turn: it is asked first, and passOn() must
        // then give the same child. An empty answer is kept as -1, which is no child's index, so
        // it shows up as a difference in the order.
        const std::optional<int> next = session.following();
        QCOMPARE(session.passOn(), next);
        seen.push_back(next.value_or(-1));
    }
    QCOMPARE(seen, order);
}

void ClassSessionTest::noOneHasATurnWhenEveryoneIsAbsent()
{
    ClassSession session = classOf(2);
    // Child 0 gets a turn first, so that the checks below show passOn() taking that turn away once
    // nobody is present, and not just a session that never began.
    QCOMPARE(session.passOn(), std::optional<int>(0));
    session.setAbsent(0, true);
    session.setAbsent(1, true);
    QCOMPARE(session.passOn(), std::nullopt);
    QCOMPARE(session.current(), std::nullopt);
    QCOMPARE(ClassSession().passOn(), std::nullopt);
}

void ClassSessionTest::aChildAddedMidwayComesInTheLine()
{
    ClassSession session = classOf(2);
    session.passOn();  // 0
    session.passOn();  // 1
    // add() gives back the new child's index. The turn stands at child 1, the last of the line
    // until now, so the newcomer is next and only then does the line return to 0.
    QCOMPARE(session.add(Child{"late", 0, -1, false}), 2);
    QCOMPARE(session.passOn(), std::optional<int>(2));
    QCOMPARE(session.passOn(), std::optional<int>(0));
}

void ClassSessionTest::eachTurnAddsToItsOwnChildOnly()
{
    ClassSession session = classOf(3);
    session.passOn();
    // Four turns among three children fall to 0, 1, 2 and 0 again. Child 0 therefore gathers the
    // first and the last result: 10 + 12 = 22 turns against a fewest of 10 + 10 = 20, with one
    // star.
    for (const TurnResult &result : {finished(10, 10, 0, true), finished(14, 11, 2, false), finished(16, 16, 1, false),
                                     finished(12, 10, 0, false)}) {
        QVERIFY(session.record(result));
        session.passOn();
    }

    const rules::Tally first = session.tally(0);
    QCOMPARE(first.mazes, 2);
    QCOMPARE(first.turns, 22);
    QCOMPARE(first.fewest, 20);
    QCOMPARE(first.bumps, 0);
    QCOMPARE(first.stars, 1);
    const rules::Tally second = session.tally(1);
    QCOMPARE(second.mazes, 1);
    QCOMPARE(second.turns, 14);
    QCOMPARE(second.fewest, 11);
    QCOMPARE(second.bumps, 2);
    QCOMPARE(second.stars, 0);
    QCOMPARE(session.tally(2).turns, 16);
    QCOMPARE(session.turns().size(), std::size_t(4));
    QCOMPARE(session.turns().at(1).child, 1);
    QCOMPARE(session.turns().at(3).child, 0);
}

void ClassSessionTest::anUnfinishedTurnCountsItsBumpsButNoMaze()
{
    ClassSession session = classOf(1);
    session.passOn();
    // The 3 turns made in a maze that was not finished stay out of the tally, as does its fewest
    // of 10; the 2 bumps and the turn at the board itself still count.
    QVERIFY(session.record(TurnResult{0, "1", false, 3, 10, 2, false}));
    const rules::Tally tally = session.tally(0);
    QCOMPARE(tally.mazes, 0);
    QCOMPARE(tally.turnsTaken, 1);
    QCOMPARE(tally.turns, 0);
    QCOMPARE(tally.bumps, 2);
}

void ClassSessionTest::noTurnIsRecordedBeforeTheFirst()
{
    ClassSession session = classOf(2);
    // Nobody has the turn before the first passOn(), so record() answers false and leaves both the
    // list of turns and the tallies as they were.
    QVERIFY(!session.record(finished(10, 10, 0, true)));
    QVERIFY(session.turns().empty());
    QCOMPARE(session.tally(0).turnsTaken, 0);
}

void ClassSessionTest::theSequenceNamesEachTurnsMaze_data()
{
    // The enum travels as an int, which needs no meta-type declaration, and is cast back in the
    // test.
    QTest::addColumn<int>("sequence");
    QTest::addColumn<std::string>("value");
    QTest::addColumn<std::vector<std::string>>("mazes");  // two children, three rounds: 0 1 0 1 0 1
    // Here the maze follows the child's own round: both children play 1 before either plays 2.
    QTest::newRow("the three mazes") << int(Sequence::ThreeMazes) << std::string()
                                     << std::vector<std::string>{"1", "1", "2", "2", "3", "3"};
    QTest::newRow("tutti al 4711") << int(Sequence::OneNumber) << std::string("4711")
                                   << std::vector<std::string>{"4711", "4711", "4711", "4711", "4711", "4711"};
    QTest::newRow("a teacher's file") << int(Sequence::TeacherFile) << std::string("/a/b c.txt")
                                      << std::vector<std::string>(6, "/a/b c.txt");
    // The number goes up with each turn of the class, not with each child's round, so the two
    // children never get the same maze: 20 and 21, then 22 and 23.
    QTest::newRow("a new maze each time") << int(Sequence::NextNew) << std::string("20")
                                          << std::vector<std::string>{"20", "21", "22", "23", "24", "25"};
}

void ClassSessionTest::theSequenceNamesEachTurnsMaze()
{
    QFETCH(int, sequence);
    QFETCH(std::string, value);
    QFETCH(std::vector<std::string>, mazes);
    ClassSession session = classOf(2);
    session.setSequence(static_cast<Sequence>(sequence), value);
    std::vector<std::string> seen;
    std::optional<int> child = session.passOn();
    for (std::size_t i = 0; i < mazes.size(); ++i) {
        // The maze is asked for before the turn is recorded, as in play. Both children are
        // present, so passOn() has a child to give and child can be dereferenced.
        seen.push_back(session.nextMaze(*child));
        session.record(finished(10, 10, 0, true));
        child = session.passOn();
    }
    QCOMPARE(seen, mazes);
}

void ClassSessionTest::clearingForgetsEverything()
{
    ClassSession session = classOf(3);
    session.passOn();
    session.record(finished(10, 10, 0, true));
    session.clear();
    QVERIFY(session.children().empty());
    QVERIFY(session.turns().empty());
    QCOMPARE(session.current(), std::nullopt);
    // The newcomer takes index 0, which belonged to a child with a recorded turn; the tally must
    // start from nothing and not inherit it.
    QCOMPARE(session.add(Child{"new", 0, -1, false}), 0);
    QCOMPARE(session.tally(0).turnsTaken, 0);
}

void ClassSessionTest::csvFieldStaysOneFieldAndNoFormula_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("field");
    // True where an apostrophe is put in front because the text begins with a character that a
    // spreadsheet may take for the start of a formula.
    QTest::addColumn<bool>("defused");
    QTest::newRow("plain") << std::string("Anna") << std::string("Anna") << false;
    QTest::newRow("accented") << std::string("Niccolò") << std::string("Niccolò") << false;
    QTest::newRow("comma") << std::string("Rossi, Anna") << std::string("\"Rossi, Anna\"") << false;
    // A quote inside the text is doubled and the whole field is then put in quotes, as CSV asks.
    QTest::newRow("quote") << std::string("Anna \"Nina\"") << std::string("\"Anna \"\"Nina\"\"\"") << false;
    QTest::newRow("line break") << std::string("An\nna") << std::string("\"An\nna\"") << false;
    QTest::newRow("semicolon") << std::string("A;B") << std::string("\"A;B\"") << false;
    QTest::newRow("equals") << std::string("=1+1") << std::string("'=1+1") << true;
    QTest::newRow("plus") << std::string("+39") << std::string("'+39") << true;
    QTest::newRow("minus") << std::string("-Ugo") << std::string("'-Ugo") << true;
    QTest::newRow("at") << std::string("@SUM(A1)") << std::string("'@SUM(A1)") << true;
    // Both rules meet: the apostrophe goes in first and the quoting wraps it, so it stands inside
    // the outer quotes, right before the equals sign.
    QTest::newRow("formula with a comma") << std::string("=HYPERLINK(\"x\",\"y\")")
                                          << std::string("\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\"") << true;
    // Just the first character decides, so an equals sign further on changes nothing.
    QTest::newRow("inner equals") << std::string("Anna=Bea") << std::string("Anna=Bea") << false;
    QTest::newRow("leading blank") << std::string(" Anna") << std::string("\" Anna\"") << false;
    QTest::newRow("empty") << std::string() << std::string() << false;
}

void ClassSessionTest::csvFieldStaysOneFieldAndNoFormula()
{
    QFETCH(std::string, text);
    QFETCH(std::string, field);
    QFETCH(bool, defused);
    QCOMPARE(rules::csvField(text), field);
    QCOMPARE(rules::csvFieldDefused(text), defused);
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include below it is
// there because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ClassSessionTest)
#include "tst_classsession.moc"
