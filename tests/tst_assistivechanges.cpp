// What assistive tools hear of the game's changes and what their actions do, through Qt's own
// accessibility interfaces and an installed update handler: the status texts, the patience bar,
// the turtle's steps, the hand's description, and the actions of the bar, the link and the hand.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "assistivetool.h"
#include "formdriver.h"
#include "levels/product.h"
#include "levels/texts.h"
#include "mazedriver.h"
#include "platform/drawingboard.h"
#include "turtlesearch.h"
#include "windowfixture.h"
#include "window/end/bestrun.h"
#include "window/end/ending.h"
#include "window/end/programstrip.h"
#include "window/end/turntally.h"
#include "window/form/controls.h"
#include "window/form/mazeform.h"
#include "window/form/soundswitch.h"
#include "window/mazewindow.h"

using assistive::announcedTimes;
using assistive::takeTold;
using window::MazeForm;

Q_DECLARE_METATYPE(levels::Language)

namespace {

QAccessibleInterface *accessible(QObject *o) { return QAccessible::queryAccessibleInterface(o); }
QString nameOf(QObject *o) { return accessible(o)->text(QAccessible::Name); }
QString descriptionOf(QObject *o) { return accessible(o)->text(QAccessible::Description); }

}  // namespace

class AssistiveChangesTest : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        assistive::startRecording();
        assistive::setListening(true);
    }
    void cleanupTestCase()
    {
        assistive::setListening(false);
        assistive::stopRecording();
    }
    void init() { assistive::forgetTold(); }
    void cleanup()
    {
        levels::setLanguage(levels::Language::Italian);
        closeWindow();
        forgetDesktop();
    }

    void statusTextsTellEveryChange()
    {
        MazeForm &f = open(1);
        assistive::forgetTold();
        f.cmdSound->setFocus(Qt::TabFocusReason);
        maze::traceToExit(f);
        QVERIFY(nameOf(f.lblTitolo).startsWith(QStringLiteral("BRAVISSIMO! Ora ripeti")));
        // Announced once, whatever has the focus, and the focus stays where it was.
        QCOMPARE(announcedTimes(f.lblTitolo->text()), 1);
        QCOMPARE(QApplication::focusWidget(), f.cmdSound);
        QVERIFY(takeTold(QAccessible::NameChanged, f.lblTitolo) >= 1);
        drive::click(f.cmdRuota);
        QCOMPARE(nameOf(f.lblConta), QStringLiteral("Sei alla rotazione numero 1"));
        QTRY_COMPARE(announcedTimes(QStringLiteral("Sei alla rotazione numero 1")), 1);
        QVERIFY(takeTold(QAccessible::NameChanged, f.lblConta) >= 1);
        drive::click(f.cmdGomma);
        maze::traceToExit(f);
        const auto route = search::routeWithRotations(f.level(), f.level().rotazioniObiettivo);
        QVERIFY(route);
        for (search::Move move : route->moves)
            search::play(f, move);
        QCOMPARE(nameOf(f.lblTitolo),
                 QStringLiteral("GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME"));
        QCOMPARE(announcedTimes(f.lblTitolo->text()), 1);
        QVERIFY(takeTold(QAccessible::NameChanged, f.lblTitolo) >= 1);
    }

    void aBumpTellsThePatienceLeft()
    {
        MazeForm &f = open(1);
        QLabel *wall = nullptr;
        for (QLabel *w : f.muri)
            if (!wall && f.Picture1->childAt(w->geometry().center()) == w)
                wall = w;
        QVERIFY(wall);
        assistive::forgetTold();
        drive::drag(&f, drive::centre(f.Image1), {drive::centre(wall)});
        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY(f.Shape2->area().height < f.level().barraPazienza.height);
        // A bump takes 10 pixels off the bar; it empties on a bump with less than 10 left.
        const int left = static_cast<int>((f.level().barraPazienza.height - 10) / 10);
        QVERIFY(left > 1);
        QTRY_COMPARE(announcedTimes(QStringLiteral("La pazienza di Brumilla regge ancora %1 urti").arg(left)), 1);
        QCOMPARE(nameOf(f.Shape2), QStringLiteral("Pazienza di Brumilla: regge ancora %1 urti").arg(left));
    }

    void whereAmITellsTheWayLeft_data()
    {
        QTest::addColumn<levels::Language>("language");
        QTest::addColumn<QString>("words");
        // The pen starts at (337, 449): column (337 - 17) / 20 + 1, row (449 - 29) / 20 + 1.
        QTest::newRow("it") << levels::Language::Italian
                            << "Tartaruga rivolta verso l'alto. Riga 22, colonna 17. Nessun muro davanti n\u00e9 ai lati. "
                               "All'uscita mancano 60 passi lungo la strada migliore con 10 rotazioni.";
        // The maze is not mirrored: the column is counted from the left, and said so.
        QTest::newRow("ar") << levels::Language::Arabic
                            << QString::fromUtf8("السلحفاة مُتَّجِهَةٌ إلى الأعلى. الصف 22 من الأعلى، العمود 17 من اليسار. "
                                                 "لا جدار أمامها ولا على جانبيها. بَقِيَتْ 60 خطوة حتى المَخْرَج في أفضل طريق بـ10 دورات.");
        // Chinese sentences end in the full-width stop, with no space after it.
        QTest::newRow("zh") << levels::Language::Chinese
                            << QString::fromUtf8("乌龟朝上。第22排，第17列。前面和两边都没有墙。沿着最好的路，离出口还有60步，要转10次弯。");
    }

    // W, whatever has the focus: the turtle's heading, cell and walls, and the way left along the
    // best route, its fewest turns first (the first maze's: 10 turns and 60 steps from the start).
    void whereAmITellsTheWayLeft()
    {
        QFETCH(levels::Language, language);
        QFETCH(QString, words);
        levels::setLanguage(language);
        MazeForm &f = open(1);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        maze::traceToExit(f);
        f.cmdSound->setFocus(Qt::TabFocusReason);
        assistive::forgetTold();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
        QCOMPARE(announcedTimes(words), 1);
        QCOMPARE(QApplication::focusWidget(), f.cmdSound);
    }

    void whereAmIInADeadEnd_data()
    {
        QTest::addColumn<levels::Language>("language");
        QTest::addColumn<QString>("words");
        QTest::newRow("it") << levels::Language::Italian
                            << "Tartaruga rivolta verso l'alto. Riga 13, colonna 18. Muro davanti, muro a sinistra, muro a destra. "
                               "Da qui nessuna strada porta all'uscita senza toccare i muri.";
        // The walls in a list with the comma of the language's script.
        QTest::newRow("ar") << levels::Language::Arabic
                            << QString::fromUtf8("السلحفاة مُتَّجِهَةٌ إلى الأعلى. الصف 13 من الأعلى، العمود 18 من اليسار. "
                                                 "جدار أمامها، جدار على يسارها، جدار على يمينها. "
                                                 "من هنا لا يُوجَدُ طريق إلى المَخْرَج دون أَنْ تَلْمِسَ الجُدْران.");
        QTest::newRow("zh") << levels::Language::Chinese
                            << QString::fromUtf8("乌龟朝上。第13排，第18列。前面有墙，左边有墙，右边有墙。从这里没有不碰墙就能走到出口的路。");
    }

    // The first maze's right-hand corridor, from the start one step right and nine up, ends in
    // row 13 with walls on three sides and no clean way back.
    void whereAmIInADeadEnd()
    {
        QFETCH(levels::Language, language);
        QFETCH(QString, words);
        levels::setLanguage(language);
        MazeForm &f = open(1);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        maze::traceToExit(f);
        drive::click(f.cmdRuota);
        drive::click(f.Command1);
        f.optAntiorario->click();
        drive::click(f.cmdRuota);
        for (int step = 0; step < 9; ++step)
            drive::click(f.Command1);
        f.cmdSound->setFocus(Qt::TabFocusReason);
        assistive::forgetTold();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
        QCOMPARE(announcedTimes(words), 1);
    }

    void whereAmITellsTheHandsPlace_data()
    {
        QTest::addColumn<levels::Language>("language");
        QTest::addColumn<QString>("words");
        // The hand's picture, 32 pixels wide, stands at (312, 448): its middle (328, 464) is in
        // row 23, column 17, and the grid's node nearest it is the pen's start, 60 steps from the
        // exit.
        QTest::newRow("it") << levels::Language::Italian
                            << "Manina con la matita. Riga 23, colonna 17. All'uscita mancano 60 passi lungo la strada migliore.";
        QTest::newRow("zh") << levels::Language::Chinese
                            << QString::fromUtf8("拿着铅笔的小手。第23排，第17列。沿着最好的路，离出口还有60步。");
    }

    // W before the hand has moved, in the tracing phase: where the hand's picture is.
    void whereAmITellsTheHandsPlace()
    {
        QFETCH(levels::Language, language);
        QFETCH(QString, words);
        levels::setLanguage(language);
        MazeForm &f = open(1);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.cmdSound->setFocus(Qt::TabFocusReason);
        assistive::forgetTold();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
        QCOMPARE(announcedTimes(words), 1);
    }

    // One turtle on the board, the marker of its heading, described by where it is along the best
    // way (not in a straight line), and its action says what W says.
    void theTurtleTellsWhereItIs()
    {
        MazeForm &f = open(1);
        maze::traceToExit(f);
        QAccessibleInterface *board = accessible(f.Picture1);
        const auto markersInTree = [&] {
            QList<QObject *> found;
            for (int i = 0; i < board->childCount(); ++i)
                if (std::find(f.img.begin(), f.img.end(), board->child(i)->object()) != f.img.end())
                    found << board->child(i)->object();
            return found;
        };
        QCOMPARE(markersInTree(), QList<QObject *>{f.img[0]});
        const QString start = QStringLiteral("Tartaruga rivolta verso l'alto. Riga 22, colonna 17. Nessun muro davanti "
                                             "né ai lati. All'uscita mancano 60 passi lungo la strada migliore con 10 "
                                             "rotazioni.");
        QCOMPARE(descriptionOf(f.img[0]), start);
        QAccessibleActionInterface *marker = accessible(f.img[0])->actionInterface();
        QVERIFY(marker);
        QCOMPARE(marker->actionNames().value(0), QStringLiteral("Dove sono"));
        assistive::forgetTold();
        marker->doAction(QStringLiteral("Dove sono"));
        QCOMPARE(announcedTimes(start), 1);

        // A step: told as a change, the row one less. A turn: the other marker, alone in the tree.
        drive::click(f.Command1);
        QCOMPARE(f.yPenna, 429);
        QVERIFY(takeTold(QAccessible::DescriptionChanged, f.img[0]) >= 1);
        QVERIFY2(descriptionOf(f.img[0]).startsWith(QStringLiteral("Tartaruga rivolta verso l'alto. Riga 21, colonna 17.")),
                 qPrintable(descriptionOf(f.img[0])));
        drive::click(f.cmdRuota);
        QCOMPARE(markersInTree(), QList<QObject *>{f.img[2]});
        QVERIFY2(descriptionOf(f.img[2]).startsWith(QStringLiteral("Tartaruga rivolta verso destra. Riga 21, colonna 17.")),
                 qPrintable(descriptionOf(f.img[2])));
    }

    // The hand's "Dove sono" while it is to be carried: what W says of it.
    void theHandTellsWhereItIs()
    {
        MazeForm &f = open(1);
        QAccessibleActionInterface *hand = accessible(f.Image1)->actionInterface();
        QVERIFY(hand->actionNames().contains(QStringLiteral("Dove sono")));
        assistive::forgetTold();
        hand->doAction(QStringLiteral("Dove sono"));
        const QList<assistive::Told> &told = assistive::told();
        QCOMPARE(std::count_if(told.begin(), told.end(), [](const assistive::Told &t) {
                     return t.announced.startsWith(QStringLiteral("Manina con la matita. Riga ")) &&
                            t.announced.contains(QStringLiteral("lungo la strada migliore"));
                 }),
                 1);
        QVERIFY(!f.drag().isActive());  // told, not picked up
    }

    // The end read: the child's program a list of its cards in words, the tally with its numbers,
    // and Guarda told as it starts, at each of its turns and as it ends.
    void theEndIsRead()
    {
        MazeForm &f = open(1);
        maze::traceToExit(f);
        const int fewest = f.level().rotazioniObiettivo;
        const auto route = search::routeWithRotations(f.level(), fewest + 2, search::Bumps::Allowed);
        QVERIFY(route);
        for (search::Move move : route->moves)
            search::play(f, move);
        QCOMPARE(f.phase(), window::Phase::Finished);
        // The cards, written out from the moves: a run of steps is one card.
        const std::vector<search::Move> &moves = route->moves;
        QStringList cards;
        for (std::size_t i = 0; i < moves.size();) {
            const int place = static_cast<int>(cards.size()) + 1;
            if (moves[i] != search::Move::Forward) {
                cards << QStringLiteral("%1: gira a %2 una volta")
                             .arg(place)
                             .arg(moves[i] == search::Move::Clockwise ? QStringLiteral("destra") : QStringLiteral("sinistra"));
                ++i;
                continue;
            }
            int run = 0;
            for (; i < moves.size() && moves[i] == search::Move::Forward; ++i)
                ++run;
            cards << (run == 1 ? QStringLiteral("%1: avanti per un passo").arg(place)
                               : QStringLiteral("%1: avanti per %2 passi").arg(place).arg(run));
        }
        window::Ending &ending = *parts().ending;
        QAccessibleInterface *strip = accessible(ending.strip());
        QCOMPARE(strip->role(), QAccessible::List);
        QCOMPARE(strip->text(QAccessible::Name), QStringLiteral("Il tuo programma"));
        QVERIFY(strip->state().focusable);
        QStringList names;
        for (int i = 0; i < strip->childCount(); ++i) {
            QAccessibleInterface *card = strip->child(i);
            QCOMPARE(card->role(), QAccessible::ListItem);
            QCOMPARE(card->parent(), strip);
            QVERIFY(strip->rect().contains(card->rect()));
            names << card->text(QAccessible::Name);
        }
        QCOMPARE(names, cards);
        QCOMPARE(nameOf(ending.tally()), QStringLiteral("Le tue rotazioni, e le meno possibili: %1, %2").arg(fewest + 2).arg(fewest));

        assistive::forgetTold();
        drive::click(ending.watchButton());
        window::BestRun &run = ending.bestRun();
        for (int ticks = 0; run.isPlaying() && ticks < 400; ++ticks) {
            run.next();
            QCoreApplication::processEvents();
        }
        QVERIFY(!run.isPlaying());
        QCOMPARE(announcedTimes(QStringLiteral("Guarda: la tartaruga ti mostra la strada con meno rotazioni.")), 1);
        for (int n = 1; n <= fewest; ++n)
            QCOMPARE(announcedTimes(QStringLiteral("Sei alla rotazione numero %1").arg(n)), 1);
        QCOMPARE(announcedTimes(QStringLiteral("La tartaruga ha finito di mostrarti la strada")), 1);
        // The best program's cards follow the child's, under its name.
        QVERIFY(strip->childCount() > cards.size());
        QVERIFY2(strip->child(static_cast<int>(cards.size()))->text(QAccessible::Name).startsWith(QStringLiteral("Il programma migliore, 1: ")),
                 qPrintable(strip->child(static_cast<int>(cards.size()))->text(QAccessible::Name)));
    }

    void handDescriptionFollowsThePhase()
    {
        MazeForm &f = open(1);
        const QString tracing = QStringLiteral("Tienila premuta con il mouse, o portala con le frecce, fino all'uscita");
        QCOMPARE(descriptionOf(f.Image1), tracing);
        maze::traceToExit(f);
        QCOMPARE(descriptionOf(f.Image1), QStringLiteral("Ha gi\u00e0 trovato l'uscita: ora guida la tartaruga con AVANZA e RUOTA"));
        drive::click(f.cmdGomma);
        QCOMPARE(descriptionOf(f.Image1), tracing);
    }

    void patienceBarOffersNoAction()
    {
        MazeForm &f = open(1);
        QAccessibleInterface *bar = accessible(f.Shape2);
        QVERIFY(!bar->actionInterface());
        // Its value is in its name, in words: no number a bridge could step or read as a percentage.
        QVERIFY(!bar->valueInterface());
    }

    void siteLinkPressOpensTheSiteAsAClickDoes()
    {
        MazeForm &f = open(1);
        QAccessibleInterface *link = accessible(f.lblSito);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QString::fromUtf8(levels::indirizzoSito));
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(desktop.urls, QList<QUrl>{QUrl(QString::fromUtf8(levels::indirizzoSito))});
        // Focused, Enter opens it too.
        f.lblSito->setFocusPolicy(Qt::TabFocus);
        f.lblSito->setFocus();
        QTest::keyClick(f.lblSito, Qt::Key_Return);
        QCOMPARE(desktop.urls.size(), 2);
    }

    void handActionPicksTheHandUpForTracing()
    {
        MazeForm &f = open(1);
        QAccessibleActionInterface *hand = accessible(f.Image1)->actionInterface();
        QVERIFY(hand);
        QVERIFY(hand->actionNames().contains(QStringLiteral("Aggancia la manina")));
        hand->doAction(QStringLiteral("Aggancia la manina"));
        QVERIFY(f.drag().isActive());
        QCOMPARE(f.drag().source(), f.Image1);
        // The pointer then carries it as after a press on it: along the way out, to the replay.
        const std::vector<QPoint> route = maze::routeToExit(f);
        maze::follow(f, route);
        maze::releaseOnBoard(f, route.back());
        QCOMPARE(f.phase(), window::Phase::Replay);
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(!hand->actionNames().contains(QStringLiteral("Aggancia la manina")) || f.Image1->isVisible());
    }
};

QTEST_MAIN(AssistiveChangesTest)
#include "tst_assistivechanges.moc"
