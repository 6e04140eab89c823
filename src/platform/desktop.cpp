#include "platform/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QMessageBox>

namespace platform {

namespace {

// Shows a minimised window again.
class ComesBack final : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto *shown = static_cast<QWidget *>(watched);
            if (shown->windowState() & Qt::WindowMinimized)
                QMetaObject::invokeMethod(shown, [shown] { shown->showNormal(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void QtDesktop::message(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    // A window manager may minimise a message with the window it belongs to, whatever the box
    // asks (openbox does, from its menu or a request): in full screen that leaves a black screen
    // and a child who cannot find the OK button. The message comes straight back.
    // The box's own state change says so: asking for its native window (winId, windowHandle)
    // before it is shown would make every widget of the owner a native window too, and a
    // native window transparent to the mouse as a widget still takes the clicks under it.
    ComesBack comesBack;
    box.installEventFilter(&comesBack);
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
