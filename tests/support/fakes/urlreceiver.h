#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the browser: QDesktopServices::setUrlHandler(scheme, &receiver, "open").
class UrlReceiver : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};
