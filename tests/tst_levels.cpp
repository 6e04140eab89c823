#include <QTest>

#include "levels/leveldefinition.h"
#include "shell/text.h"

using levels::LevelDefinition;
using levels::levelDefinition;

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
};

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
    QCOMPARE(level.numeroLivello, number);
    QCOMPARE(QString::fromLatin1(level.windowName), window);
    QCOMPARE(shell::text(level.didascaliaInizio), caption);
}

void LevelsTest::wallsAndExitLieInsideTheBoard()
{
    for (int n = 1; n <= levels::levelCount; ++n) {
        const LevelDefinition &level = levelDefinition(n);
        for (std::size_t k = 0; k < level.muri.size(); ++k) {
            const levels::Wall &w = level.muri[k];
            QCOMPARE(w.index, int(k) + 1);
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
    for (int n = 1; n <= levels::levelCount; ++n) {
        const float h = levelDefinition(n).muri[0].height;
        QCOMPARE(h, static_cast<float>(16.0 / 3.0));
        QVERIFY(h != 5.33f && h != 5.0f);
    }
    QCOMPARE(levelDefinition(1).muri[14].width, static_cast<float>(160.0 / 3.0));  // Label15
}

void LevelsTest::sharedFrameWallsAreTheSameOnEveryLevel()
{
    for (std::size_t k : {0u, 1u, 2u, 3u, 23u}) {
        const levels::RectF a = levelDefinition(1).muri[k].rect();
        for (int n = 2; n <= levels::levelCount; ++n) {
            const levels::RectF b = levelDefinition(n).muri[k].rect();
            QVERIFY(a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height);
        }
    }
}

void LevelsTest::praiseNamesTheTarget()
{
    const int targets[] = {10, 11, 16};
    for (int n = 1; n <= levels::levelCount; ++n) {
        const LevelDefinition &level = levelDefinition(n);
        QCOMPARE(level.rotazioniObiettivo, targets[n - 1]);
        QVERIFY(shell::text(level.testoBravissimo)
                    .endsWith(QStringLiteral("con solo %1 rotazioni.").arg(level.rotazioniObiettivo)));
    }
}

void LevelsTest::buttonsOfferTheOtherTwoLevelsInOrder()
{
    const QString names[] = {"Primo labirinto", "Secondo labirinto", "Terzo labirinto"};
    for (int n = 1; n <= levels::levelCount; ++n) {
        const LevelDefinition &level = levelDefinition(n);
        QVERIFY(level.destinoCommand3.level != n && level.destinoCommand2.level != n);
        QVERIFY(level.destinoCommand3.level < level.destinoCommand2.level);
        QCOMPARE(shell::text(level.destinoCommand3.caption), names[level.destinoCommand3.level - 1]);
        QCOMPARE(shell::text(level.destinoCommand2.caption), names[level.destinoCommand2.level - 1]);
    }
}

void LevelsTest::level1ResetTitleHasTheSecondBlank()
{
    const QString build = shell::text(levelDefinition(1).titoloIniziale);
    const QString reset = shell::text(levelDefinition(1).titoloAggiorna);
    QVERIFY(build.endsWith(QStringLiteral("si esaurir\u00e0!")));
    QCOMPARE(reset, QString(build).replace(QStringLiteral("all'uscita! "), QStringLiteral("all'uscita!  ")));
    QVERIFY(reset != build);
    QCOMPARE(shell::text(levelDefinition(2).titoloAggiorna), shell::text(levelDefinition(2).titoloIniziale));
    QVERIFY(!shell::text(levelDefinition(2).titoloIniziale).contains(QStringLiteral("pazienza")));
}

QTEST_APPLESS_MAIN(LevelsTest)
#include "tst_levels.moc"
