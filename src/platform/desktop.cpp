#include "platform/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QWindow>

namespace platform {

void QtDesktop::message(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    // A window manager may minimise a message with the window it belongs to, whatever the box
    // asks (openbox does, from its menu or a request): in full screen that leaves a black screen
    // and a child who cannot find the OK button. The message comes straight back.
    box.winId();
    QWindow *shown = box.windowHandle();
    QObject::connect(shown, &QWindow::windowStateChanged, &box, [shown](Qt::WindowState state) {
        if (state == Qt::WindowMinimized)
            shown->showNormal();
    });
    box.exec();
}

void QtDesktop::openUrl(const QUrl &url)
{
    if (isWebAddress(url))
        QDesktopServices::openUrl(url);  // a failure shows nothing: the game goes on unchanged
}

void QtDesktop::quit()
{
    QCoreApplication::quit();
}

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

}  // namespace platform
