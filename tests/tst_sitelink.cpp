/*
 * Drives a maze window with mouse events and checks how its site link looks and what a click on it
 * does. Each test gets its window from open, either on a RecordingDesktop, which lists the
 * addresses asked for, or on a QtDesktop whose URLs a UrlReceiver catches. The link's look depends
 * on where the pointer has been, so the rows give paths and not single places. init and cleanup
 * run around each row, which keeps one path from colouring the next.
 */
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "formdriver.h"
#include "formstate.h"
#include "levels/leveldefinition.h"
#include "platform/desktop.h"
#include "platform/drawingboard.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "window/form/controls.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "fakes/urlreceiver.h"
#include "levels/product.h"

using window::MazeForm;


namespace {

// Dark blue is the link before the pointer has changed it, red the link under the pointer, blue
// the link after a move over the bare window. The two blues must stay distinct, or a missed change
// would pass.
const QColor darkBlue(0, 0, 192), red(255, 0, 0), blue(0, 0, 255);

QColor lookOf(const MazeForm &f) { return f.lblSito->palette().color(QPalette::WindowText); }

// A window point for each place the pointer crosses: a control's centre or the bare window.
QPoint placeOf(const MazeForm &f, const QString &place)
{
    // Two places are fixed window points; another name is looked up as a widget's object name, so
    // a row must spell it exactly.
    if (place == u"bare")
        return {6, 300};
    if (place == u"Line2")
        return {496, 444};
    return drive::centre(f.findChild<QWidget *>(place));
}

}  // namespace

class SiteLinkTest : public QObject {
    Q_OBJECT
private slots:
    void init() { desktop = RecordingDesktop(); }
    void cleanup() { form.reset(); }
    void movesChangeTheLinkLook_data();
    void movesChangeTheLinkLook();
    void clickOpensTheSiteAndChangesNothingElse();
    void doubleClickOpensTheSiteOnce();
    void realDesktopHandsTheAddressToTheBrowser();

private:
    MazeForm &open(platform::Desktop &d);
    RecordingDesktop desktop;
    RecordingSound sound;
    std::unique_ptr<MazeForm> form;
};

MazeForm &SiteLinkTest::open(platform::Desktop &d)
{
    form = window::makeMazeWindow(levels::levelDefinition(1), d, sound);
    form->show();
    // QVERIFY returns without a value, so it cannot stand in a function that returns a reference;
    // qFatal ends the whole run instead.
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the maze window is not shown");
    return *form;
}

void SiteLinkTest::movesChangeTheLinkLook_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("bold");
    QTest::newRow("over the link") << QStringList{"lblSito"} << red << true;
    QTest::newRow("link, then bare window") << QStringList{"lblSito", "bare"} << blue << false;
    QTest::newRow("link, then patience bar") << QStringList{"lblSito", "Shape2"} << blue << false;
    QTest::newRow("link, then frame line") << QStringList{"lblSito", "Line2"} << blue << false;
    // The board, the lead-in, the buttons and the title leave the link as it was: red after the
    // link here, dark blue when crossed alone below.
    QTest::newRow("link, then board") << QStringList{"lblSito", "Picture1"} << red << true;
    QTest::newRow("link, then lead-in") << QStringList{"lblSito", "Label26"} << red << true;
    QTest::newRow("link, then button") << QStringList{"lblSito", "cmdGomma"} << red << true;
    QTest::newRow("link, then title") << QStringList{"lblSito", "lblTitolo"} << red << true;
    QTest::newRow("link, window, link") << QStringList{"lblSito", "bare", "lblSito"} << red << true;
    // The bare window turns the link blue even if the pointer was never on it.
    QTest::newRow("bare window only") << QStringList{"bare"} << blue << false;
    QTest::newRow("board only") << QStringList{"Picture1"} << darkBlue << false;
    QTest::newRow("lead-in only") << QStringList{"Label26"} << darkBlue << false;
    QTest::newRow("button only") << QStringList{"Command2"} << darkBlue << false;
}

void SiteLinkTest::movesChangeTheLinkLook()
{
    QFETCH(QStringList, path);
    QFETCH(QColor, colour);
    QFETCH(bool, bold);
    MazeForm &f = open(desktop);
    QCOMPARE(lookOf(f), darkBlue);
    QVERIFY(!f.lblSito->font().bold());
    for (const QString &place : path)
        drive::move(&f, placeOf(f, place));
    QCOMPARE(lookOf(f), colour);
    QCOMPARE(f.lblSito->font().bold(), bold);
    QVERIFY(desktop.urls.isEmpty());
}

void SiteLinkTest::clickOpensTheSiteAndChangesNothingElse()
{
    MazeForm &f = open(desktop);
    drive::press(&f, drive::centre(f.Image1));
    drive::move(&f, drive::at(f.Picture1, {290, 420}));
    drive::release(&f, drive::at(f.Picture1, {290, 420}));
    // The pointer reaches the link before the snapshot, or the turn to red could count as a change
    // made by the click.
    drive::move(&f, drive::centre(f.lblSito));
    const QStringList before = formstate::describe(f);
    drive::click(f.lblSito);
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl(QString::fromUtf8(levels::indirizzoSito))});
    QCOMPARE(formstate::describe(f), before);
    QCOMPARE(lookOf(f), red);
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(desktop.quits, 0);
}

void SiteLinkTest::doubleClickOpensTheSiteOnce()
{
    MazeForm &f = open(desktop);
    const QPoint link = drive::centre(f.lblSito);
    // This sends two presses and two releases; a single address has to come of them.
    QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, link);
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl(QString::fromUtf8(levels::indirizzoSito))});
    // The next click after the double click opens it again.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The wait outlasts the double-click interval, so this press counts as a single click and
    // brings the list to 2.
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, link);
    QCOMPARE(desktop.urls.size(), 2);
}

void SiteLinkTest::realDesktopHandsTheAddressToTheBrowser()
{
    platform::QtDesktop real(QStringLiteral("Labirinti di GIROSFERA"));
    UrlReceiver browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    MazeForm &f = open(real);
    drive::click(f.lblSito);
    // Unset before the checks: a failed QCOMPARE returns at once and would skip these two lines.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(QString::fromUtf8(levels::indirizzoSito))});
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(SiteLinkTest)
#include "tst_sitelink.moc"
