// Peak memory over whole games with sound: the three mazes traced and played to their praise with
// the real loudspeaker open (voice synthesised, effects mixed), through the window's own events.
// Prints the peak resident memory in KiB.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <sys/resource.h>

#include "fakes/recordingdesktop.h"
#include "formdriver.h"
#include "levels/leveldefinition.h"
#include "platform/drawingboard.h"
#include "platform/qtsound.h"
#include "app/application.h"
#include "app/game.h"
#include "window/form/mazeform.h"
#include "tracingroute.h"
#include "turtlesearch.h"

namespace {

void playWhole(window::MazeForm &form)
{
    const QPoint hand = form.Image1->geometry().center();
    const std::vector<QPoint> route = handRoute(form.level(), hand, 3);
    drive::press(&form, drive::at(form.Picture1, hand));
    for (std::size_t i = 4; i < route.size(); i += 4)
        drive::move(&form, drive::at(form.Picture1, route[i]));
    drive::release(&form, drive::at(form.Picture1, route.back()));
    QTest::qWait(300);
    const auto moves = search::fewestRotations(form.level());
    if (!moves)
        return;
    for (search::Move move : moves->moves) {
        if (move == search::Move::Forward) {
            drive::click(form.Command1);
        } else {
            QRadioButton *option = move == search::Move::Clockwise ? form.optOrario : form.optAntiorario;
            if (!option->isChecked())
                drive::click(option);
            drive::click(form.cmdRuota);
        }
        QTest::qWait(15);
    }
    drive::click(form.lblConta);
    QTest::qWait(1500);  // the fanfare and the result's voice
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app::setUpApplication(app);
    // Messages close at once; the rest is the real game.
    RecordingDesktop desktop;
    desktop.onMessage = [](const QString &) { QTest::qWait(30); };
    platform::QtSound sound(app::spokenForms(), app::voiceFolder(), app::voiceName());
    app::Game game(desktop, sound);
    game.open(1);
    const bool silent = argc > 1 && QByteArray(argv[1]) == "--no-sound";
    if (!silent)
        sound.open();
    sound.setEnabled(!silent);
    for (int level = 1; level <= 3; ++level) {
        if (level > 1)
            game.open(level);
        window::MazeForm &form = *game.current();
        if (!QTest::qWaitForWindowExposed(&form))
            return 2;
        QTest::qWait(200);
        playWhole(form);
        if (form.Command1->isEnabled())
            return 3;  // the game did not end: the figure would not be a whole game's
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}
