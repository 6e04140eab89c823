#include "platform/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

namespace platform {

void QtDesktop::message(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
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
