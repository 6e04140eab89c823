#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "platform/desktop.h"
#include "platform/preferences.h"
#include "platform/qtsound.h"
#include "app/application.h"
#include "app/classgame.h"
#include "app/commandline.h"
#include "app/game.h"
#include "app/mazeoutput.h"
#include "app/scaledstart.h"
#include "platform/screenscale.h"
#include <QScreen>
#include "window/class/classdesktop.h"
#include "window/class/classmode.h"
#include "window/form/text.h"

int main(int argc, char *argv[])
{
    // Read before any application object exists, so that --help, --version and a wrong
    // command line need no display and open no window.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The terminal's words: --lingua's language, else the saved one, else the locale's, else
    // English. The window's and the page's: --lingua's, else the saved one, else Italian.
    const levels::Language otherwise = app::systemMessageLanguage();
    const app::CommandLine commandLine = app::readCommandLine(arguments, otherwise);
    if (commandLine.exitStatus) {
        std::fputs(commandLine.standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(commandLine.standardError.toLocal8Bit().constData(), stderr);
        return *commandLine.exitStatus;
    }
    const app::Options &options = commandLine.options;
    const levels::Language terminal = options.language.value_or(otherwise);

    if (options.task != app::Options::Task::Play) {
        // Written without a window: the page needs only fonts and pictures, on any display or none.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        app::showIn(app::startingLanguage(options.language));
        return app::writeMazeOut(options, terminal);
    }

    app::holdStartupMessages(terminal);
    QApplication app(argc, argv);
    app::releaseStartupMessages();
    app::setUpApplication(app);
    app::showIn(app::startingLanguage(options.language));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        app::settleStartScale(*screen, app::startsFullScreen(options.fullscreen), arguments);

    platform::QtDesktop desktop(window::text(levels::TextId::ApplicationTitle));
    platform::QtSound sound(app::spokenForms(), app::voiceFolder(), app::voiceName());
    sound.setEnabled(platform::soundOnAtStart());
    // The maze windows' ESCI ends a child's turn while a class session runs, the game otherwise.
    window::ClassDesktop classDesktop(desktop);
    app::Game game(classDesktop, sound);
    window::ClassMode classMode(sound);
    app::joinClass(game, classMode, classDesktop);
    game.setTerminalLanguage(terminal);
    QObject::connect(&game, &app::Game::languageSwitched, &game,
                     [&desktop] { desktop.setTitle(window::text(levels::TextId::ApplicationTitle)); });
    if (!platform::screenScaleAvailable()) {
        game.setRestart([&game, program = arguments.constFirst()](bool on) {
            const app::MazeRef &maze = game.currentMaze();
            const QScreen *screen = game.current() ? game.current()->screen() : QGuiApplication::primaryScreen();
            app::restartIn(*screen, on, app::restartArguments(program, maze.number, maze.file,
                                                              QString::fromLatin1(levels::info(levels::language()).code), on,
                                                              game.isPlanMode()));
        });
    }
    game.setTeacherFiles(app::MazeLine::teacherFilesIn(app::teachersFolder()));
    app::start(game, options.level, options.fullscreen, options.mazeFile, options.plan, options.corner);
    if (options.classMode)
        game.openClassPage();
    // Audio opens once the first frame is out: the start-up never waits for it. The corner hides
    // the maze before its first frame, and a grown-up waits for nothing.
    if (game.corner())
        sound.open();
    else
        sound.openAfterFirstFrame(game.current());
    return QApplication::exec();
}
