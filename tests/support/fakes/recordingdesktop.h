#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "platform/desktop.h"

// A desktop that answers every message at once and remembers what it was asked.
class RecordingDesktop final : public platform::Desktop {
public:
    void message(QWidget *, const QString &text) override
    {
        messages << text;
        if (onMessage)
            onMessage(text);
    }
    void openUrl(const QUrl &url) override { urls << url; }
    void quit() override { ++quits; }

    QStringList messages;
    QList<QUrl> urls;
    int quits = 0;
    std::function<void(const QString &)> onMessage;  // runs while the "box" is open
};
