#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "platform/desktop.h"
#include "platform/preferences.h"
#include "platform/qtsound.h"
#include "shell/application.h"
#include "shell/commandline.h"
#include "shell/game.h"
#include "shell/settings.h"

int main(int argc, char *argv[])
{
    // Read before any application object exists, so that --help, --version and a wrong
    // command line need no display and open no window.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const shell::CommandLine commandLine = shell::readCommandLine(arguments, shell::systemMessageLanguage());
    if (commandLine.exitStatus) {
        std::fputs(commandLine.standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(commandLine.standardError.toLocal8Bit().constData(), stderr);
        return *commandLine.exitStatus;
    }

    shell::holdStartupMessages(shell::systemMessageLanguage());
    QApplication app(argc, argv);
    shell::releaseStartupMessages();
    shell::setUpApplication(app);

    platform::QtDesktop desktop(QString::fromUtf8(shell::applicationTitle));
    platform::QtSound sound(shell::spokenForms(), shell::voiceFolder());
    sound.setEnabled(platform::soundOnAtStart());
    shell::Game game(desktop, sound);
    shell::start(game, commandLine.options.level, commandLine.options.fullscreen);
    // Audio opens once the first frame is out: the start-up never waits for it.
    sound.openAfterFirstFrame(game.current());
    return QApplication::exec();
}
