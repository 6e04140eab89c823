#pragma once

#include "platform/desktop.h"
#include "platform/sound.h"

// Every message is answered at once, as a child pressing OK at once would.
class QuietDesktop final : public platform::Desktop {
public:
    void message(QWidget *, const QString &) override {}
    void openUrl(const QUrl &) override {}
    void quit() override {}
};

// A loudspeaker that plays nothing: the figures of these benchmarks are the window's own.
class QuietSound final : public platform::Sound {
public:
    void speak(const QStringList &) override {}
    void stopSpeaking() override {}
    void setLanguage(const QString &, const QHash<QString, QString> &, const QString &) override {}
    void play(platform::Effect) override {}
    void setEnabled(bool) override {}
    bool isEnabled() const override { return false; }
};
