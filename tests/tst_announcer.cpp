// Announcements for a screen reader: what reaches Qt's accessibility (the events a bridge turns
// into AT-SPI signals), never the focus, never the screen, nothing while no one listens.
#include "platform/announcer.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "assistivetool.h"

using assistive::announcements;

namespace {

// A window with a label and a focused button inside a frame.
struct Window {
    // Must come first: the members below are created with this window as their ancestor, and Qt
    // deletes them along with it.
    QWidget window;
    QWidget *frame = new QWidget(&window);
    QLabel *label = new QLabel(QStringLiteral("Etichetta"), frame);
    QPushButton *button = new QPushButton(QStringLiteral("Uno"), frame);
    Window()
    {
        auto *layout = new QVBoxLayout(frame);
        layout->addWidget(label);
        layout->addWidget(button);
        window.resize(200, 100);
        window.show();
        // The button really holds the focus only once the window is active, so tests that ask
        // about focus wait for that first.
        button->setFocus();
    }
};

} // namespace

class TestAnnouncer : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row. Recording starts before listening is switched on, and a failure
    // here makes Qt Test skip the test function, so no test runs with accessibility switched off
    // by accident.
    void init()
    {
        assistive::startRecording();
        assistive::setListening(true);
        QVERIFY(QAccessible::isActive());
    }
    void cleanup()
    {
        assistive::stopRecording();
        assistive::setListening(false);
    }

    void eachAnnouncementReachesTheScreenReaderOnce_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addRow("one") << QStringList{QStringLiteral("Sei all'uscita!")};
        QTest::addRow("two in a row") << QStringList{QStringLiteral("1 rotazione"), QStringLiteral("2 rotazioni")};
        // Guards against dropping or merging an announcement because its text equals the last one.
        QTest::addRow("the same text again") << QStringList{QStringLiteral("Bravo!"), QStringLiteral("Bravo!")};
    }
    void eachAnnouncementReachesTheScreenReaderOnce()
    {
        QFETCH(QStringList, texts);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Showing a window and moving the focus can raise accessibility events of their own;
        // forgetting them leaves only what announce causes.
        assistive::forgetTold();
        for (const QString &text : texts)
            platform::announce(w.button, text);
        const QList<assistive::Told> found = announcements();
        // The count comes first: a failed comparison leaves the function, so the loop below never
        // indexes past the end.
        QCOMPARE(found.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(found[i].announced, texts[i]);
    }

    // From any widget of the window, a widget deep inside or the window itself, to the same
    // window; the focus stays, nothing is drawn, nothing takes the pointer.
    void theFocusAndTheScreenStayAsTheyWere_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addRow("the focused button") << QStringLiteral("button");
        QTest::addRow("a label inside a frame") << QStringLiteral("label");
        QTest::addRow("the window") << QStringLiteral("window");
    }
    void theFocusAndTheScreenStayAsTheyWere()
    {
        QFETCH(QString, from);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(w.button->hasFocus());
        // The picture and the number of child widgets are taken before the first announcement, to
        // be compared with the window afterwards.
        const QImage before = w.window.grab().toImage();
        const int children = int(w.window.findChildren<QWidget *>().size());
        // The casts give the branches of the conditional one common type, QObject, which is also
        // how the context is handed to announce.
        QObject *context = from == QLatin1String("button") ? static_cast<QObject *>(w.button)
                           : from == QLatin1String("label") ? static_cast<QObject *>(w.label)
                                                            : static_cast<QObject *>(&w.window);
        platform::announce(context, QStringLiteral("Guarda comincia"));
        platform::announce(context, QStringLiteral("Guarda finisce"));
        QCOMPARE(announcements().size(), 2);
        QVERIFY(w.button->hasFocus());
        QCOMPARE(w.window.grab().toImage(), before);
        // There are two ways to announce: through a notification widget placed in the window, or
        // through Qt's own announcement event, which needs no widget. Each leaves a different
        // trace in the window, so each has its own checks.
        if (platform::announcementWay() == platform::AnnouncementWay::Notification) {
            // One notification for the window, whatever the context, used again.
            QWidget *n = platform::announcementNotification(&w.window);
            QVERIFY(n);
            // Two announcements add one child, not two: the second uses the widget made for the
            // first.
            QCOMPARE(int(w.window.findChildren<QWidget *>().size()), children + 1);
            QCOMPARE(announcements()[0].object, n);
            QCOMPARE(announcements()[1].object, n);
            // The widget is hidden on the screen, and a plain hidden widget would report itself
            // invisible to accessibility. The state checked below must say otherwise, while the
            // role marks it as a notification.
            QVERIFY(!n->isVisible());
            QCOMPARE(n->focusPolicy(), Qt::NoFocus);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(n);
            QVERIFY(iface);
            QCOMPARE(iface->role(), QAccessible::Notification);
            QVERIFY(!iface->state().focusable);
            QVERIFY(!iface->state().invisible);
            // In the accessible tree the notification hangs directly under the window, even when
            // the context was the label deep inside the frame.
            QCOMPARE(iface->parent()->object(), &w.window);
        } else {
            // Here the number of children must not change at all.
            QCOMPARE(platform::announcementNotification(&w.window), nullptr);
            QCOMPARE(int(w.window.findChildren<QWidget *>().size()), children);
        }
    }

    void eachWindowHasItsOwn()
    {
        // The event way makes no widget to tell windows apart by, so there is nothing to compare.
        if (platform::announcementWay() != platform::AnnouncementWay::Notification)
            QSKIP("Qt's announcement event needs no object of the game's");
        Window a, b;
        platform::announce(a.button, QStringLiteral("uno"));
        platform::announce(b.label, QStringLiteral("due"));
        QWidget *na = platform::announcementNotification(&a.window);
        QWidget *nb = platform::announcementNotification(&b.window);
        // Both must exist before they are compared, as two nulls would say nothing about separate
        // windows.
        QVERIFY(na && nb && na != nb);
        QCOMPARE(announcements().size(), 2);
        QCOMPARE(announcements()[0].object, na);
        QCOMPARE(announcements()[1].object, nb);
    }

    // Each row breaks just one of the three conditions for speaking, a listener, a context and a
    // text, so a failure names the condition that was not respected.
    void nothingIsSaidOrMade_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("withContext");
        QTest::addColumn<QString>("text");
        QTest::addRow("no one listens") << false << true << QStringLiteral("Bravo!");
        QTest::addRow("no context") << true << false << QStringLiteral("Bravo!");
        QTest::addRow("an empty text") << true << true << QString();
    }
    void nothingIsSaidOrMade()
    {
        QFETCH(bool, listening);
        QFETCH(bool, withContext);
        QFETCH(QString, text);
        Window w;
        // init has switched listening on, so the first row has to switch it off here, after the
        // window is shown and before the announcement.
        assistive::setListening(listening);
        assistive::forgetTold();
        platform::announce(withContext ? w.button : nullptr, text);
        QVERIFY(announcements().isEmpty());
        // Silence is not enough: the notification widget must not have been created either, so a
        // game without a screen reader carries no extra widget.
        QCOMPARE(platform::announcementNotification(&w.window), nullptr);
    }
};

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
