// The baseline: an empty Qt window of the maze window's size, shown until its first frame.
// With --label it shows one line of text, which is what makes Qt load its font database; with
// --fullscreen as well, that window is shown full screen, white, with the label in its middle.

#include <QLabel>
#include <QScreen>

#include "firstframe.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList options = app.arguments().mid(1);
    // The full-screen window outlives the window it may hold.
    QWidget screen;
    QWidget window;
    window.setFixedSize(690, 527);
    if (options.contains(QStringLiteral("--label")))
        (new QLabel(QStringLiteral("Primo labirinto"), &window))->move(8, 8);
    if (options.contains(QStringLiteral("--fullscreen"))) {
        QPalette white = screen.palette();
        white.setColor(QPalette::Window, Qt::white);
        screen.setPalette(white);
        screen.setAutoFillBackground(true);
        window.setParent(&screen);
        bench::FirstFrame frame(&screen);
        // The size of the screen with or without a window manager, as the game's host has it.
        screen.setGeometry(QGuiApplication::primaryScreen()->geometry());
        screen.showFullScreen();
        window.move((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
        return QApplication::exec();
    }
    bench::FirstFrame frame(&window);
    window.show();
    return QApplication::exec();
}
