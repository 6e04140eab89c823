// The three mazes, sound off, in Italian, played through the window and in full screen: the
// window's pixels at each checkpoint of a whole game (a bump, the hand let go, the exit, a turn, a
// bounce, the step before the last) are the ones recorded in checkpoints/, so that no change of
// the house or a new feature moves a pixel of the game before its end.
//
// Recording anew, after a change that is meant to show: LABIRINTI_CHECKPOINTS_RECORD=DIR writes
// the pictures and a new list to DIR; look at them, then copy the list over the recorded one.

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include "fullscreendriver.h"
#include "levels/leveldefinition.h"
#include "platform/drawingboard.h"
#include "platform/preferences.h"
#include "platform/style.h"
#include "screengame.h"
#include "screens.h"
#include "tracingroute.h"
#include "turtlesearch.h"
#include "window/form/mazeform.h"

using window::MazeForm;

namespace {

// The list's name carries the Qt version of the headers the test is built with, because another Qt
// may draw the same widgets with other pixels. The folder is a string literal joined at compile
// time, so the list is read from the source tree.
QString recordedList()
{
    return QStringLiteral(LABIRINTI_SOURCE_DIR "/tests/checkpoints/qt-%1.%2.txt")
        .arg(QT_VERSION_MAJOR)
        .arg(QT_VERSION_MINOR);
}

// A line holds a key, a space and a fingerprint. A file that cannot be opened gives an empty map,
// which initTestCase reports as nothing recorded.
QMap<QString, QString> readList(const QString &path)
{
    QMap<QString, QString> list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return list;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Keys hold spaces themselves, so the line is split at its last one: the key of
        // "maze1-window/let go" ends after "go", not after "let".
        const qsizetype space = line.lastIndexOf(QLatin1Char(' '));
        // Without a space lastIndexOf gives -1, so blank lines are skipped together with the
        // heading that cleanupTestCase writes.
        if (!line.startsWith(QLatin1Char('#')) && space > 0)
            list.insert(line.left(space), line.mid(space + 1));
    }
    return list;
}

// The picture's pixels alone, whatever the image's padding or format.
QString fingerprint(const QImage &shot)
{
    const QImage image = shot.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The size goes in first: without it a plain 2 by 8 picture and a plain 4 by 4 one would feed
    // the hash the same bytes.
    hash.addData(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()));
    // This format takes four bytes a pixel, so width * 4 is exactly one row of the picture.
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4));
    // Half of the digest's 64 hex digits are kept. Changing the length makes every recorded entry
    // differ.
    return QString::fromLatin1(hash.result().toHex().left(32));
}

}  // namespace

// start() sets the form, the screen and the key prefix that the pointer helpers, play() and
// checkpoint() use, so each test calls it before them.
class CheckpointsTest : public QObject, private ScreenGame {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void aWholeGameLooksAsRecorded_data();
    void aWholeGameLooksAsRecorded();
    void aGameWithABounceLooksAsRecorded_data();
    void aGameWithABounceLooksAsRecorded();

private:
    void rows();
    MazeForm &start(int level, bool fullScreen);
    QWindow *windowOfForm() const;
    QPointF onWindow(const QWidget *control, QPoint local) const;
    void press(const QWidget *control, QPoint local);
    void move(const QWidget *control, QPoint local);
    void release(const QWidget *control, QPoint local);
    void click(const QWidget *control);
    void follow(const std::vector<QPoint> &route);
    void play(rules::Move move);
    void checkpoint(const QString &name);

    // Null until start(), and not owned here: it points at the form that open() returned.
    MazeForm *m_form = nullptr;
    QString m_screen;
    QString m_game;
    QMap<QString, QString> m_recorded;
    // Filled when comparing too, but written out only when recording.
    QMap<QString, QString> m_seen;
    // Empty means compare with the recorded list; otherwise it is the folder to record into.
    QString m_recordTo;
};

void CheckpointsTest::initTestCase()
{
    platform::setSoundPreferred(false);
    m_recorded = readList(recordedList());
    m_recordTo = qEnvironmentVariable("LABIRINTI_CHECKPOINTS_RECORD");
    // Fails once here with the way to record, instead of at each checkpoint. When recording, the
    // list may still be absent, so it is not asked for.
    if (m_recordTo.isEmpty())
        QVERIFY2(!m_recorded.isEmpty(),
                 qPrintable(QStringLiteral("no checkpoints recorded for this Qt in %1: record them on the commit "
                                           "before your change with LABIRINTI_CHECKPOINTS_RECORD=DIR")
                                .arg(recordedList())));
    else
        QDir().mkpath(m_recordTo);
}

// Qt Test calls this before each data row. The tests compare exact message counts, so nothing may
// be left over from the row before.
void CheckpointsTest::init() { reset(); }

// The new list holds just the checkpoints reached in this run. Recording with a single test or row
// selected gives a partial list, which must not replace the whole one.
void CheckpointsTest::cleanupTestCase()
{
    if (m_recordTo.isEmpty())
        return;
    QFile list(m_recordTo + QStringLiteral("/qt-%1.%2.txt").arg(QT_VERSION_MAJOR).arg(QT_VERSION_MINOR));
    QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Text));
    list.write("# The window's pixels at each checkpoint (tst_checkpoints), on this Qt version.\n");
    // A QMap is walked in key order, so two recordings list their lines in the same order and can
    // be compared as text.
    for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it)
        list.write((it.key() + QLatin1Char(' ') + it.value() + QLatin1Char('\n')).toUtf8());
}

void CheckpointsTest::rows()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("fullScreen");
    // Six rows for each of the two tests: three mazes, each in both ways of showing it.
    for (int level = 1; level <= 3; ++level) {
        QTest::addRow("maze %d, window", level) << level << false;
        QTest::addRow("maze %d, full screen", level) << level << true;
    }
}

MazeForm &CheckpointsTest::start(int level, bool fullScreen)
{
    m_screen = fullScreen ? board : QStringLiteral("desk");
    sound.setEnabled(false);
    // Gives for example "maze2-full". The test's name is not in it, so the two tests share this
    // prefix and must give their checkpoints different names, or one would replace the other in
    // m_seen.
    m_game = QStringLiteral("maze%1-%2").arg(level).arg(fullScreen ? QStringLiteral("full") : QStringLiteral("window"));
    m_form = &open(m_screen, level, fullScreen);
    // Lets the event loop handle what opening the window has queued before the first picture is
    // taken.
    QTest::qWait(20);
    return *m_form;
}

QWindow *CheckpointsTest::windowOfForm() const { return screens::windowOf(*m_form); }

// Turns a point inside a control into a point of the window. On the board screen screens::device
// works it out; on the desk the form's own coordinates serve as the window's.
QPointF CheckpointsTest::onWindow(const QWidget *control, QPoint local) const
{
    if (m_screen == board)
        return screens::device(m_screen, control, local);
    return QPointF(control->mapTo(m_form, local));
}

void CheckpointsTest::press(const QWidget *control, QPoint local) { screens::press(windowOfForm(), onWindow(control, local)); }
void CheckpointsTest::move(const QWidget *control, QPoint local) { screens::move(windowOfForm(), onWindow(control, local)); }
void CheckpointsTest::release(const QWidget *control, QPoint local)
{
    screens::release(windowOfForm(), onWindow(control, local));
}
void CheckpointsTest::click(const QWidget *control)
{
    const QPoint centre = control->rect().center();
    press(control, centre);
    release(control, centre);
}

void CheckpointsTest::follow(const std::vector<QPoint> &route)
{
    // The first point is left out because the caller has pressed there. The last is sent after the
    // loop, which may step over it: with 10 points and a stride of 4 the moves go to 4, 8 and then
    // 9. The route must not be empty.
    for (std::size_t i = stride; i < route.size(); i += stride)
        move(m_form->Picture1, route[i]);
    move(m_form->Picture1, route.back());
}

void CheckpointsTest::play(rules::Move step)
{
    // A step forward is one button. A turn takes two controls: the direction is chosen first, then
    // cmdRuota carries it out.
    if (step == rules::Move::Forward) {
        click(m_form->Command1);
        return;
    }
    QRadioButton *option = step == rules::Move::Clockwise ? m_form->optOrario : m_form->optAntiorario;
    if (!option->isChecked())
        click(option);
    click(m_form->cmdRuota);
}

// When recording, it saves the picture and compares nothing. Otherwise a difference saves the
// picture in the temporary folder and fails. QFAIL returns from this function alone, so the
// calling test plays on and its later checkpoints are compared too.
void CheckpointsTest::checkpoint(const QString &name)
{
    QTest::qWait(5);
    const QImage shot = m_form->window()->grab().toImage();
    const QString key = m_game + QLatin1Char('/') + name;
    const QString seen = fingerprint(shot);
    m_seen.insert(key, seen);
    if (!m_recordTo.isEmpty()) {
        // The key's slash would name a folder, so "maze1-full/let go" is saved as "maze1-full-let
        // go.png".
        shot.save(m_recordTo + QLatin1Char('/') + QString(key).replace(QLatin1Char('/'), QLatin1Char('-')) +
                  QStringLiteral(".png"));
        return;
    }
    // A key absent from the list gives an empty string, which no fingerprint equals, so a
    // checkpoint that was not recorded fails as well.
    if (seen != m_recorded.value(key)) {
        const QString where = QDir::tempPath() + QStringLiteral("/checkpoint-") +
                              QString(key).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".png");
        shot.save(where);
        QFAIL(qPrintable(QStringLiteral("%1 looks different from the recorded game (now in %2)").arg(key, where)));
    }
}

void CheckpointsTest::aWholeGameLooksAsRecorded_data() { rows(); }

// A bump, the hand let go halfway, the exit, then the fewest turns to the step before the last.
void CheckpointsTest::aWholeGameLooksAsRecorded()
{
    QFETCH(int, level);
    QFETCH(bool, fullScreen);
    MazeForm &form = start(level, fullScreen);
    const levels::LevelDefinition &def = form.level();
    checkpoint(QStringLiteral("start"));

    // Straight at the middle of the wall nearest the hand: the jump meets it.
    const QPoint hand = form.Image1->geometry().center();
    QPoint wall;
    int nearest = INT_MAX;
    for (const levels::Wall &w : def.muri) {
        const levels::RectF r = w.rect();
        const QPoint centre(int(r.left + r.width / 2), int(r.top + r.height / 2));
        const int distance = (centre - hand).manhattanLength();
        // Of walls equally near, the first in the level's list is kept, so the same wall is hit in
        // each run.
        if (distance < nearest) {
            nearest = distance;
            wall = centre;
        }
    }
    press(form.Picture1, hand);
    move(form.Picture1, wall);
    release(form.Picture1, wall);
    QCOMPARE(desktop.messages.size(), 1);
    checkpoint(QStringLiteral("bump"));

    // Worked out from where the hand lies after the bump, not from where it began.
    const std::vector<QPoint> route = handRoute(def, form.Image1->geometry().center(), wallMargin);
    QVERIFY(!route.empty());
    const std::vector<QPoint> half(route.begin(), route.begin() + qsizetype(route.size() / 2));
    press(form.Picture1, half.front());
    follow(half);
    release(form.Picture1, half.back());
    checkpoint(QStringLiteral("let go"));

    // The hand was let go halfway, so the rest of the way is searched again from there.
    const std::vector<QPoint> rest = handRoute(def, form.Image1->geometry().center(), wallMargin);
    QVERIFY(!rest.empty());
    press(form.Picture1, rest.front());
    follow(rest);
    release(form.Picture1, rest.back());
    // The phase shows that the exit was reached; the message count, still 1 from the bump, shows
    // that no wall was touched on the way.
    QCOMPARE(form.phase(), window::Phase::Replay);
    QCOMPARE(desktop.messages.size(), 1);
    checkpoint(QStringLiteral("exit"));

    const auto best = rules::fewestRotations(def);
    QVERIFY(best);
    bool turned = false;
    // Stops one move early, as the recorded game ends before its finish: of five moves the first
    // four are played. An empty route would play none.
    for (std::size_t i = 0; i + 1 < best->moves.size(); ++i) {
        play(best->moves[i]);
        if (!turned && best->moves[i] != rules::Move::Forward) {
            turned = true;
            checkpoint(QStringLiteral("first turn"));
        }
    }
    QCOMPARE(desktop.messages.size(), 1);
    checkpoint(QStringLiteral("before the last step"));
}

void CheckpointsTest::aGameWithABounceLooksAsRecorded_data() { rows(); }

// The turtle bounces off a wall on a route of a few turns more than the fewest.
void CheckpointsTest::aGameWithABounceLooksAsRecorded()
{
    QFETCH(int, level);
    QFETCH(bool, fullScreen);
    MazeForm &form = start(level, fullScreen);
    const levels::LevelDefinition &def = form.level();
    const auto best = rules::fewestRotations(def);
    QVERIFY(best);
    std::optional<rules::Route> bouncing;
    // Tries one to four turns over the fewest and keeps the first route that meets a wall. If the
    // fewest is 10, these are 11 to 14 turns.
    for (int extra = 1; extra <= 4 && !bouncing; ++extra) {
        const auto route = rules::routeWithRotations(def, best->rotations + extra, rules::Bumps::Allowed);
        // Allowing bumps does not make a route have one, so wallMessages is asked whether this one
        // does.
        if (route && !search::wallMessages(def, *route).isEmpty())
            bouncing = route;
    }
    QVERIFY(bouncing);

    const std::vector<QPoint> trace = handRoute(def, form.Image1->geometry().center(), wallMargin);
    press(form.Picture1, trace.front());
    follow(trace);
    release(form.Picture1, trace.back());
    QCOMPARE(form.phase(), window::Phase::Replay);

    bool bounced = false;
    for (std::size_t i = 0; i + 1 < bouncing->moves.size(); ++i) {
        play(bouncing->moves[i]);
        // The tracing is expected to leave no message, so the first one to appear belongs to the
        // turtle's bounce and the picture is taken right after that step.
        if (!bounced && !desktop.messages.isEmpty()) {
            bounced = true;
            checkpoint(QStringLiteral("bounce"));
        }
    }
    // The last move is not played, so a route whose only bounce came there would fail here.
    QVERIFY(bounced);
    checkpoint(QStringLiteral("bounced, before the last step"));
}

SCREENS_TEST_MAIN(CheckpointsTest)
#include "tst_checkpoints.moc"
