// The grown-ups' page of mazes alone in a window, for the tests that drive it through a real
// display: `cornerpage FOLDER [--editor] [--lingua CODE]`. It prints where its controls are (the
// centre of each named button and field, and the board's top-left corner, in window pixels) once
// shown, and every status the editor proves, one a line, so that a script can click and check.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "app/application.h"
#include "levels/texts.h"
#include "window/corner/edgeboard.h"
#include "window/corner/mazeeditor.h"
#include "window/corner/mazespage.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    app::setUpApplication(application);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: cornerpage FOLDER [--editor] [--lingua CODE]\n");
        return 2;
    }
    const qsizetype lingua = arguments.indexOf(QStringLiteral("--lingua"));
    if (lingua > 0 && lingua + 1 < arguments.size())
        if (const auto language = levels::languageOfCode(arguments.at(lingua + 1).toStdString()))
            app::showIn(*language);
    window::MazesPage page(arguments.at(1));
    page.setWindowTitle(QStringLiteral("cornerpage"));
    page.setFixedSize(690, 527);
    QObject::connect(page.editor(), &window::MazeEditor::proven, [](const QString &status) {
        std::printf("status %s\n", status.toUtf8().constData());
        std::fflush(stdout);
    });
    QObject::connect(page.editor(), &window::MazeEditor::answered, [](const QString &words) {
        std::printf("answer %s\n", words.toUtf8().constData());
        std::fflush(stdout);
    });
    if (arguments.contains(QStringLiteral("--editor")))
        page.edit();
    page.show();
    QTimer::singleShot(200, &page, [&page] {
        const window::MazeEditor *editor = page.editor();
        for (const QWidget *w : editor->findChildren<QWidget *>()) {
            if (w->objectName().startsWith(QLatin1String("editor")) && w->isVisible()) {
                const QPoint at = w->mapTo(&page, w->rect().center());
                std::printf("at %s %d %d\n", w->objectName().toUtf8().constData(), at.x(), at.y());
            }
        }
        const QPoint board = editor->board()->mapTo(&page, QPoint(0, 0));
        std::printf("board %d %d\nready\n", board.x(), board.y());
        std::fflush(stdout);
    });
    return QApplication::exec();
}
