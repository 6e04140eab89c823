// The game's own start, as main.cpp does it, until the first maze's first frame.
// With --fullscreen it starts full screen, as `labirinti --fullscreen` does, until the first
// frame of the full-screen window.

#include "firstframe.h"
#include "platform/desktop.h"
#include "platform/preferences.h"
#include "platform/qtsound.h"
#include "app/application.h"
#include "app/game.h"
#include "levels/product.h"
#include "platform/screenreader.h"

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app::setUpApplication(app);

    platform::QtDesktop desktop(QStringLiteral("Labirinti di GIROSFERA"));
    platform::QtSound sound(app::spokenForms(), app::voiceFolder(), app::voiceName());
    sound.setEnabled(platform::soundOnAtStart());
    app::Game game(desktop, sound);
    // --screen-reader: also asks whether a screen reader runs, as a game that steps aside would.
    std::unique_ptr<platform::ScreenReaderWatch> screenReader;
    if (app.arguments().contains(QStringLiteral("--screen-reader")))
        screenReader = std::make_unique<platform::ScreenReaderWatch>();
    // The program reads the child's last choice before its first window: read here too, so that
    // its cost is measured, then set aside, so that the window is measured whatever it says.
    (void)platform::fullScreenPreferred();
    (void)app::startingLanguage(std::nullopt);
    game.setFullScreen(argc > 1 && QByteArray(argv[1]) == "--fullscreen");
    game.open(1);
    // Audio opens once the first frame is out: the start-up never waits for it.
    sound.openAfterFirstFrame(game.current());
    bench::FirstFrame frame(game.current()->window());
    return QApplication::exec();
}
