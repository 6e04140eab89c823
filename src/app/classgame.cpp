#include "app/classgame.h"

#include "app/game.h"
#include "window/class/classdesktop.h"
#include "window/class/classmode.h"
#include "window/class/classpage.h"
#include "window/form/text.h"

namespace app {

void joinClass(Game &game, window::ClassMode &mode, window::ClassDesktop &desktop)
{
    QObject::connect(&mode, &window::ClassMode::mazeRequested, &game,
                     [&game](int number, const QString &file, levels::Language language) {
                         // The child's language for this turn only: not remembered for the next run.
                         game.setLanguage(language);
                         if (file.isEmpty() || !game.openFile(file))
                             game.open(number ? number : 1);
                     });
    QObject::connect(&game, &Game::mazeShown, &mode, [&mode](window::MazeForm *form) { mode.follow(*form); });
    QObject::connect(&mode, &window::ClassMode::ended, &game, [&game, &mode] {
        game.setLanguage(mode.classLanguage());
        game.open(1);
    });
    desktop.setTurnEnd([&mode] { return mode.endTurn(); });
}

window::ClassPage *openClassWindow(Game &game, window::ClassMode &mode)
{
    auto *page = new window::ClassPage(mode);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setWindowTitle(window::text(levels::TextId::ClassPageName) + QStringLiteral(" - ") +
                         window::text(levels::TextId::ApplicationTitle));
    page->resize(760, 620);
    QObject::connect(page, &window::ClassPage::turnsStarted, page, [page, &game] {
        page->hide();
        if (MazeForm *form = game.current())
            form->window()->activateWindow();
    });
    QObject::connect(&mode, &window::ClassMode::pageRequested, page, [page] {
        page->show();
        page->raise();
        page->activateWindow();
    });
    QObject::connect(&mode, &window::ClassMode::ended, page, &QWidget::hide);
    page->show();
    page->raise();
    page->activateWindow();
    return page;
}

}  // namespace app
