/*
 * Compares the game's tables of levels, texts and animals with values written out a second time
 * here, so that a slip in a table shows up as a failed row. The loops go through the levels by
 * place, turn the place into a maze number with fixedMazeNumber and fetch the definition with
 * levelDefinition. A definition holds its texts as ids, which window::text turns into words. The
 * tests share no state, so their order does not matter, but the expected words are Italian and
 * nothing here sets a language, so Italian must be the one in force at the start.
 */
#include <QRegularExpression>
#include <QSize>
#include <QTest>
#include <optional>

#include "levels/board.h"
#include "levels/leveldefinition.h"
#include "levels/texts.h"
#include "window/form/text.h"

using levels::LevelDefinition;
using levels::levelDefinition;

// Qt Test runs the private slots in the order declared. A slot ending in _data is no test itself:
// it fills the rows for the slot it is named after, which then runs once per row. A new test has
// to be declared here as well as defined, or it is not run.
class LevelsTest : public QObject {
    Q_OBJECT
private slots:
    void lookupByNumber_data();
    void lookupByNumber();
    void wallsAndExitLieInsideTheBoard();
    void thirdsAreTheNearestFloatOfTheFraction();
    void sharedFrameWallsAreTheSameOnEveryLevel();
    void praiseNamesTheTarget();
    void buttonsOfferTheOtherTwoLevelsInOrder();
    void level1ResetTitleHasTheSecondBlank();
    void boardNumbersAndMarkerStart();
    void everyTextIsShownAsWritten_data();
    void everyTextIsShownAsWritten();
    void spokenFormsAreWordsWithAClip();
    void eachAnimalHasItsPictureNamesAndModel_data();
    void eachAnimalHasItsPictureNamesAndModel();
    void fixedMazeNumbersStayOutOfTheGeneratedOnes_data();
    void fixedMazeNumbersStayOutOfTheGeneratedOnes();
};

// The window names do not follow the level numbers: level 1 is frmlab2, level 2 frmlab3 and level
// 3 frmlab1. Deriving one from the other would open the wrong entry.
void LevelsTest::lookupByNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("first") << 1 << "frmlab2" << "Primo labirinto di GIROSFERA";
    QTest::newRow("second") << 2 << "frmlab3" << "Secondo labirinto di GIROSFERA";
    QTest::newRow("third") << 3 << "frmlab1" << "Terzo labirinto di GIROSFERA";
}

void LevelsTest::lookupByNumber()
{
    QFETCH(int, number);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    const LevelDefinition &level = levelDefinition(number);
    // The definition carries its own number, so a table whose entries were put in another order
    // fails here even if the texts look plausible.
    QCOMPARE(level.numeroLivello, number);
    QCOMPARE(QString::fromLatin1(level.windowName), window);
    QCOMPARE(window::text(level.didascaliaInizio), caption);
}

// Wall numbers and places are both checked: index counts from 1 while muri counts from 0, so
// muri[0] has to be wall 1, muri[1] wall 2, and so on without a gap.
void LevelsTest::wallsAndExitLieInsideTheBoard()
{
    for (int n = 1; n <= static_cast<int>(levels::allLevels().size()); ++n) {
        // levelDefinition wants a maze number, not a place in the list. The two agree for places 1
        // to 3 but part at 4, whose number is 1000004, so the loop converts first.
        const LevelDefinition &level = levelDefinition(levels::fixedMazeNumber(n));
        for (std::size_t k = 0; k < level.muri.size(); ++k) {
            const levels::Wall &w = level.muri[k];
            QCOMPARE(w.index, int(k) + 1);
            // The right and bottom edges may fall exactly on 377 and 489, the board's width and
            // height: an edge there still lies inside. The message names the level and wall, which
            // the bare condition would not show.
            QVERIFY2(w.left >= 0 && w.top >= 0 && w.rect().right() <= 377 && w.rect().bottom() <= 489,
                     qPrintable(QStringLiteral("level %1 wall %2").arg(n).arg(w.index)));
            QVERIFY(w.width > 0 && w.height > 0);
        }
        QVERIFY(level.zonaUscita.right() <= 377 && level.zonaUscita.bottom() <= 489);
    }
}

void LevelsTest::thirdsAreTheNearestFloatOfTheFraction()
{
    // Label1 is 5 1/3 high on every level: never rounded to 5 or 5.33.
    for (int n = 1; n <= static_cast<int>(levels::allLevels().size()); ++n) {
        // 16/3 is 5.33333. QCOMPARE on floats lets through a relative difference of about 1 in
        // 100,000, here some 0.00005, so a height of 5.33, which is 0.0033 off, already fails the
        // first check; the second spells out the two roundings to keep out.
        const float h = levelDefinition(levels::fixedMazeNumber(n)).muri[0].height;
        QCOMPARE(h, static_cast<float>(16.0 / 3.0));
        QVERIFY(h != 5.33f && h != 5.0f);
    }
    // muri[14] is wall 15. 160/3 is 53.3333, divided in double and narrowed to float once, as for
    // the heights above.
    QCOMPARE(levelDefinition(1).muri[14].width, static_cast<float>(160.0 / 3.0));  // Label15
}

void LevelsTest::sharedFrameWallsAreTheSameOnEveryLevel()
{
    // Positions counted from 0, so these are walls 1 to 4 and 24. Level 1 is the reference and the
    // inner loop starts at 2.
    for (std::size_t k : {0u, 1u, 2u, 3u, 23u}) {
        const levels::RectF a = levelDefinition(1).muri[k].rect();
        for (int n = 2; n <= static_cast<int>(levels::allLevels().size()); ++n) {
            const levels::RectF b = levelDefinition(levels::fixedMazeNumber(n)).muri[k].rect();
            // Plain == on the floats, with none of QCOMPARE's tolerance: the frame must be the
            // same number for number, not just nearly.
            QVERIFY(a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height);
        }
    }
}

void LevelsTest::praiseNamesTheTarget()
{
    // One target per level, in the order of allLevels(), read as targets[n - 1]. A level added to
    // the table needs its number added here too, and likewise in the other arrays indexed this
    // way.
    const int targets[] = {10, 11, 16};
    for (int n = 1; n <= static_cast<int>(levels::allLevels().size()); ++n) {
        const LevelDefinition &level = levelDefinition(levels::fixedMazeNumber(n));
        QCOMPARE(level.rotazioniObiettivo, targets[n - 1]);
        // Ties the words to the number: the praise of level 1, with the target 10, must end in
        // "con solo 10 rotazioni." Changing a target without its text fails here.
        QVERIFY(window::text(level.testoBravissimo)
                    .endsWith(QStringLiteral("con solo %1 rotazioni.").arg(level.rotazioniObiettivo)));
    }
}

// Of the two other levels, Command3 leads to the lower and Command2 to the higher: from level 1 to
// 2 and 3, from level 2 to 1 and 3, from level 3 to 1 and 2.
void LevelsTest::buttonsOfferTheOtherTwoLevelsInOrder()
{
    const QString names[] = {"Primo labirinto", "Secondo labirinto", "Terzo labirinto"};
    for (int n = 1; n <= static_cast<int>(levels::allLevels().size()); ++n) {
        const LevelDefinition &level = levelDefinition(levels::fixedMazeNumber(n));
        QVERIFY(level.destinoCommand3.level != n && level.destinoCommand2.level != n);
        QVERIFY(level.destinoCommand3.level < level.destinoCommand2.level);
        // Looked up by the level the button leads to, not by the level being tested, so that
        // caption and destination cannot drift apart.
        QCOMPARE(window::text(level.destinoCommand3.caption), names[level.destinoCommand3.level - 1]);
        QCOMPARE(window::text(level.destinoCommand2.caption), names[level.destinoCommand2.level - 1]);
    }
}

// Level 1 has two titles that differ by a single blank after "all'uscita!". The difference is
// deliberate test data: tidying the second blank away in the text table breaks this test.
void LevelsTest::level1ResetTitleHasTheSecondBlank()
{
    const QString build = window::text(levelDefinition(1).titoloIniziale);
    const QString reset = window::text(levelDefinition(1).titoloAggiorna);
    QVERIFY(build.endsWith(QStringLiteral("si esaurir\u00e0!")));
    // replace() changes the string in place, so it works on a copy of build and leaves the
    // original for the next check.
    QCOMPARE(reset, QString(build).replace(QStringLiteral("all'uscita! "), QStringLiteral("all'uscita!  ")));
    // Had the phrase not been found, replace() would have changed nothing and two equal titles
    // would have passed above. This line rules that out.
    QVERIFY(reset != build);
    // Level 2 has no such second form, and its title lacks the sentence about patience that level
    // 1's ends with.
    QCOMPARE(window::text(levelDefinition(2).titoloAggiorna), window::text(levelDefinition(2).titoloIniziale));
    QVERIFY(!window::text(levelDefinition(2).titoloIniziale).contains(QStringLiteral("pazienza")));
}

void LevelsTest::boardNumbersAndMarkerStart()
{
    QCOMPARE(levels::windowWidth, 690);
    QCOMPARE(levels::windowHeight, 527);
    QCOMPARE(levels::boardWidth, 377);
    QCOMPARE(levels::boardHeight, 489);
    QCOMPARE(levels::gridStep, 20);
    // Both limits are the last multiple of the 20 pixel step that fits the board: 18 steps make
    // 360 within 377, and 24 steps make 480 within 489.
    QCOMPARE(levels::gridLimit(levels::boardWidth), 360);
    QCOMPARE(levels::gridLimit(levels::boardHeight), 480);
    // Levels 1 and 3 share a start and level 2 has its own. The form test expects its pen controls
    // at these same points, so a change here has to be made there too.
    const levels::PointF starts[] = {{337, 449}, {216, 256}, {337, 449}};
    for (int n = 1; n <= static_cast<int>(levels::allLevels().size()); ++n)
        QVERIFY(levels::markerStart(levelDefinition(levels::fixedMazeNumber(n))) == starts[n - 1]);
}

void LevelsTest::everyTextIsShownAsWritten_data()
{
    using levels::TextId;
    // The column types must be the very types QFETCH asks for below, and a row streams its values
    // in the order of the columns.
    QTest::addColumn<TextId>("id");
    QTest::addColumn<QString>("shown");
    // One sentence serves the three praises, with %1 filled in per row by 10, 11 and 16, the same
    // numbers as the targets above.
    const QString praise = QStringLiteral(
        "BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli "
        "il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con "
        "solo %1 rotazioni.");
    QTest::newRow("first instructions")
        << TextId::InstructionsFirst
        << QStringLiteral("Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse "
                          "la manina e vai fino all'uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si "
                          "esaurirà!");
    QTest::newRow("first instructions again")
        << TextId::InstructionsFirstAgain
        << QStringLiteral("Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse "
                          "la manina e vai fino all'uscita!  Se vai a sbattere troppe volte la pazienza di Brumilla si "
                          "esaurirà!");
    QTest::newRow("second instructions")
        << TextId::InstructionsSecond
        << QStringLiteral("Traccia la strada al coniglio Tappo che non sa uscire dal labirinto! Aggancia con il mouse "
                          "la manina e vai fino all'uscita!");
    QTest::newRow("third instructions")
        << TextId::InstructionsThird
        << QStringLiteral("Traccia la strada alla tartaruga Gigia che non sa uscire dal labirinto! Aggancia con il "
                          "mouse la manina e vai fino all'uscita! Se vai a sbattere troppe volte la pazienza di "
                          "Brumilla si esaurirà!");
    QTest::newRow("first praise") << TextId::PraiseFirst << praise.arg(10);
    QTest::newRow("second praise") << TextId::PraiseSecond << praise.arg(11);
    QTest::newRow("third praise") << TextId::PraiseThird << praise.arg(16);
    QTest::newRow("wall") << TextId::WallBurnt << QStringLiteral("BRRRR! hai bruciato!");
    QTest::newRow("off the board") << TextId::OffBoard << QStringLiteral("Non uscire dalla lavagna!");
    QTest::newRow("must turn") << TextId::MustTurn << QStringLiteral("qui devi ruotare!");
    // The comparison is exact, so the stray marks count: the "7!" here, the blank at the end of
    // the next row and the blanks at the start of " - (orario)" and around " - di ".
    QTest::newRow("must turn, wall 7") << TextId::MustTurnSeven << QStringLiteral("qui devi ruotare!7!");
    QTest::newRow("must turn, walls 17+") << TextId::MustTurnTrailing << QStringLiteral("qui devi ruotare! ");
    QTest::newRow("praised")
        << TextId::ResultPraised
        << QStringLiteral("GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME");
    QTest::newRow("try fewer")
        << TextId::ResultTryFewer
        << QStringLiteral("GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!");
    QTest::newRow("level 1") << TextId::LevelFirst << QStringLiteral("Primo labirinto");
    QTest::newRow("level 2") << TextId::LevelSecond << QStringLiteral("Secondo labirinto");
    QTest::newRow("level 3") << TextId::LevelThird << QStringLiteral("Terzo labirinto");
    QTest::newRow("caption 1") << TextId::CaptionFirst << QStringLiteral("Primo labirinto di GIROSFERA");
    QTest::newRow("caption 2") << TextId::CaptionSecond << QStringLiteral("Secondo labirinto di GIROSFERA");
    QTest::newRow("caption 3") << TextId::CaptionThird << QStringLiteral("Terzo labirinto di GIROSFERA");
    QTest::newRow("AGGIORNA") << TextId::Reset << QStringLiteral("AGGIORNA");
    QTest::newRow("ESCI") << TextId::Quit << QStringLiteral("ESCI");
    QTest::newRow("AVANZA") << TextId::Forward << QStringLiteral("AVANZA");
    QTest::newRow("RUOTA") << TextId::Turn << QStringLiteral("RUOTA");
    QTest::newRow("meter") << TextId::PatienceMeter << QStringLiteral("PAZIENZA DI BRUMILLA");
    QTest::newRow("counter") << TextId::CounterCaption << QStringLiteral("Sei alla rotazione numero");
    QTest::newRow("panel") << TextId::RotationPanel << QStringLiteral("Scegli il verso di rotazione");
    QTest::newRow("panel hint") << TextId::PanelHint << QStringLiteral("Poi premi il pulsante");
    QTest::newRow("clockwise") << TextId::Clockwise << QStringLiteral(" - (orario)");
    QTest::newRow("counter-clockwise") << TextId::CounterClockwise << QStringLiteral("+ (antiorario)");
    QTest::newRow("site") << TextId::SiteCaption << QStringLiteral("Tutte le informazioni sul sito");
    QTest::newRow("title") << TextId::ApplicationTitle << QStringLiteral("Labirinti di GIROSFERA");
    QTest::newRow("by") << TextId::CaptionBy << QStringLiteral(" - di ");
    QTest::newRow("credit") << TextId::AuthorsCredit << QStringLiteral("Brumilla e i suoi amici");
}

void LevelsTest::everyTextIsShownAsWritten()
{
    QFETCH(levels::TextId, id);
    QFETCH(QString, shown);
    // The table's strings are UTF-8, where the à of "esaurirà" takes two bytes; read as Latin-1 it
    // would become two characters and the comparison would fail.
    QCOMPARE(QString::fromUtf8(levels::shown(id)), shown);
}

void LevelsTest::spokenFormsAreWordsWithAClip()
{
    // What a voice would read out as letters or symbols: capitals, doubled marks, "mouse".
    const QRegularExpression unreadable(QStringLiteral("\\b[A-Z]{2,}\\b|!!|\\bmouse\\b|[()+]"));
    for (const levels::Text &t : levels::allTexts()) {
        // A spoken form and its clip come together or not at all; the loop then skips the texts
        // that have neither.
        QCOMPARE(t.spoken == nullptr, t.clip == nullptr);
        if (!t.spoken)
            continue;
        const QString spoken = QString::fromUtf8(t.spoken);
        // A lone capital at the start of a word passes, since the pattern wants two or more
        // capitals making up a whole word: "Brumilla" is fine, "AVANZA" is not. The text itself is
        // the failure message.
        QVERIFY2(!unreadable.match(spoken).hasMatch(), t.spoken);
        // Lower-case letters, digits and hyphens are the whole alphabet of a clip's name, so it
        // can hold no blank, accent, dot or slash.
        QVERIFY2(!QString::fromUtf8(t.clip).contains(QRegularExpression(QStringLiteral("[^a-z0-9-]"))), t.clip);
    }
}

void LevelsTest::eachAnimalHasItsPictureNamesAndModel_data()
{
    QTest::addColumn<levels::Animal>("animal");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("guideStart");
    // Doubles as a level number: the test looks up the level of this number and expects the same
    // animal in it.
    QTest::addColumn<int>("model");
    QTest::newRow("dog") << levels::Animal::Dog << "dog" << QSize(33, 33) << "Il cagnolino"
                         << "Adesso guida il cagnolino: premi Avanza!" << 1;
    QTest::newRow("rabbit") << levels::Animal::Rabbit << "rabbit" << QSize(29, 46) << "Il coniglio"
                            << "Adesso guida il coniglio: premi Avanza!" << 2;
    QTest::newRow("turtle") << levels::Animal::Turtle << "turtle" << QSize(36, 24) << "La tartaruga"
                            << "Adesso guida la tartaruga: premi Avanza!" << 3;
}

void LevelsTest::eachAnimalHasItsPictureNamesAndModel()
{
    QFETCH(levels::Animal, animal);
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(QString, name);
    QFETCH(QString, guideStart);
    QFETCH(int, model);
    const levels::AnimalFacts &facts = levels::animalFacts(animal);
    // The entry must name the animal it was asked for, which catches a facts table in another
    // order than the enum.
    QCOMPARE(facts.animal, animal);
    QCOMPARE(QString::fromLatin1(facts.picture), picture);
    QCOMPARE(QSize(facts.width, facts.height), size);
    QCOMPARE(window::text(facts.name), name);
    QCOMPARE(window::text(facts.guideStart), guideStart);
    QCOMPARE(facts.model, model);
    QCOMPARE(levelDefinition(model).immagineAnimale, animal);
}

// Places 1 to 3 keep their own number. From place 4 on, a million is added, so that 4 gives
// 1000004 and 10 gives 1000010, past the range of the generated mazes.
void LevelsTest::fixedMazeNumbersStayOutOfTheGeneratedOnes_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("number");
    QTest::newRow("first") << 1 << 1;
    QTest::newRow("third") << 3 << 3;
    QTest::newRow("fourth, past 999999") << 4 << 1000004;
    QTest::newRow("tenth") << 10 << 1000010;
}

void LevelsTest::fixedMazeNumbersStayOutOfTheGeneratedOnes()
{
    QFETCH(int, place);
    QFETCH(int, number);
    QCOMPARE(levels::fixedMazeNumber(place), number);
    QVERIFY(!levels::isGeneratedNumber(number));
    // Not about the row: 4 and 999999 are the two ends of the generated range and 4711 lies inside
    // it, so the numbers 1 to 3 and those past 999999 stay free for fixed mazes.
    QVERIFY(levels::isGeneratedNumber(4) && levels::isGeneratedNumber(4711) && levels::isGeneratedNumber(999999));
}

// Runs without an application object, which is enough as long as no test here makes a widget. The
// .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(LevelsTest)
#include "tst_levels.moc"
